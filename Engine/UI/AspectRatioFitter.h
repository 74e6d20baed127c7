#pragma once
// AspectRatioFitter: keeps its own rect at aspectRatio (width / height).
//
//   WidthControlsHeight  the height follows the width;
//   HeightControlsWidth  the width follows the height;
//   FitInParent          the largest rect of the ratio inside the parent rect, centred;
//   EnvelopeParent       the smallest rect of the ratio that covers the parent rect, centred.
// The last two set the anchors to the parent's corners. It acts in the layout passes, marked
// dirty when enabled, when a setting or its rect or the parent rect changes. A ratio of 0 or less
// does nothing. Main thread only.

#include "Engine/UI/ILayoutController.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class AspectRatioFitter : public UIBehaviour, public ILayoutSelfController {
    ENGINE_TYPE(AspectRatioFitter, "Engine.AspectRatioFitter", UIBehaviour)
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectRatioFitter() = default;

    AspectMode aspectMode() const { return m_aspectMode; }
    void SetAspectMode(AspectMode value);
    float aspectRatio() const { return m_aspectRatio; }
    void SetAspectRatio(float value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void OnTransformParentChanged() override { SetDirty(); }

    /// Fields "aspectMode", "aspectRatio".
    static void Reflect(Reflector<AspectRatioFitter>& r);

protected:
    void OnEnable() override { SetDirty(); }

private:
    void SetDirty();

    AspectMode m_aspectMode = AspectMode::None;
    float m_aspectRatio = 1.0f;
};

}  // namespace Engine
