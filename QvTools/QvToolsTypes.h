#pragma once

namespace QvTool {
/// Registers the toolkit's types with the engine's type registry (after Engine::RegisterTypes()).
void RegisterTypes();

/// Registers tween components and the easing-curve asset.
void RegisterTweenTypes();
/// Registers camera shakes.
void RegisterCameraTypes();
/// Registers lifecycle and delayed event behaviours and indicator lights.
void RegisterLifecycleTypes();
/// Registers the popup window stack and toasts.
void RegisterPopupTypes();
/// Registers animator players and finish listeners.
void RegisterAnimatorPlayerTypes();
/// Registers particle, projected shadow and random activation behaviours.
void RegisterParticleBehaviourTypes();
/// Registers the sound manager and sound players.
void RegisterSoundTypes();
/// Registers sound components and volume controls.
void RegisterSoundComponentTypes();
/// Registers the input-mode manager and its listeners.
void RegisterInputModeTypes();
/// Registers the state-machine host, its completion-callback store and the callback action.
void RegisterFsmTypes();
/// Registers the graph-file and global-variables loaders.
void RegisterFsmGraphTypes();
/// Registers the flow, delay and random actions.
void RegisterFsmFlowActionTypes();
/// Registers the sound and music actions.
void RegisterFsmSoundActionTypes();
/// Registers the scene-object and transform actions.
void RegisterFsmSceneObjectActionTypes();
/// Registers the fade actions.
void RegisterFsmFadeActionTypes();
/// Registers the prepared-slot loader, its buttons and the developer-scene marker; nothing in
/// builds without the save tools (RULO_SAVE_TOOLS off).
void RegisterLocalDataTypes();
}
