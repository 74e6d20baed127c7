#pragma once
// Toolkit test fixture with one animator: a controller of one layer, "Base", holding the states
// "Once" (clip "OnceClip", 1 s, not looping), "Loop" (clip "LoopClip", 1 s, looping) and "Empty"
// (no clip). The animator sits on the object "Animated" and starts in "Once".

#include <memory>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"

class AnimatorTest : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        onceClip = MakeClip("OnceClip", false);
        loopClip = MakeClip("LoopClip", true);
        controller = std::make_unique<Engine::AnimatorController>();
        Engine::AnimatorControllerLayer layer;
        layer.name = "Base";
        layer.states = {State("Once", onceClip.get(), false), State("Loop", loopClip.get(), true),
                        State("Empty", nullptr, false)};
        controller->layers.push_back(layer);
        go = Engine::SceneObject::Create("Animated");
        animator = go->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller.get());
    }

    static std::unique_ptr<Engine::AnimationClip> MakeClip(const char* name, bool loop) {
        auto clip = std::make_unique<Engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        clip->loop = loop;
        return clip;
    }

    static Engine::AnimatorState State(const char* name, Engine::AnimationClip* clip, bool loop) {
        Engine::AnimatorState state;
        state.name = name;
        state.nameHash = Engine::Animator::StringToHash(name);
        state.fullPathHash = Engine::Animator::StringToHash(std::string("Base.") + name);
        state.clip = clip;
        state.loop = loop;
        return state;
    }

    std::unique_ptr<Engine::AnimationClip> onceClip;
    std::unique_ptr<Engine::AnimationClip> loopClip;
    std::unique_ptr<Engine::AnimatorController> controller;
    Engine::SceneObject* go = nullptr;
    Engine::Animator* animator = nullptr;
};
