/*
 * Turns a graph document into the variables, states, actions, transitions and global events of a
 * machine, reporting faults and carrying on with the rest. Build empties the machine and puts a
 * reference resolver and a variable resolver in scope for the length of the call. It then reads
 * the variables, creates the states without content and fills them in a second pass, because a
 * transition may name a state listed later. m_states ties the two passes together by entry index,
 * and FindState turns state names into pointers. Actions come from the type registry, and their
 * fields are set through reflection.
 */
#include "QvTools/Fsm/Core/Graph/FsmGraphBuilder.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

#include "Engine/Core/ReflectionInfo.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/ObjectFileResolver.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/FsmEvent.h"
#include "QvTools/Fsm/Core/FsmState.h"
#include "QvTools/Fsm/Core/FsmStateAction.h"
#include "QvTools/Fsm/Core/FsmTransition.h"
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"
#include "QvTools/Fsm/Core/Variables/VariableResolver.h"

namespace QvTool::Fsm {

using nlohmann::json;
using Key = Engine::ObjectFileErrors;

namespace {

constexpr std::string_view ActionNamespace = "QvTool.Fsm.Actions.";

/// Without a host, object paths cannot be followed: check their form, and load assets for real.
class HostlessResolver final : public Engine::ReferenceResolver {
public:
    // A path reference never resolves here: even a well-formed one returns null, with a text that
    // ends in UncheckedMark and so differs from the texts for a bad form. A value with an "asset"
    // key goes to m_assets before "ref" is looked at.
    Engine::Object* Resolve(const json& value, const Engine::TypeInfo& wanted, std::string& error) override {
        if (value.is_object() && value.contains("asset")) return m_assets.Resolve(value, wanted, error);
        // In these returns the comma operator first assigns the message and then yields nullptr as
        // the result.
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
            return error = "expected {\"ref\": \"<path>\"(, \"component\": \"<type>\")} or {\"asset\": \"<path>\"}", nullptr;
        for (auto it = value.begin(); it != value.end(); ++it)
            if (it.key() != "ref" && it.key() != "component") return error = "unknown key '" + it.key() + "' in a reference", nullptr;
        // A component that is not a string counts as unknown; dump() can print any JSON value for
        // the message.
        if (auto component = value.find("component"); component != value.end()) {
            const Engine::TypeInfo* type = component->is_string() ? Engine::TypeRegistry::Find(component->get<std::string>()) : nullptr;
            if (!type) return error = "unknown component type " + component->dump(), nullptr;
        }
        return error = "reference" + FsmGraphErrors::UncheckedMark(), nullptr;
    }
    json Write(const Engine::Object& target) override { return m_assets.Write(target); }

private:
    Engine::ObjectFileResolver m_assets{{}, false};
};

/// Paths below the host's object; a path that starts with '/' names an object of the host's scene
/// from its root ("/Board/Cell").
class HostResolver final : public Engine::ReferenceResolver {
public:
    explicit HostResolver(Engine::SceneObject& host) : m_tree({&host}, false), m_scene(host.scene().GetRootGameObjects(), true) {}

