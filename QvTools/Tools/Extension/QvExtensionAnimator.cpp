/*
 * Finds an animator's states and clips, tells whether it is still playing, and attaches at most
 * one finish event per animator and clip through this code. Added events are kept in one static
 * list shared by the add, remove and get functions, because removal hands the stored event back to
 * the animator. Each search of that list goes through FindEntry, which first drops the entries of
 * destroyed animators. Functions given a clip name resolve it with GetRuntimeClip, which logs an
 * error when nothing matches.
 */
#include "QvTools/Tools/Extension/QvExtensionAnimator.h"

#include <algorithm>
#include <vector>

#include "Engine/Core/Debug.h"

namespace QvTool::QvExtension {
namespace {

struct FinishEntry {
    Engine::Ref<Engine::Animator> animator;
    const Engine::AnimationClip* clip = nullptr;
    Engine::AnimationEvent event;
};

std::vector<FinishEntry>& FinishEvents() {
    static std::vector<FinishEntry> entries;
    return entries;
}

// May erase entries, which invalidates iterators and pointers into the list, so callers fetch
// end() after this call and keep no iterator across another one. Animator and clip must both
// match: one clip used by two animators has two entries.
std::vector<FinishEntry>::iterator FindEntry(const Engine::Animator* animator, const Engine::AnimationClip* clip) {
    std::vector<FinishEntry>& entries = FinishEvents();
    std::erase_if(entries, [](const FinishEntry& e) { return !e.animator; });
    return std::ranges::find_if(entries, [&](const FinishEntry& e) { return e.animator == animator && e.clip == clip; });
}

}  // namespace

bool HasState(const Engine::Animator* animator, std::string_view stateName, int layer) {
    return animator && animator->HasState(layer, Engine::Animator::StringToHash(stateName));
}

Engine::AnimationClip* GetRuntimeClip(const Engine::Animator* animator, std::string_view clipName) {
    if (!animator) return nullptr;
    if (const Engine::AnimatorController* controller = animator->runtimeAnimatorController()) {
        for (Engine::AnimationClip* clip : controller->animationClips()) {
            // With two clips of the same name, the first one listed wins.
            if (clip && clip->name == clipName) return clip;
        }
    }
    // Also reached when the animator has no controller.
    Engine::Debug::LogError("Don't find animation name :" + std::string(clipName) +
                                "\n使用此方法之前，请保证参数为Animator里面的动画名而非状态名",
                            animator);
    return nullptr;
}

Engine::AnimationClip* GetCurrentClip(const Engine::Animator* animator, int layer) {
    if (!animator) return nullptr;
    const std::vector<Engine::AnimatorClipInfo> infos = animator->GetCurrentAnimatorClipInfo(layer);
    return infos.empty() ? nullptr : infos.front().clip;
}

Engine::AnimationClip* GetRuntimeCurrentClip(const Engine::Animator* animator, int layer) {
    const Engine::AnimationClip* current = GetCurrentClip(animator, layer);
    return current ? GetRuntimeClip(animator, current->name) : nullptr;
}

void AddFinishEventToAnimationClip(Engine::Animator* animator, const Engine::AnimationClip* clip,
                                   const std::string& functionName) {
    if (!animator || !clip) return;
    auto it = FindEntry(animator, clip);
    if (it != FinishEvents().end()) {
        // Adding the same function again changes nothing; a different name replaces the stored
        // event.
        if (it->event.functionName == functionName) return;
        // This searches again and erases the entry, so `it` must not be used afterwards.
        RemoveFinishEvent(animator, clip);
    }
    Engine::AnimationEvent event;
    // Placed at the clip's end: a clip of length 1.5 gets its event at 1.5.
    event.time = clip->length;
    event.functionName = functionName;
    animator->AddClipEvent(clip, event);
    FinishEvents().push_back({Engine::Ref<Engine::Animator>(animator), clip, event});
}

bool AddFinishEvent(Engine::Animator* animator, std::string_view clipName, const std::string& functionName) {
    const Engine::AnimationClip* clip = GetRuntimeClip(animator, clipName);
    if (!clip) return false;
    AddFinishEventToAnimationClip(animator, clip, functionName);
    return true;
}

void RemoveFinishEvent(Engine::Animator* animator, const Engine::AnimationClip* clip) {
    if (!animator || !clip) return;
    auto it = FindEntry(animator, clip);
    if (it == FinishEvents().end()) return;
    // Must come before the erase, which destroys the event passed here.
    animator->RemoveClipEvent(clip, it->event);
    FinishEvents().erase(it);
}

void RemoveFinishEvent(Engine::Animator* animator, std::string_view clipName) {
    if (const Engine::AnimationClip* clip = GetRuntimeClip(animator, clipName)) RemoveFinishEvent(animator, clip);
}

// The result points into the shared list, so a later add, remove or lookup can invalidate it; copy
// the event to keep it.
const Engine::AnimationEvent* GetFinishEvent(const Engine::Animator* animator, const Engine::AnimationClip* clip) {
    auto it = FindEntry(animator, clip);
    return it == FinishEvents().end() ? nullptr : &it->event;
}

bool IsPlaying(const Engine::Animator* animator, int layer) {
    if (!animator) return false;
    const Engine::AnimationClip* clip = GetRuntimeCurrentClip(animator, layer);
    // A looping clip counts as playing whatever its time, since its normalised time can pass 1
    // while it goes on.
    if (clip && clip->isLooping()) return true;
    // Without a looping clip the state's time decides: 0.75 is still playing, 1.0 is finished.
    return animator->GetCurrentAnimatorStateInfo(layer).normalizedTime < 1.0f;
}

bool IsPlaying(const Engine::Animator* animator, std::string_view stateName, int layer) {
    // The first test is false for a null animator, which keeps the dereference after it from
    // running.
    return IsPlaying(animator, layer) && animator->GetCurrentAnimatorStateInfo(layer).IsName(stateName);
}

bool IsPlaying(const Engine::Animator* animator, int shortNameHash, int layer) {
    return IsPlaying(animator, layer) && animator->GetCurrentAnimatorStateInfo(layer).shortNameHash == shortNameHash;
}

}  // namespace QvTool::QvExtension
