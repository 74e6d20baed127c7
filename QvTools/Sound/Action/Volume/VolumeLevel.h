#pragma once
// VolumeLevel: the sound manager's level that a volume control drives, chosen by the control's own
// VolumeType value (MusicVolume 0, SoundVolume 1, MasterVolume 2), so the three controls share one
// mapping. Without a manager the levels read 0 and the setters change nothing. Main thread only.

#include <string>

#include "Engine/Core/Event.h"

namespace QvTool::VolumeLevel {

inline constexpr int Music = 0;
inline constexpr int Sound = 1;
inline constexpr int Master = 2;

/// The master-capped level (masterVolume, soundVolume or musicVolume); with `real` the raw sound
/// or music level instead (the master has no cap).
float Get(int type, bool real = false);
/// Sets the raw level of that type (the manager clamps it and ignores an unchanged value).
void Set(int type, float value);
/// The manager's level event of that type.
Engine::Event<float>& EventOf(int type);

/// "<ceil(value x 100)>%", computed in single precision (so 0.3 shows "31%").
std::string PercentText(float value);

}  // namespace QvTool::VolumeLevel
