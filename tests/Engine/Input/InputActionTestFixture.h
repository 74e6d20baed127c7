#pragma once
// Fixture for tests of actions: fresh devices (DeviceTestFixture), an asset built here, and a
// recorder of every callback an action makes.

#include <memory>
#include <string>
#include <vector>

#include "Engine/Input/DeviceTestFixture.h"
#include "Engine/Input/Gamepad.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionAsset.h"

class InputActionTestFixture : public DeviceTestFixture {
protected:
    struct Call {
        Engine::InputActionPhase phase;
        Engine::InputValue value;
        Engine::InputControl* control;
    };

    /// Records the action's started, performed and canceled callbacks in order.
    struct Recorder {
        std::vector<Call> calls;
        void Attach(Engine::InputAction& action) {
            auto record = [this](const Engine::InputActionCallbackContext& c) { calls.push_back({c.phase, c.value, c.control}); };
            action.started.Add(record);
            action.performed.Add(record);
            action.canceled.Add(record);
        }
        std::vector<Engine::InputActionPhase> phases() const {
            std::vector<Engine::InputActionPhase> list;
            for (const Call& c : calls) list.push_back(c.phase);
            return list;
        }
        void Clear() { calls.clear(); }
    };

    /// An enabled action "Test/act" of `type` bound to each of `paths` (plain bindings).
    Engine::InputAction& MakeAction(Engine::InputActionType type, const std::vector<std::string>& paths,
                                    const std::string& interactions = "") {
        Engine::InputActionMap& map = asset->AddActionMap("Test");
        Engine::InputAction& action = map.AddAction("act", type);
        action.interactions = interactions;
        for (const std::string& path : paths) {
            Engine::InputBinding binding;
            binding.path = path;
            binding.action = "act";
            map.AddBinding(binding);
        }
        action.Enable();
        return action;
    }

    /// A composite of `kind` for "Test/act" with (part, path) pairs; call before enabling.
    static void AddComposite(Engine::InputActionMap& map, const std::string& kind,
                             const std::vector<std::pair<std::string, std::string>>& parts) {
        Engine::InputBinding composite;
        composite.path = kind;
        composite.action = "act";
        composite.isComposite = true;
        map.AddBinding(composite);
        for (const auto& [name, path] : parts) {
            Engine::InputBinding part;
            part.name = name;
            part.path = path;
            part.action = "act";
            part.isPartOfComposite = true;
            map.AddBinding(part);
        }
    }

    Engine::Gamepad& AddPad() { return Engine::InputSystem::AddDevice<Engine::Gamepad>(); }

    static void Key(Engine::KeyCode key, bool down) { Engine::Input::QueueKey(key, down); }

    std::unique_ptr<Engine::InputActionAsset> asset = std::make_unique<Engine::InputActionAsset>("TestAsset");
};
