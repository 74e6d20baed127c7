#pragma once
// Animator and clip helpers: state and clip lookups, end-of-clip events and the playing test.
//
// End events: each (animator, clip) pair carries at most one end event added here, remembered in a
// table shared by all callers. Clip events live on the animator instance (the shared clip asset is
// never changed), so the same clip played by two animators gets an end event on each separately.
// Removing takes off only the remembered event; other events of the clip stay. Entries of
// destroyed animators are dropped. A missing animator or clip (nullptr) is skipped. Main thread only.

#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"

namespace QvTool::QvExtension {

/// Whether the animator has a state of that name (by its hash) on `layer`.
bool HasState(const Engine::Animator* animator, std::string_view stateName, int layer);

/// The clip of exactly that name among the controller's clips. When none, logs the error
/// "Don't find animation name :<clipName>\n..." (clip names, not state names, are wanted) and gives
/// nullptr.
Engine::AnimationClip* GetRuntimeClip(const Engine::Animator* animator, std::string_view clipName);
/// The clip of the first entry of the layer's current clip information; nullptr when none.
Engine::AnimationClip* GetCurrentClip(const Engine::Animator* animator, int layer);
/// GetRuntimeClip by the name of GetCurrentClip; nullptr when no clip plays.
Engine::AnimationClip* GetRuntimeCurrentClip(const Engine::Animator* animator, int layer);

/// Adds to the animator an event at the clip's length calling `functionName`. With an end event
/// already remembered for the pair: the same name changes nothing; another name replaces it.
void AddFinishEventToAnimationClip(Engine::Animator* animator, const Engine::AnimationClip* clip,
                                   const std::string& functionName);
/// AddFinishEventToAnimationClip on the clip found by GetRuntimeClip; false when there is none.
bool AddFinishEvent(Engine::Animator* animator, std::string_view clipName, const std::string& functionName);
/// Removes the remembered end event of the pair and forgets it; nothing when there is none.
void RemoveFinishEvent(Engine::Animator* animator, const Engine::AnimationClip* clip);
void RemoveFinishEvent(Engine::Animator* animator, std::string_view clipName);
/// The end event remembered for the pair; nullptr when none.
const Engine::AnimationEvent* GetFinishEvent(const Engine::Animator* animator, const Engine::AnimationClip* clip);

/// True when the current clip is a looping one; otherwise whether the current state's normalized
/// time is below 1. False for a missing animator.
bool IsPlaying(const Engine::Animator* animator, int layer);
/// IsPlaying and the current state has that name, or that short name hash.
bool IsPlaying(const Engine::Animator* animator, std::string_view stateName, int layer);
bool IsPlaying(const Engine::Animator* animator, int shortNameHash, int layer);

}  // namespace QvTool::QvExtension
