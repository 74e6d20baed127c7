#pragma once
// LayoutElement: sizes set by hand for the layout of a parent group, overriding (by its higher
// priority, 1 by default) or adding to what the object's graphics report.
//
// A size below 0 means "not set" (-1 by default): the layout then takes the value of the next
// element on the object. With ignoreLayout the parent group leaves the object alone (neither
// places nor counts it). Every setter marks the layout dirty when the value changes, and so do
// enabling, disabling and a parent change. Main thread only.

#include "Engine/UI/ILayoutElement.h"
#include "Engine/UI/ILayoutIgnorer.h"
#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
    ENGINE_TYPE(LayoutElement, "Engine.LayoutElement", UIBehaviour)
public:
    LayoutElement() = default;

    bool ignoreLayout() const override { return m_ignoreLayout; }
    void SetIgnoreLayout(bool value) { SetProperty(m_ignoreLayout, value); }

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    float minWidth() const override { return m_minWidth; }
    void SetMinWidth(float value) { SetProperty(m_minWidth, value); }
    float minHeight() const override { return m_minHeight; }
    void SetMinHeight(float value) { SetProperty(m_minHeight, value); }
    float preferredWidth() const override { return m_preferredWidth; }
    void SetPreferredWidth(float value) { SetProperty(m_preferredWidth, value); }
    float preferredHeight() const override { return m_preferredHeight; }
    void SetPreferredHeight(float value) { SetProperty(m_preferredHeight, value); }
    float flexibleWidth() const override { return m_flexibleWidth; }
    void SetFlexibleWidth(float value) { SetProperty(m_flexibleWidth, value); }
    float flexibleHeight() const override { return m_flexibleHeight; }
    void SetFlexibleHeight(float value) { SetProperty(m_flexibleHeight, value); }
    int layoutPriority() const override { return m_layoutPriority; }
    void SetLayoutPriority(int value) { SetProperty(m_layoutPriority, value); }

    void OnTransformParentChanged() override { SetDirty(); }

    /// Fields "ignoreLayout", "minWidth", "minHeight", "preferredWidth", "preferredHeight",
    /// "flexibleWidth", "flexibleHeight", "layoutPriority".
    static void Reflect(Reflector<LayoutElement>& r);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;

private:
    template <class T>
    void SetProperty(T& current, T value) {
        if (current == value) return;
        current = value;
        SetDirty();
    }
    void SetDirty();

    bool m_ignoreLayout = false;
    float m_minWidth = -1.0f;
    float m_minHeight = -1.0f;
    float m_preferredWidth = -1.0f;
    float m_preferredHeight = -1.0f;
    float m_flexibleWidth = -1.0f;
    float m_flexibleHeight = -1.0f;
    int m_layoutPriority = 1;
};

}  // namespace Engine
