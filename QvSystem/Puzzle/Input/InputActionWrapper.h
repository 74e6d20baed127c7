#pragma once
// InputActionWrapper: the base of the typed wrappers over a built-in action asset, and the action
// collection that puzzle input layers enable and disable as a whole.
//
// The wrapper owns the asset read from its JSON text; every collection operation forwards to it.
// The generated part of a wrapper (QV_INPUT_WRAPPER_MAP) adds, per map of the asset, a view
// <Map>Actions, a callback interface I<Map>Actions, a property <Map>() and the fields m_<Map>,
// m_<Map>ActionsCallbackInterfaces and m_<Map>_<Action>, which the wrapper's constructor resolves
// by name once: a missing map or action throws Engine::ArgumentException there.
//
// After Dispose the asset is gone: asset() is nullptr, the forwarded operations do nothing and
// answer empty, and the generated fields and views must not be used. Main thread only.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Input/InputActionAsset.h"
#include "QvSystem/Puzzle/Input/InputActionsCallbackList.h"

namespace QvPuzzle {

class InputActionWrapper {
public:
    virtual ~InputActionWrapper();
    InputActionWrapper(const InputActionWrapper&) = delete;
    InputActionWrapper& operator=(const InputActionWrapper&) = delete;

    Engine::InputActionAsset* asset() const { return m_asset.get(); }
    /// Destroys the asset; a repeated call does nothing.
    void Dispose();

    std::optional<Engine::InputBinding> bindingMask() const;
    void SetBindingMask(std::optional<Engine::InputBinding> mask);
    std::optional<std::vector<Engine::InputDevice*>> devices() const;
    void SetDevices(std::optional<std::vector<Engine::InputDevice*>> devices);
    std::vector<Engine::InputControlScheme> controlSchemes() const;

    bool Contains(const Engine::InputAction* action) const;
    /// Every action of the asset, map by map in asset order.
    std::vector<Engine::InputAction*> actions() const;
    void Enable();
    void Disable();
    std::vector<Engine::InputBinding> bindings() const;
    Engine::InputAction* FindAction(const std::string& actionNameOrId, bool throwIfNotFound = false) const;
    /// The index of the first binding matching `bindingMask` in its map, its action in `action`;
    /// -1 and nullptr when none matches.
    int FindBinding(const Engine::InputBinding& bindingMask, Engine::InputAction*& action) const;

protected:
    /// Reads the asset from `json`.
    explicit InputActionWrapper(const char* json);

    /// The map of that name; throws Engine::ArgumentException when the asset has none.
    Engine::InputActionMap* FindMap(const char* name) const;
    /// The action of that name in `map`; throws Engine::ArgumentException when it has none.
    static Engine::InputAction* FindIn(Engine::InputActionMap* map, const char* name);
    /// The scheme of that name, its index found on first use and kept in `index` (-1 until then);
    /// throws Engine::ArgumentException when the asset has no such scheme.
    const Engine::InputControlScheme& Scheme(int& index, const char* name) const;

private:
    std::unique_ptr<Engine::InputActionAsset> m_asset;
};

}  // namespace QvPuzzle

// The generated members of one map; LIST is the map's X(Map, Action) table.
#define QV_INPUT_WRAPPER_ON_ACTION(Map, Action) \
    virtual void On##Action(const Engine::InputAction::CallbackContext& context) = 0;
#define QV_INPUT_WRAPPER_VIEW_ACTION(Map, Action) \
    Engine::InputAction* Action() const { return m_Wrapper->m_##Map##_##Action; }
#define QV_INPUT_WRAPPER_CALLBACK(Map, Action) {m_Wrapper->m_##Map##_##Action, &I##Map##Actions::On##Action},
#define QV_INPUT_WRAPPER_ACTION_FIELD(Map, Action) Engine::InputAction* m_##Map##_##Action = nullptr;
#define QV_INPUT_WRAPPER_RESOLVE_ACTION(Map, Action) m_##Map##_##Action = FindIn(m_##Map, #Action);

#define QV_INPUT_WRAPPER_MAP(Wrapper, Map, LIST)                                                                  \
public:                                                                                                           \
    /** The receiver of every action of the map (started, performed and canceled alike). */                       \
    struct I##Map##Actions {                                                                                      \
        virtual ~I##Map##Actions() = default;                                                                     \
        LIST(QV_INPUT_WRAPPER_ON_ACTION)                                                                          \
    };                                                                                                            \
    /** A view of the map: one pointer, copied freely. */                                                         \
    struct Map##Actions {                                                                                         \
        Wrapper* m_Wrapper;                                                                                       \
        LIST(QV_INPUT_WRAPPER_VIEW_ACTION)                                                                        \
        Engine::InputActionMap* Get() const { return m_Wrapper->m_##Map; }                                        \
        operator Engine::InputActionMap*() const { return Get(); }                                                \
        void Enable() const { Get()->Enable(); }                                                                  \
        void Disable() const { Get()->Disable(); }                                                                \
        bool enabled() const { return Get()->enabled(); }                                                         \
        void AddCallbacks(I##Map##Actions* instance) const {                                                      \
            const InputActionCallback<I##Map##Actions> callbacks[] = {LIST(QV_INPUT_WRAPPER_CALLBACK)};           \
            m_Wrapper->m_##Map##ActionsCallbackInterfaces.Add(instance, callbacks);                               \
        }                                                                                                         \
        void RemoveCallbacks(I##Map##Actions* instance) const {                                                   \
            const InputActionCallback<I##Map##Actions> callbacks[] = {LIST(QV_INPUT_WRAPPER_CALLBACK)};           \
            m_Wrapper->m_##Map##ActionsCallbackInterfaces.Remove(instance, callbacks);                            \
        }                                                                                                         \
        void SetCallbacks(I##Map##Actions* instance) const {                                                      \
            const InputActionCallback<I##Map##Actions> callbacks[] = {LIST(QV_INPUT_WRAPPER_CALLBACK)};           \
            m_Wrapper->m_##Map##ActionsCallbackInterfaces.Set(instance, callbacks);                               \
        }                                                                                                         \
    };                                                                                                            \
    Map##Actions Map() { return Map##Actions{this}; }                                                             \
                                                                                                                  \
private:                                                                                                          \
    Engine::InputActionMap* m_##Map = nullptr;                                                                    \
    InputActionsCallbackList<I##Map##Actions> m_##Map##ActionsCallbackInterfaces;                                 \
    LIST(QV_INPUT_WRAPPER_ACTION_FIELD)

#define QV_INPUT_WRAPPER_RESOLVE_MAP(Map, LIST) \
    m_##Map = FindMap(#Map);                    \
    LIST(QV_INPUT_WRAPPER_RESOLVE_ACTION)

#define QV_INPUT_WRAPPER_SCHEME(Property, Name)                                                    \
public:                                                                                            \
    const Engine::InputControlScheme& Property##Scheme() const { return Scheme(m_##Property##SchemeIndex, Name); } \
                                                                                                   \
private:                                                                                           \
    mutable int m_##Property##SchemeIndex = -1;
