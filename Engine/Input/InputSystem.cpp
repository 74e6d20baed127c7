/*
 * Keeps the input devices, runs their frame update and holds a pending pointer warp, all in one
 * function-local state. One list owns the devices and a second gives the order callers see; Add
 * fills both, and RemoveDevice clears the visible one first so that notices go out while the
 * object still exists. The standard devices are made lazily by whichever of devices, Add or Reset
 * comes first.
 */
#include "Engine/Input/InputSystem.h"

#include <algorithm>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputActionSystem.h"
#include "Engine/Input/Keyboard.h"
#include "Engine/Input/Mouse.h"
#include "Engine/Input/Touchscreen.h"
#include "Engine/Time/FrameLoop.h"

namespace Engine {
namespace {

struct SystemState {
    std::vector<std::unique_ptr<InputDevice>> owned;
    std::vector<InputDevice*> devices;
    std::optional<Vector2> warp;
    int nextDeviceId = 1;
    bool standardMade = false;
    bool installed = false;
};

SystemState& S() {
    static SystemState state;
    return state;
}

bool NameTaken(const std::string& name) {
    return std::any_of(S().devices.begin(), S().devices.end(), [&](const InputDevice* d) { return InputControl::NameMatches(d->name(), name); });
}

void MakeStandardDevices() {
    if (S().standardMade) return;
    // Set before the devices are added, because Add calls this function again and would otherwise
    // recurse without end.
    S().standardMade = true;
    InputSystem::AddDevice<Keyboard>();
    InputSystem::AddDevice<Mouse>();
    InputSystem::AddDevice<Touchscreen>();
}

}  // namespace

const std::vector<InputDevice*>& InputSystem::devices() {
    MakeStandardDevices();
    return S().devices;
}

void InputSystem::Add(std::unique_ptr<InputDevice> device) {
    MakeStandardDevices();
    SystemState& s = S();
    InputDevice& added = *device;
    std::string name = added.layout();
    // Takes the first free name, so a removed device's name can be used again, while its id can't.
    for (int n = 1; NameTaken(name); ++n) name = added.layout() + std::to_string(n);
    added.m_name = name;
    added.m_deviceId = s.nextDeviceId++;
    added.m_added = true;
    s.devices.push_back(&added);
    s.owned.push_back(std::move(device));
    // The device is listed and named by now, so code reached from these calls can already find it.
    added.MakeCurrent();
    InputActionSystem::DevicesChanged();
    onDeviceChange.Invoke(added, InputDeviceChange::Added);
}

void InputSystem::RemoveDevice(InputDevice& device) {
    SystemState& s = S();
    auto listed = std::find(s.devices.begin(), s.devices.end(), &device);
    if (listed == s.devices.end()) return;
    s.devices.erase(listed);
    device.m_added = false;
    device.OnRemoved();
    InputActionSystem::DevicesChanged();
    onDeviceChange.Invoke(device, InputDeviceChange::Removed);
    // Searched for only after the handlers ran, since they may add or remove devices and move the
    // entries. The caller's reference is dangling once the entry is erased.
    auto owned = std::find_if(s.owned.begin(), s.owned.end(), [&](const auto& d) { return d.get() == &device; });
    if (owned != s.owned.end()) s.owned.erase(owned);
}

InputDevice* InputSystem::GetDevice(std::string_view nameOrLayout) {
    // Names go first, so a device named "Gamepad1" is found even if an earlier one matches by
    // layout.
    for (InputDevice* device : devices())
        if (InputControl::NameMatches(device->name(), nameOrLayout)) return device;
    for (InputDevice* device : devices())
        if (InputControl::NameMatches(device->layout(), nameOrLayout)) return device;
    return nullptr;
}

InputDevice* InputSystem::GetDeviceById(int deviceId) {
    for (InputDevice* device : devices())
        if (device->deviceId() == deviceId) return device;
    return nullptr;
}

void InputSystem::Update() {
    // A copy: an update never adds devices, but a handler reached from the action update may.
    const std::vector<InputDevice*> list = devices();
    for (InputDevice* device : list) device->Update();
    InputActionSystem::Update();
}

void InputSystem::Install() {
    if (S().installed) return;
    S().installed = true;
    // The legacy state the standard devices mirror must be taken first.
    Input::Install();
    FrameLoop::AddPhaseHandler(FramePhase::Input, &InputSystem::Update);
}

std::optional<Vector2> InputSystem::TakePointerWarp() {
    std::optional<Vector2> warp = S().warp;
    S().warp.reset();
    return warp;
}

// A newer request replaces one not yet taken.
void InputSystem::RequestPointerWarp(Vector2 position) { S().warp = position; }

void InputSystem::Reset() {
    SystemState& s = S();
    while (!s.devices.empty()) RemoveDevice(*s.devices.back());
    s.owned.clear();
    s.warp.reset();
    // Left true while devices are removed, so a handler that reads the list then doesn't bring the
    // standard ones back early.
    s.standardMade = false;
    MakeStandardDevices();
}

}  // namespace Engine