    Engine::Object* Resolve(const json& value, const Engine::TypeInfo& wanted, std::string& error) override {
        if (value.is_object() && value.contains("ref") && value["ref"].is_string()) {
            const std::string path = value["ref"].get<std::string>();
            if (path.starts_with('/')) {
                // The value is const, so a copy takes the shortened path and carries the other
                // keys along: "/Board/Cell" is looked up as "Board/Cell" from the scene's roots.
                json inScene = value;
                inScene["ref"] = path.substr(1);
                return m_scene.Resolve(inScene, wanted, error);
            }
        }
        return m_tree.Resolve(value, wanted, error);
    }
    json Write(const Engine::Object& target) override { return m_tree.Write(target); }

private:
    Engine::ObjectFileResolver m_tree;
    Engine::ObjectFileResolver m_scene;
};

/// Finds {"var": name} among the variables this build made.
class BuiltVariables final : public VariableResolver {
public:
    explicit BuiltVariables(const Fsm& fsm) : m_fsm(fsm) {}
    // The machine is asked at the time of the call, so variables added after this object was made
    // are found too. Build relies on that, as it creates the object before reading any variable.
    FsmVariable* Find(std::string_view name) const override { return m_fsm.GetVariable(name); }

private:
    const Fsm& m_fsm;
};

/// Reports every key of `in` outside `known`.
void CheckKeys(FsmGraphErrors& errors, const json& in, const std::string& at, std::initializer_list<std::string_view> known) {
    // `in` must be an object, because key() throws on iterators of other JSON kinds. The callers
    // test that first.
    for (auto it = in.begin(); it != in.end(); ++it) {
        bool listed = false;
        for (std::string_view key : known) listed = listed || key == it.key();
        if (!listed) errors.Report(Key::Key(at, it.key()), "unknown key");
    }
}

/// Reads an optional boolean member into `out`.
void ReadBool(FsmGraphErrors& errors, const json& in, const std::string& at, const char* key, bool& out) {
    auto it = in.find(key);
    // When the key is absent or its value is not a boolean, `out` keeps the value it had.
    if (it == in.end()) return;
    if (!it->is_boolean()) return errors.Report(Key::Key(at, key), Engine::FieldJson::Expected("true or false", *it));
    out = it->get<bool>();
}

/// The array member `key`; nullptr when it is absent, or after an error line when it is not an array.
const json* ArrayMember(FsmGraphErrors& errors, const json& in, const std::string& at, const char* key) {
    auto it = in.find(key);
    if (it == in.end()) return nullptr;
    if (!it->is_array()) {
        errors.Report(Key::Key(at, key), Engine::FieldJson::Expected("an array", *it));
        return nullptr;
    }
    // The pointer leads into the caller's document and is valid only while that stays alive and
    // unchanged.
    return &*it;
}

/// The action type a class name gives: a full name, or a short one under QvTool.Fsm.Actions.
const Engine::TypeInfo* FindActionType(const std::string& name) {
    // The exact name is tried first and wins over the prefixed one: "Foo" is looked up as "Foo",
    // then as "QvTool.Fsm.Actions.Foo".
    if (const Engine::TypeInfo* type = Engine::TypeRegistry::Find(name)) return type;
    return Engine::TypeRegistry::Find(std::string(ActionNamespace) + name);
}

}  // namespace

void FsmGraphBuilder::Build(const json& document, Fsm& fsm) {
    m_fsm = &fsm;
    // Clearing comes before the document is checked, so a document that is not an object leaves an
    // emptied machine, and m_states keeps no pointers from an earlier build.
    m_states.clear();
    fsm.Clear();
    m_errors.SetContext("", "");
    if (!document.is_object()) return m_errors.Report("/", Engine::FieldJson::Expected("an object", document));
    CheckKeys(m_errors, document, "", {"isRealTime", "isIntervalFrame", "startState", "variables", "globalEvents", "states"});

    // The resolvers are locals declared before the scopes that refer to them. Destruction runs in
    // reverse order, so each scope ends while its resolver still exists.
    std::optional<HostResolver> hosted;
    if (m_host) hosted.emplace(*m_host);
    HostlessResolver hostless;
    // The cast gives both branches the common base type; the two resolver classes are siblings,
    // and the conditional operator cannot find their base by itself.
    Engine::ObjectFileResolver::Scope references(hosted ? static_cast<Engine::ReferenceResolver&>(*hosted) : hostless);
    BuiltVariables variables(fsm);
    VariableResolver::Scope locals(variables);

    ReadBool(m_errors, document, "", "isRealTime", fsm.isRealTime);
    ReadBool(m_errors, document, "", "isIntervalFrame", fsm.isIntervalFrame);
    // Variables come before the states because action fields, read later, may bind them by name.
    if (const json* list = ArrayMember(m_errors, document, "", "variables")) ReadVariables(*list, fsm);
    const json* states = ArrayMember(m_errors, document, "", "states");
    if (states) CreateStates(*states, fsm);
    // This has to wait until the states exist. A null startState assigns null, while a wrong name
    // is reported and leaves the field alone.
    if (auto it = document.find("startState"); it != document.end()) {
        FsmState* start = nullptr;
        if (FindState(*it, "/startState", start)) fsm.startState = start;
    }
    // m_states has one slot per entry, so index i pairs an entry with its state. A rejected entry
    // has a null slot and is skipped; the actions of a second state "A" are therefore not merged
    // into the first.
    if (states)
        for (std::size_t i = 0; i < states->size(); ++i)
            if (m_states[i]) FillState((*states)[i], Key::Index("/states", i), *m_states[i]);
    // FillState leaves the last state's name in the error context, and errors in global events
    // must not carry it.
    m_errors.SetContext("", "");
    if (const json* list = ArrayMember(m_errors, document, "", "globalEvents")) ReadGlobalEvents(*list, fsm);
}

void FsmGraphBuilder::ReadVariables(const json& list, Fsm& fsm) {
    // All variables exist before any value is read, so a value may bind another variable.
    std::vector<std::pair<FsmVariable*, std::size_t>> withValues;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = Key::Index("/variables", i);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || !entry.contains("type") || !entry["type"].is_string()) {
            m_errors.Report(at, "expected {\"name\": \"<name>\", \"type\": \"<type>\"(, \"value\": ...)}");
            continue;
        }
        CheckKeys(m_errors, entry, at, {"name", "type", "value"});
        const std::string name = entry["name"].get<std::string>();
        const std::string type = entry["type"].get<std::string>();
        // The first variable of a name stays; a later one is dropped together with its value.
        if (fsm.GetVariable(name)) {
            m_errors.Report(Key::Key(at, "name"), "variable '" + name + "' is listed twice");
            continue;
        }
        std::unique_ptr<FsmVariable> variable = FsmVariableTypes::Create(type);
        if (!variable) {
            m_errors.Report(Key::Key(at, "type"), "unknown variable type '" + type + "'");
            continue;
        }
        variable->name = name;
        // The machine takes ownership here, and the address is used again after more variables
        // were added, so AddVariable must not move the existing ones.
        FsmVariable& added = fsm.AddVariable(std::move(variable));
        // The entry's own index is stored because skipped entries and entries without a value
        // leave gaps: if only entry 2 has a value, withValues[0] holds index 2.
        if (entry.contains("value")) withValues.emplace_back(&added, i);
    }
    for (const auto& [variable, index] : withValues) {
        std::string error;
        // A bad value is reported but the variable stays in the machine, so names bound to it
        // still resolve. FsmGlobalVariables::FromJson instead drops such an entry.
        if (!variable->ValueFromJson(list[index]["value"], error))
            m_errors.ReportField(Key::Key(Key::Index("/variables", index), "value"), error);
    }
}

