/*
 * Enters the input components in the engine's type registry, with one explicit call for each type.
 * Nothing registers itself here, so a new component needs both its include and its own line in the
 * function. InputDeviceListener has no line: its OnInputModeChange is pure virtual, so no object
 * of that class can be made, only of the classes derived from it.
 */
#include "Engine/Core/TypeRegistry.h"
#include "QvTools/Common/Input/Cursor/CursorCtrl.h"
#include "QvTools/Common/Input/Cursor/CursorGroup_Dynamic.h"
#include "QvTools/Common/Input/Cursor/CursorItem.h"
#include "QvTools/Common/Input/Cursor/CursorManager.h"
#include "QvTools/Common/Input/Cursor/CursorSelectable.h"
#include "QvTools/Common/Input/Cursor/OnCursorEnterExitUI.h"
#include "QvTools/Common/Input/EventSystem/InputModeSupport.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceActive.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceAddActive.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceChangeEvent.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceDefaultSelect.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceLog.h"
#include "QvTools/Common/Input/InputDevice/InputDeviceManager.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoClosePopPanel.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoEvent.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoHandle.h"
#include "QvTools/Common/Input/KeyAction/OnClickDirDoEvent.h"
#include "QvTools/Common/Input/KeyAction/OnClickDirDoHandle.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoNavigate.h"
#include "QvTools/Common/Input/KeyAction/OnClickDoPressDownUp.h"
#include "QvTools/Common/Input/KeyAction/OnClickNavigateStick.h"
#include "QvTools/Common/Input/KeyAction/OnInputNavigateStick.h"
#include "QvTools/Common/Input/KeyAction/OnClickAnyKeyMouseDown.h"
#include "QvTools/Common/Input/Motor/MotorManager.h"
#include "QvTools/Common/Input/Motor/MotorPlayer.h"
#include "QvTools/Common/Input/Selected/OnSelectedActiveObj.h"
#include "QvTools/Common/Input/Selected/OnSelectedEnableBehaviour.h"
#include "QvTools/Common/Input/Selected/OnSelectedGroup.h"
#include "QvTools/Common/Input/Selected/OnSelectedHandler.h"
#include "QvTools/Common/Input/Selected/OnSelectedPlaySound.h"
#include "QvTools/Common/Input/Selected/OnSelectedToTarget.h"
#include "QvTools/Common/Input/Selected/UISelectedItem.h"
#include "QvTools/Common/Input/Selected/UIOnSelected_GamePad.h"
#include "QvTools/Common/Input/Selected/UIOnSelected_Mouse.h"
#include "QvTools/Common/Input/Selected/ClickHandler.h"
#include "QvTools/Common/Input/Selected/LongClickHandler.h"
#include "QvTools/Common/Input/Selected/ClickHandleCaller.h"
#include "QvTools/QvToolsTypes.h"

namespace QvTool {
// The list reaches beyond the input mode: cursor, motor, selection, click and key action
// components are registered here as well.
void RegisterInputModeTypes() {
    // Listed although it is a singleton, because a manager can be placed in a scene as well as
    // made through instance().
    Engine::TypeRegistry::Register<InputDeviceManager>();
    // This and the next three derive from InputDeviceListener. Each names its fields in its own
    // Reflect, so a field added to one of them has to be added there; this call stays the same.
    Engine::TypeRegistry::Register<InputDeviceActive>();
    Engine::TypeRegistry::Register<InputDeviceAddActive>();
    Engine::TypeRegistry::Register<InputDeviceChangeEvent>();
    Engine::TypeRegistry::Register<InputDeviceDefaultSelect>();
    // Derives from Engine::Behaviour directly: it polls the mode each frame instead of listening
    // for changes.
    Engine::TypeRegistry::Register<InputDeviceLog>();
    // InputDeviceManager also calls this class without an object, to switch interface navigation.
    Engine::TypeRegistry::Register<InputModeSupport>();
    Engine::TypeRegistry::Register<CursorItem>();
    // CursorGroup has no include of its own above; its declaration comes in through another
    // header, so dropping an include that seems unneeded can break this line.
    Engine::TypeRegistry::Register<CursorGroup>();
    // Each call covers exactly the type it names, so this one needs a line beside CursorGroup.
    Engine::TypeRegistry::Register<CursorGroup_Dynamic>();
    Engine::TypeRegistry::Register<CursorManager>();
    Engine::TypeRegistry::Register<CursorCtrl>();
    Engine::TypeRegistry::Register<MotorManager>();
    Engine::TypeRegistry::Register<MotorPlayer>();
    Engine::TypeRegistry::Register<OnSelectedActiveObj>();
    Engine::TypeRegistry::Register<OnSelectedEnableBehaviour>();
    Engine::TypeRegistry::Register<OnSelectedGroup>();
    Engine::TypeRegistry::Register<OnSelectedHandler>();
    Engine::TypeRegistry::Register<OnSelectedPlaySound>();
    Engine::TypeRegistry::Register<OnSelectedToTarget>();
    Engine::TypeRegistry::Register<UISelectedItem>();
    Engine::TypeRegistry::Register<UIOnSelected_GamePad>();
    Engine::TypeRegistry::Register<UIOnSelected_Mouse>();
    Engine::TypeRegistry::Register<ClickHandler>();
    Engine::TypeRegistry::Register<LongClickHandler>();
    Engine::TypeRegistry::Register<ClickHandleCaller>();
    // These two come from the cursor headers but stand apart from the other cursor lines; check
    // both places before adding one.
    Engine::TypeRegistry::Register<CursorSelectable>();
    Engine::TypeRegistry::Register<OnCursorEnterExitUI>();
    // The last ten lines match the ten KeyAction headers. Several names differ by a single word,
    // such as OnClickDoEvent and OnClickDirDoEvent, and each is a type of its own.
    Engine::TypeRegistry::Register<OnClickDoClosePopPanel>();
    Engine::TypeRegistry::Register<OnClickDoEvent>();
    Engine::TypeRegistry::Register<OnClickDoHandle>();
    Engine::TypeRegistry::Register<OnClickDirDoEvent>();
    Engine::TypeRegistry::Register<OnClickDirDoHandle>();
    Engine::TypeRegistry::Register<OnClickDoNavigate>();
    Engine::TypeRegistry::Register<OnClickDoPressDownUp>();
    Engine::TypeRegistry::Register<OnClickNavigateStick>();
    Engine::TypeRegistry::Register<OnInputNavigateStick>();
    Engine::TypeRegistry::Register<OnClickAnyKeyMouseDown>();
}
}
