#pragma once
// TapOpenWindow: a click component that opens a popup window, from a template or an existing
// window object, with the shared close button and background click it asks for.
//
// A pointer click with any button, or ExternalCallClick(), calls OnClick() while the component is
// enabled. Without `windowRefer` nothing happens. Main thread only.

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"

namespace QvTool {

enum class OpenType { Template = 0, TargetWindow = 1 };

class TapOpenWindow : public Engine::Behaviour, public Engine::IPointerClickHandler {
    ENGINE_TYPE(TapOpenWindow, "QvTool.TapOpenWindow", Engine::Behaviour)
public:
    OpenType openType = OpenType::Template;
    /// The template, or the window object.
    Engine::Ref<Engine::SceneObject> windowRefer;
    bool activeCloseButton = true;
    bool activeBgClick = true;
    /// Hides the current window before opening.
    bool closePervBeforeOpen = false;

    /// The window object opened last; nullptr when the last click opened nothing.
    Engine::SceneObject* CurPanel() const { return m_curPanel.Get(); }

    virtual void OnClick();
    void ExternalCallClick();
    void OnPointerClick(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::Reflector<TapOpenWindow>& r);

private:
    Engine::Ref<Engine::SceneObject> m_curPanel;
};

}  // namespace QvTool

ENGINE_ENUM_NAMES(QvTool::OpenType, Template, TargetWindow)
