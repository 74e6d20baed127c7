#pragma once
// EventSystem: the hub of pointer, selection and navigation events.
//
// One is current: the one enabled last (current() is nullptr when none is enabled; disabling the
// current one makes the previous still enabled one current again). Each frame, in the
// EventSystem frame phase, the current system updates the enabled input modules on its object,
// picks one — the one in use while it still should be active, else the first that should, else
// the first enabled — and runs its Process. The phase handler is added when the first event
// system is enabled.
//
// Selection: SetSelectedGameObject sends a deselect to the old object and then a select to the
// new one; selecting the object already selected does nothing. A selection made from inside a
// select or deselect handler is refused with an error line (alreadySelecting() is true then).
// A selected object that is destroyed reads as nullptr. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/Events/BaseInputModule.h"
#include "Engine/Events/RaycastResult.h"

namespace Engine {

class BaseEventData;
class PointerEventData;
class SceneObject;

class EventSystem : public Behaviour {
    ENGINE_TYPE(EventSystem, "Engine.EventSystem", Behaviour)
public:
    static EventSystem* current();
    /// Makes `system` current (it must be enabled; otherwise nothing changes).
    static void SetCurrent(EventSystem* system);

    /// Selected by the input module when it starts and nothing is selected.
    Ref<SceneObject> firstSelectedGameObject;
    /// Whether the module sends move, submit and cancel events.
    bool sendNavigationEvents = true;
    /// Pixels a pointer must move from its press before a drag begins.
    int pixelDragThreshold = 10;

    SceneObject* currentSelectedGameObject() const { return m_selected.Get(); }
    bool alreadySelecting() const { return m_selecting; }
    /// `pointer` is the event data handed to the deselect and select handlers (a fresh
    /// BaseEventData when nullptr).
    void SetSelectedGameObject(SceneObject* selected, BaseEventData* pointer = nullptr);

    /// The module that processed the last frame; nullptr before the first.
    BaseInputModule* currentInputModule() const { return m_module.Get(); }

    /// Every hit of every enabled raycaster at eventData.position, best first: by camera depth
    /// (cameras drawn later first), then the raycasters' sort and render priorities (overlay
    /// canvases by sorting order), sorting layer, sorting order, draw depth within a canvas,
    /// distance, and finally the order each raycaster found them in. `results` is cleared first.
    void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    /// Whether the pointer (-1 the mouse) is over an object that a raycaster hits, as the module
    /// last saw it. False without a module.
    bool IsPointerOverGameObject(int pointerId = -1) const;

    /// The frame's work: choose the module and let it process. The phase handler calls it on the
    /// current system; tests may call it directly.
    void Tick();

    /// Forgets every system (test fixtures; the systems themselves stay).
    static void Reset();

    static void Reflect(Reflector<EventSystem>& r);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static bool RaycastComparer(const RaycastResult& lhs, const RaycastResult& rhs);
    void ChangeModule(BaseInputModule* module);

    Ref<SceneObject> m_selected;
    Ref<BaseInputModule> m_module;
    bool m_selecting = false;
};

}  // namespace Engine
