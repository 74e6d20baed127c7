#pragma once

namespace Engine {
/// Registers the engine's own types with the type registry; every other layer's RegisterTypes() calls it first.
void RegisterTypes();

/// Registers cameras, sprites, textures, materials.
void RegisterRenderTypes();
/// Registers canvases, rect transforms, graphics, masks.
void RegisterUITypes();
/// Registers layout groups, elements and fitters.
void RegisterLayoutTypes();
/// Registers fonts and text.
void RegisterTextTypes();
/// Registers selectables and the widgets built on them.
void RegisterWidgetTypes();
/// Registers the event system, input modules, raycasters and 2-D colliders.
void RegisterEventTypes();
/// Registers animation clips, curves, animators and controllers.
void RegisterAnimationTypes();
/// Registers particle systems.
void RegisterParticleTypes();
/// Registers audio sources and listeners.
void RegisterAudioTypes();
/// Registers the action-based input system and its devices.
void RegisterInputTypes();
}
