#pragma once
// ContentSizeFitter: sizes its own rect to what its content needs, read through LayoutUtility
// from the layout elements of its object (a group's children, a text's preferred size).
//
// On each fitted axis the rect gets the min or preferred size with its current anchors; an
// Unconstrained axis is left alone. It marks its layout dirty when enabled, disabled, its rect
// changes or a setting changes. Main thread only.

#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_TYPE(ContentSizeFitter, "Engine.ContentSizeFitter", UIBehaviour)
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return m_horizontalFit; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return m_verticalFit; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override { FitAlongAxis(0); }
    void SetLayoutVertical() override { FitAlongAxis(1); }

    void OnRectTransformDimensionsChange() override { SetDirty(); }

    /// Fields "horizontalFit", "verticalFit".
    static void Reflect(Reflector<ContentSizeFitter>& r);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    void FitAlongAxis(int axis);
    void SetDirty();

    FitMode m_horizontalFit = FitMode::Unconstrained;
    FitMode m_verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
