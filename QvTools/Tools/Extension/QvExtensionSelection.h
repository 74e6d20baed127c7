#pragma once
// Selection and event helpers over the current event system: clear or set the selection, and
// deliver a pointer click or a submit to every enabled handler on an object. Without a current
// event system the selection calls do nothing. Main thread only (the event-type tests: any thread).

namespace Engine {
class BaseEventData;
class Behaviour;
class PointerEventData;
class SceneObject;
}  // namespace Engine

namespace QvTool {

/// The kinds of event an editor panel handles.
enum class EditorEventType {
    MouseDown,
    MouseUp,
    MouseMove,
    MouseDrag,
    KeyDown,
    KeyUp,
    ScrollWheel,
    Repaint,
    Layout,
    ValidateCommand,
    ExecuteCommand,
};

}  // namespace QvTool

namespace QvTool::QvExtension {

/// Clears the current event system's selection; does nothing on Android and iPhone players, where
/// a cleared selection would drop the on-screen keyboard's field.
void SetSelectionToNull();
/// When `go` already is the current selection, SetSelectionToNull() first (so its deselect and
/// select notices fire again); then selects `go` when it is given.
void SetToSelection(Engine::SceneObject* go);
void SetToSelection(const Engine::Behaviour* behaviour);

/// Calls OnPointerClick of every enabled pointer-click handler on the object, with `eventData` or
/// with fresh pointer-event data of the current event system. Nothing for a missing object.
void OnPointerClickHandle(Engine::SceneObject* go);
void OnPointerClickHandle(Engine::SceneObject* go, Engine::PointerEventData& eventData);
/// The same for submit handlers, with fresh basic event data when none is given.
void OnSubmitHandle(Engine::SceneObject* go);
void OnSubmitHandle(Engine::SceneObject* go, Engine::BaseEventData& eventData);

/// Key down, key up, validate command or execute command.
bool IsKeyboard(EditorEventType tp);
/// Mouse down, mouse up or mouse drag; a plain mouse move is not.
bool IsMouse(EditorEventType tp);

}  // namespace QvTool::QvExtension