void FsmGraphBuilder::CreateStates(const json& list, Fsm& fsm) {
    m_states.assign(list.size(), nullptr);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = Key::Index("/states", i);
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() || entry["name"].get<std::string>().empty()) {
            m_errors.Report(at, "expected {\"name\": \"<state>\", ...}");
            continue;
        }
        const std::string name = entry["name"].get<std::string>();
        if (fsm.HasState(name)) {
            m_errors.Report(Key::Key(at, "name"), "state '" + name + "' is listed twice");
            continue;
        }
        // These pointers are used by the second pass and stored in transitions, so they must stay
        // valid while further states are added.
        m_states[i] = &fsm.AddState(name);
    }
}

void FsmGraphBuilder::FillState(const json& in, const std::string& at, FsmState& state) {
    m_errors.SetContext(state.name, "");
    CheckKeys(m_errors, in, at, {"name", "isSequence", "actions", "transitions"});
    ReadBool(m_errors, in, at, "isSequence", state.isSequence);
    if (const json* actions = ArrayMember(m_errors, in, at, "actions"))
        for (std::size_t i = 0; i < actions->size(); ++i) ReadAction((*actions)[i], Key::Index(Key::Key(at, "actions"), i), state);
    // ReadAction leaves its class name in the error context; without this reset, transition errors
    // would name the last action.
    m_errors.SetContext(state.name, "");
    if (const json* transitions = ArrayMember(m_errors, in, at, "transitions")) ReadTransitions(*transitions, Key::Key(at, "transitions"), state);
}

