/*
 * Mirrors the polled key state of Input into one button control per key. The constructor builds
 * the list of key and control pairs that the other methods search. Refresh copies from Input to
 * the controls, while Enqueue goes the other way: it queues the key on Input and leaves the
 * control itself unwritten.
 */
#include "Engine/Input/Keyboard.h"

#include <cctype>
#include <string>

#include "Engine/Input/Input.h"
#include "Engine/Input/InputSystem.h"

namespace Engine {
namespace {

Keyboard* g_current = nullptr;

// Control names of the keys whose name is not the key's own name with a lower-case first letter.
constexpr std::pair<KeyCode, const char*> kNames[] = {
    {KeyCode::Return, "enter"},           {KeyCode::KeypadEnter, "numpadEnter"},   {KeyCode::KeypadPeriod, "numpadPeriod"},
    {KeyCode::KeypadDivide, "numpadDivide"}, {KeyCode::KeypadMultiply, "numpadMultiply"}, {KeyCode::KeypadMinus, "numpadMinus"},
    {KeyCode::KeypadPlus, "numpadPlus"},  {KeyCode::KeypadEquals, "numpadEquals"}, {KeyCode::LeftControl, "leftCtrl"},
    {KeyCode::RightControl, "rightCtrl"}, {KeyCode::LeftCommand, "leftMeta"},      {KeyCode::RightCommand, "rightMeta"},
    {KeyCode::Menu, "contextMenu"},       {KeyCode::Numlock, "numLock"},           {KeyCode::Print, "printScreen"},
    {KeyCode::BackQuote, "backquote"},
};

std::string ControlName(KeyCode key) {
    for (const auto& [code, name] : kNames)
        if (code == key) return name;
    // Digit names come from the distance to the first digit key: Alpha7 gives "7" and Keypad3
    // gives "numpad3". Both ranges must stay consecutive in the enum.
    const int value = static_cast<int>(key);
    if (key >= KeyCode::Alpha0 && key <= KeyCode::Alpha9) return std::to_string(value - static_cast<int>(KeyCode::Alpha0));
    if (key >= KeyCode::Keypad0 && key <= KeyCode::Keypad9) return "numpad" + std::to_string(value - static_cast<int>(KeyCode::Keypad0));
    // UpArrow becomes "upArrow" and A becomes "a". A value without an enum name gives an empty
    // string, hence the check before the first letter is touched.
    std::string name(EnumName(key));
    if (!name.empty()) name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::vector<std::string> Usages(KeyCode key) {
    if (key == KeyCode::Escape) return {"Back", "Cancel"};
    if (key == KeyCode::Return) return {"Submit"};
    return {};
}

}  // namespace

Keyboard::Keyboard() : InputDevice("Keyboard"), anyKey(AddButton("anyKey")) {
    for (const auto& [key, text] : EnumTraits<KeyCode>::entries) {
        // The mouse buttons share the KeyCode enum but get no control here, so the index operator
        // returns nullptr for them.
        if (key == KeyCode::None || (key >= KeyCode::Mouse0 && key <= KeyCode::Mouse4)) continue;
        m_keys.emplace_back(key, &AddButton(ControlName(key), nullptr, Usages(key)));
    }
}

Keyboard::~Keyboard() {
    if (g_current == this) g_current = nullptr;
}

Keyboard* Keyboard::current() {
    InputSystem::devices();
    return g_current;
}

InputControl* Keyboard::operator[](KeyCode key) const {
    for (const auto& [code, control] : m_keys)
        if (code == key) return control;
    return nullptr;
}

void Keyboard::Refresh() {
    bool any = false;
    for (const auto& [key, control] : m_keys) {
        // A key pressed and released within the frame still shows, for this frame.
        const bool down = Input::GetKey(key) || Input::GetKeyDown(key);
        control->SetValue(down ? 1.0f : 0.0f);
        any |= down;
    }
    anyKey.SetValue(any ? 1.0f : 0.0f);
    // This runs after all values are written, and stops at the first change so that NoteChanged is
    // called at most once per refresh. anyKey needs no test, being derived from the keys.
    for (const auto& [key, control] : m_keys) {
        if (control->changedThisFrame()) {
            NoteChanged();
            break;
        }
    }
}

bool Keyboard::Enqueue(InputControl& control, Vector2 value) {
    for (const auto& [key, keyControl] : m_keys) {
        if (keyControl != &control) continue;
        // The press point turns an analog value into up or down: at a press point of 0.5, a value
        // of 0.5 queues a press and 0.4 a release. The y part is ignored.
        Input::QueueKey(key, value.x >= control.pressPoint);
        return true;
    }
    // anyKey is not in the list, so it cannot be queued.
    return false;
}

void Keyboard::MakeCurrent() { g_current = this; }

void Keyboard::OnRemoved() {
    if (g_current == this) g_current = InputSystem::GetDevice<Keyboard>();
}

}  // namespace Engine
