#pragma once
// The animation tests' fixture: clips and controllers built in code (owned by the test), a receiver
// component for clip events, and objects carrying an animator.

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"

/// Records the clip events it receives, as "Hit" or "Value 2.5".
class ClipEventReceiver : public Engine::Behaviour {
    ENGINE_TYPE(ClipEventReceiver, "Tests.ClipEventReceiver", Engine::Behaviour)
public:
    std::vector<std::string> calls;
    void Hit() { calls.push_back("Hit"); }
    void Value(float value) {
        char text[32];
        std::snprintf(text, sizeof text, "Value %g", value);
        calls.push_back(text);
    }
    void Word(const std::string& word) { calls.push_back("Word " + word); }

    static void Reflect(Engine::Reflector<ClipEventReceiver>& r) {
        r.Method("Hit", &ClipEventReceiver::Hit).Method("Value", &ClipEventReceiver::Value).Method("Word", &ClipEventReceiver::Word);
    }
};

class AnimationTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::TypeRegistry::Register<ClipEventReceiver>();
    }

    /// A clip of `length` seconds driving the animator's own x position from 0 to `length`.
    Engine::AnimationClip* MakeClip(const std::string& name, float length, bool loop) {
        auto clip = std::make_unique<Engine::AnimationClip>();
        clip->name = name;
        clip->length = length;
        clip->loop = loop;
        clip->curves.push_back({"", Engine::ClipProperty::PositionX, Engine::AnimationCurve::Linear(0.0f, 0.0f, length, length)});
        clips.push_back(std::move(clip));
        return clips.back().get();
    }

    /// One layer "Base Layer" with a state per clip, named as the clip; the first is the default.
    Engine::AnimatorController* MakeController(const std::vector<Engine::AnimationClip*>& stateClips) {
        auto controller = std::make_unique<Engine::AnimatorController>();
        Engine::AnimatorControllerLayer layer;
        layer.name = "Base Layer";
        for (Engine::AnimationClip* clip : stateClips) layer.states.push_back(State(layer.name, clip->name, clip));
        controller->layers.push_back(layer);
        controllers.push_back(std::move(controller));
        return controllers.back().get();
    }

    static Engine::AnimatorState State(const std::string& layer, const std::string& name, Engine::AnimationClip* clip) {
        Engine::AnimatorState state;
        state.name = name;
        state.nameHash = Engine::Animator::StringToHash(name);
        state.fullPathHash = Engine::Animator::StringToHash(layer + "." + name);
        state.clip = Engine::Ref<Engine::AnimationClip>(clip);
        state.loop = clip && clip->loop;
        return state;
    }

    Engine::Animator* MakeAnimator(Engine::AnimatorController* controller, const std::string& name = "Animated") {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        receiver = object->AddComponent<ClipEventReceiver>();
        auto* animator = object->AddComponent<Engine::Animator>();
        animator->SetRuntimeAnimatorController(controller);
        return animator;
    }

    static float X(const Engine::Animator* animator) { return animator->transform()->localPosition().x; }

    ClipEventReceiver* receiver = nullptr;  ///< on the last object MakeAnimator made
    std::vector<std::unique_ptr<Engine::AnimationClip>> clips;
    std::vector<std::unique_ptr<Engine::AnimatorController>> controllers;
};