void FsmGraphBuilder::ReadAction(const json& in, const std::string& at, FsmState& state) {
    if (!in.is_object() || !in.contains("class") || !in["class"].is_string()) {
        // The context may still name the previous action of this state, which has nothing to do
        // with this entry.
        m_errors.SetContext(state.name, "");
        return m_errors.Report(at, "expected {\"class\": \"<action class>\", ...}");
    }
    const std::string className = in["class"].get<std::string>();
    m_errors.SetContext(state.name, className);
    const Engine::TypeInfo* type = FindActionType(className);
    // An unknown name gives a null type, so it is tested before IsSubclassOf is called; the same
    // pointer then picks which of the two messages applies.
    if (!type || !type->IsSubclassOf(FsmStateAction::StaticType()))
        return m_errors.Report(Key::Key(at, "class"), type ? "'" + className + "' is not an action class" : "unknown action class '" + className + "'");
    if (!type->create) return m_errors.Report(Key::Key(at, "class"), "action class '" + className + "' cannot be created");
    // The subclass test above is what permits this unchecked cast.
    std::unique_ptr<FsmStateAction> action(static_cast<FsmStateAction*>(type->create()));
    const Engine::ReflectionInfo& reflection = Engine::ReflectionOf(*type);
    Engine::Object* owner = action.get();
    bool read = true;
    for (auto it = in.begin(); it != in.end(); ++it) {
        if (it.key() == "class") continue;
        const Engine::FieldInfo* field = reflection.FindField(it.key());
        if (!field) {
            m_errors.Report(Key::Key(at, it.key()), "unknown field");
            read = false;
            continue;
        }
        std::string error;
        // The call takes no resolver, so references and variable names in the value depend on the
        // scopes Build holds open. After a failure the remaining fields are still read.
        if (!field->fromJson(owner, it.value(), error)) {
            m_errors.ReportField(Key::Key(at, it.key()), error);
            read = false;
        }
    }
    if (checkActions && read)
        if (const std::string error = action->ErrorCheck(); !error.empty()) m_errors.Report(at, error);
    // Actions are appended in document order, including those with field errors.
    state.actions.push_back(std::move(action));
}

void FsmGraphBuilder::ReadTransitions(const json& list, const std::string& at, FsmState& state) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string here = Key::Index(at, i);
        if (!entry.is_object() || !entry.contains("event")) {
            m_errors.Report(here, "expected {\"event\": ..., \"toState\": \"<state>\"}");
            continue;
        }
        CheckKeys(m_errors, entry, here, {"event", "toState"});
        // A new transition for each entry means toState starts as null and nothing carries over
        // from the entry before.
        FsmTransition transition;
        std::string error;
        if (!Engine::FieldTraits<FsmEvent>::FromJson(transition.fsmEvent, entry["event"], error)) {
            m_errors.ReportField(Key::Key(here, "event"), error);
            continue;
        }
        // An absent or null toState keeps the transition with no target. A name that finds no
        // state drops it, and FindState has already reported why.
        if (auto to = entry.find("toState"); to != entry.end() && !FindState(*to, Key::Key(here, "toState"), transition.toState)) continue;
        // Earlier entries are already in the state, so the first transition on an event wins. The
        // test comes before the move because the message still needs the event.
        if (!state.CanAddTransition(transition)) {
            m_errors.Report(Key::Key(here, "event"), "a transition on " + transition.fsmEvent.ToString() + " is listed twice");
            continue;
        }
        state.AddTransition(std::move(transition));
    }
}

void FsmGraphBuilder::ReadGlobalEvents(const json& list, Fsm& fsm) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        const std::string at = Key::Index("/globalEvents", i);
        if (!entry.is_object() || !entry.contains("eventName") || !entry["eventName"].is_string()) {
            m_errors.Report(at, "expected {\"eventName\": \"<event>\", \"toState\": \"<state>\"}");
            continue;
        }
        CheckKeys(m_errors, entry, at, {"eventName", "toState"});
        Fsm::GlobalEvent globalEvent;
        globalEvent.eventName = entry["eventName"].get<std::string>();
        // The same rule as for transitions: no target is allowed, a wrong target drops the entry.
        if (auto to = entry.find("toState"); to != entry.end() && !FindState(*to, Key::Key(at, "toState"), globalEvent.toState)) continue;
        // This only fills the machine's own list; nothing in the builder logs the machine in with
        // FsmGlobalEvents.
        fsm.globalEvents.push_back(std::move(globalEvent));
    }
}

bool FsmGraphBuilder::FindState(const json& name, const std::string& at, FsmState*& found) const {
    found = nullptr;
    // Null succeeds with `found` left null, so callers must go by the return value to tell "no
    // state wanted" from "no such state".
    if (name.is_null()) return true;
    if (!name.is_string()) {
        m_errors.Report(at, Engine::FieldJson::Expected("a state name or null", name));
        return false;
    }
    // Needs m_fsm, which Build sets, and the states from CreateStates. With states A and B, "B"
    // returns true, while "C" reports "no state 'C'" and returns false.
    found = m_fsm->GetState(name.get<std::string>());
    if (!found) m_errors.Report(at, "no state '" + name.get<std::string>() + "'");
    return found != nullptr;
}

}  // namespace QvTool::Fsm
