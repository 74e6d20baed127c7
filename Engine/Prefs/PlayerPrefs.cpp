/*
 * Keeps one process-wide state: reads and changes go to an in-memory map, and only opening, saving
 * and closing reach the store's file. Accessors and setters get the state through Opened, which
 * opens the default store on first use. Changes are noted in changed and cleared, which Save
 * passes with the map to PrefsStore::Write and resets only once that succeeds.
 */
#include "Engine/Prefs/PlayerPrefs.h"

#include <bit>
#include <cstdint>
#include <memory>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Prefs/PrefsStore.h"

namespace Engine {
namespace {

struct State {
    bool opened = false;
    std::string path;
    std::unique_ptr<PrefsStore> store;  // null when running in memory
    PrefEntries entries;
    // A key listed here but absent from entries tells Write to delete its row.
    PrefKeys changed;      // keys set or deleted since the last successful Save
    bool cleared = false;  // DeleteAll since the last successful Save
};

State g_state;

// A failed open also sets opened, so later calls run in memory instead of trying the file again.
State& Opened() {
    if (!g_state.opened) PlayerPrefs::Open(Application::persistentDataPath() + "/prefs.sqlite3");
    return g_state;
}

// Bitwise for floats: -0 and 0 are different values to keep, and NaN equals itself here.
bool SameValue(const PrefValue& a, const PrefValue& b) {
    // Kind counts too: int 1 and float 1.0f differ, so setting one over the other is a change.
    if (a.index() != b.index()) return false;
    if (const float* x = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*x) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

void Set(const std::string& key, PrefValue value) {
    State& state = Opened();
    auto [entry, added] = state.entries.try_emplace(key, value);
    if (!added) {
        if (SameValue(entry->second, value)) return;
        entry->second = std::move(value);
    }
    state.changed.insert(key);
}

template <class T>
T Get(const std::string& key, const T& defaultValue) {
    const PrefEntries& entries = Opened().entries;
    const auto entry = entries.find(key);
    if (entry == entries.end()) return defaultValue;
    const T* value = std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

}  // namespace

bool PlayerPrefs::HasKey(const std::string& key) { return Opened().entries.count(key) != 0; }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Get(key, defaultValue); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Get(key, defaultValue); }

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Get(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Set(key, value); }

void PlayerPrefs::SetFloat(const std::string& key, float value) { Set(key, value); }

void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Set(key, value); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    State& state = Opened();
    if (state.entries.erase(key) != 0) state.changed.insert(key);
}

void PlayerPrefs::DeleteAll() {
    State& state = Opened();
    state.entries.clear();
    // Write empties the table before applying changed, so older keys need no deletes of their own.
    // Set a, DeleteAll, Set b leaves cleared true and changed {b}.
    state.changed.clear();
    state.cleared = true;
}

bool PlayerPrefs::Save() {
    // Not Opened(): with no store open nothing is pending, and a save must not open one.
    State& state = g_state;
    if (state.changed.empty() && !state.cleared) return true;
    // In memory or read-only, the open already said that nothing is saved; one line is enough.
    if (!state.store || state.store->isReadOnly()) return false;
    std::string error;
    if (!state.store->Write(state.cleared, state.entries, state.changed, error)) {
        Debug::LogError("PlayerPrefs.Save: cannot write '" + state.path + "' (" + error + "); the changes stay pending");
        return false;
    }
    state.changed.clear();
    state.cleared = false;
    return true;
}

bool PlayerPrefs::Open(const std::string& path) {
    if (g_state.opened && g_state.path == path) return g_state.store != nullptr;
    // Must precede the assignments below, since Close ends in Reset, which wipes the whole state.
    Close();
    g_state.opened = true;
    g_state.path = path;
    g_state.store = PrefsStore::Open(path, g_state.entries);
    return g_state.store != nullptr;
}

bool PlayerPrefs::Close() {
    if (!g_state.opened) return true;
    const bool saved = Save();
    if (!saved && g_state.store && !g_state.store->isReadOnly())
        Debug::LogError("PlayerPrefs.Close: the unsaved changes to '" + g_state.path + "' are lost");
    Reset();
    return saved;
}

// Replacing the state destroys the old store, whose destructor folds the WAL back; its lock member
// goes after its database member.
void PlayerPrefs::Reset() { g_state = State{}; }

}  // namespace Engine
