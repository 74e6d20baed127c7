/*
 * Builds an InputActionAsset from JSON text, logging what is wrong and carrying on with the rest.
 * Read parses the text, settles the asset's name and hands the tree to a Reader, which walks down
 * from the asset to its maps, then their actions and bindings, and last the control schemes. The
 * JSON path is passed down with the calls so that an error line can say where the fault lies. A
 * map's actions must be read before its bindings, because a binding is checked against the actions
 * already added.
 */
#include "Engine/Input/InputActionAssetReader.h"

#include <atomic>
#include <initializer_list>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Engine/Core/Debug.h"
#include "Engine/Input/InputActionAsset.h"
#include "Engine/Input/InputComposite.h"
#include "Engine/Input/InputInteraction.h"
#include "Engine/Input/InputProcessor.h"

namespace Engine {

namespace {

using nlohmann::json;

// One counter serves the whole process, so ids made for different assets differ as well. The
// atomic add keeps two calls from getting the same number.
std::atomic<unsigned long> nextId{1};

std::string MakeId() { return "id-" + std::to_string(nextId.fetch_add(1)); }

// Keeps no state but the label for error lines; results go into the asset, map or string passed by
// reference. A faulty entry ends its own method early and leaves the caller's loop running, which
// is how the rest still loads.
class Reader {
public:
    explicit Reader(std::string label) : m_label(std::move(label)) {}

    // An empty `where` stands for the root of the text, so the message then carries no path.
    void Fail(const std::string& where, const std::string& what) const {
        Debug::LogError("InputActionAsset \"" + m_label + "\": " + (where.empty() ? what : where + ": " + what));
    }

    /// Logs every key of `in` outside `known`.
    void CheckFields(const json& in, const std::string& where, std::initializer_list<std::string_view> known) const {
        // `in` must be an object, because key() throws for other JSON types. The callers check
        // that before they get here.
        for (auto it = in.begin(); it != in.end(); ++it) {
            bool found = false;
            for (std::string_view k : known) found = found || it.key() == k;
            if (!found) Fail(where, "unknown field \"" + it.key() + "\"");
        }
    }

    // When the key is missing or has the wrong type, `out` keeps what the caller put there, so
    // that value is the default. The contains test has to come first: operator[] on a const json
    // must not be given a missing key.
    void Text(const json& in, const std::string& where, const char* key, std::string& out) const {
        if (!in.contains(key)) return;
        if (!in[key].is_string()) return Fail(where + "." + key, "expected a text");
        out = in[key].get<std::string>();
    }

    // Keeps the default in `out` as Text does. There is no conversion: 1 or "true" gives an error
    // line.
    void Flag(const json& in, const std::string& where, const char* key, bool& out) const {
        if (!in.contains(key)) return;
        if (!in[key].is_boolean()) return Fail(where + "." + key, "expected true or false");
        out = in[key].get<bool>();
    }

    /// `in[key]` when it is an array of objects; null (after an error line when present) otherwise.
    const json* List(const json& in, const std::string& where, const char* key) const {
        // A missing list is no fault. Only the list itself is checked here; the callers check that
        // its elements are objects. The pointer leads into the parsed tree and is good for as long
        // as that tree lives.
        if (!in.contains(key)) return nullptr;
        const json& list = in[key];
        if (!list.is_array()) return Fail(where.empty() ? key : where + "." + key, "expected a list"), nullptr;
        return &list;
    }

    /// An interactions or processors text that does not read is reported and dropped.
    void CheckInteractions(std::string& text, const std::string& where) const {
        std::string error;
        auto entries = InputNameAndParameters::ParseList(text, error);
        // The first entry that makes no interaction ends the loop, so one error line is logged per
        // text.
        if (entries)
            for (const InputNameAndParameters& entry : *entries)
                if (!InputInteraction::Create(entry, error)) break;
        // One bad entry clears the whole text, including entries that did read. The text is
        // changed in place, so the action or binding is left with no interactions.
        if (!error.empty()) Fail(where + ".interactions", error), text.clear();
    }

    void CheckProcessors(std::string& text, const std::string& where) const {
        std::string error;
        if (!InputProcessor::CreateList(text, error)) Fail(where + ".processors", error), text.clear();
    }

    void ReadAction(const json& in, const std::string& where, InputActionMap& map) const {
        if (!in.is_object()) return Fail(where, "expected an object");
        CheckFields(in, where, {"name", "id", "type", "expectedControlType", "interactions", "processors", "initialStateCheck"});
        std::string name;
        Text(in, where, "name", name);
        if (name.empty()) return Fail(where, "an action needs a name");
        // The lookup ignores case and also matches ids, so "move" after "Move" is refused. The
        // first action stays and the second is left out whole.
        if (map.FindAction(name)) return Fail(where, "a second action \"" + name + "\"");
        std::string typeName;
        Text(in, where, "type", typeName);
        InputActionType type = InputActionType::Value;
        if (!typeName.empty()) {
            if (auto known = EnumFromName<InputActionType>(typeName)) type = *known;
            else Fail(where + ".type", "unknown action type \"" + typeName + "\"");
        }
        // From here on the action belongs to the map. Later faults in its fields cost only the
        // field, not the action.
        InputAction& action = map.AddAction(name, type);
        Text(in, where, "id", action.id);
        if (action.id.empty()) action.id = MakeId();
        Text(in, where, "expectedControlType", action.expectedControlType);
        Text(in, where, "interactions", action.interactions);
        Text(in, where, "processors", action.processors);
        CheckInteractions(action.interactions, where);
        CheckProcessors(action.processors, where);
        // The default depends on the type and must be set before Flag, which overwrites it when
        // the field is present. A Button without the field gets false; an action with an unknown
        // type reads as Value and gets true.
        action.initialStateCheck = type == InputActionType::Value;
        Flag(in, where, "initialStateCheck", action.initialStateCheck);
    }

    // Parts belong to the nearest composite before them, so the order of the list carries meaning
    // and the loop remembers the last composite seen.
    void ReadBindings(const json& list, const std::string& mapWhere, InputActionMap& map) const {
        // The composite the following parts belong to; empty when there is none or it was left out.
        std::optional<InputComposite> composite;
        // Tells a part with no composite before it, which is an error, from a part whose composite
        // was left out, which was reported already.
        bool inComposite = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string where = mapWhere + ".bindings[" + std::to_string(i) + "]";
            const json& in = list[i];
            if (!in.is_object()) {
                Fail(where, "expected an object");
                continue;
            }
            CheckFields(in, where, {"name", "id", "path", "interactions", "processors", "groups", "action",
                                    "isComposite", "isPartOfComposite"});
            InputBinding binding;
            Text(in, where, "name", binding.name);
            Text(in, where, "id", binding.id);
            Text(in, where, "path", binding.path);
            Text(in, where, "interactions", binding.interactions);
            Text(in, where, "processors", binding.processors);
            Text(in, where, "groups", binding.groups);
            Text(in, where, "action", binding.action);
            Flag(in, where, "isComposite", binding.isComposite);
            Flag(in, where, "isPartOfComposite", binding.isPartOfComposite);
            if (binding.id.empty()) binding.id = MakeId();
            if (binding.isPartOfComposite) {
                if (!inComposite) {
                    Fail(where, "a part without a composite before it");
                    continue;
                }
                // The composite was refused with its own error line, so its parts are dropped
                // without more. If bindings[3] is a composite with an unknown action and 4 to 7
                // are its parts, one line is logged, not five.
                if (!composite) continue;
                if (composite->PartIndex(binding.name) < 0) {
                    Fail(where + ".name", "unknown composite part \"" + binding.name + "\"");
                    continue;
                }
            } else {
                // Both must be set before the checks below can leave the loop body. Otherwise the
                // parts after a refused composite would attach to an earlier one.
                inComposite = binding.isComposite;
                composite.reset();
                // Only whole bindings and composites need an action; a part's `action` field is
                // not checked, as the part goes with its composite.
                if (!map.FindAction(binding.action)) {
                    Fail(where + ".action", "unknown action \"" + binding.action + "\"");
                    continue;
                }
                if (binding.isComposite) {
                    std::string error;
                    auto entry = InputNameAndParameters::Parse(binding.path, error);
                    // The composite is created here to test the path and to check part names with
                    // PartIndex. The map stores just the binding.
                    if (entry) composite = InputComposite::Create(*entry, error);
                    if (!composite) {
                        Fail(where + ".path", error);
                        continue;
                    }
                }
            }
            CheckInteractions(binding.interactions, where);
            CheckProcessors(binding.processors, where);
            // A binding that was left out takes no place in the map, so the index here can be
            // lower than the `i` shown in error lines.
            map.AddBinding(std::move(binding));
        }
    }

    void ReadMap(const json& in, const std::string& where, InputActionAsset& asset) const {
        if (!in.is_object()) return Fail(where, "expected an object");
        CheckFields(in, where, {"name", "id", "actions", "bindings"});
        std::string name;
        Text(in, where, "name", name);
        if (name.empty()) return Fail(where, "a map needs a name");
        // Ignores case and matches ids as well. The second map is skipped whole; its contents are
        // not merged into the first.
        if (asset.FindActionMap(name)) return Fail(where, "a second map \"" + name + "\"");
        InputActionMap& map = asset.AddActionMap(name);
        Text(in, where, "id", map.id);
        if (map.id.empty()) map.id = MakeId();
        // Actions go first whatever their order in the text, because ReadBindings looks each
        // binding's action up in the map.
        if (const json* actions = List(in, where, "actions"))
            for (std::size_t i = 0; i < actions->size(); ++i)
                ReadAction((*actions)[i], where + ".actions[" + std::to_string(i) + "]", map);
        if (const json* bindings = List(in, where, "bindings")) ReadBindings(*bindings, where, map);
    }

    // Faulty fields and device entries are reported one by one, and the scheme is still added with
    // what could be read. No name is required here.
    void ReadScheme(const json& in, const std::string& where, InputActionAsset& asset) const {
        if (!in.is_object()) return Fail(where, "expected an object");
        CheckFields(in, where, {"name", "bindingGroup", "devices"});
        InputControlScheme scheme;
        Text(in, where, "name", scheme.name);
        Text(in, where, "bindingGroup", scheme.bindingGroup);
        if (const json* devices = List(in, where, "devices")) {
            for (std::size_t i = 0; i < devices->size(); ++i) {
                const std::string at = where + ".devices[" + std::to_string(i) + "]";
                const json& device = (*devices)[i];
                if (!device.is_object()) {
                    Fail(at, "expected an object");
                    continue;
                }
                CheckFields(device, at, {"devicePath", "isOptional", "isOR"});
                InputControlScheme::DeviceRequirement requirement;
                Text(device, at, "devicePath", requirement.devicePath);
                Flag(device, at, "isOptional", requirement.isOptional);
                Flag(device, at, "isOR", requirement.isOR);
                scheme.devices.push_back(std::move(requirement));
            }
        }
        asset.AddControlScheme(std::move(scheme));
    }

    // Expects an object, which Read has made sure of. The asset's own name is known as a field
    // here but was already taken by Read.
    void ReadAsset(const json& in, InputActionAsset& asset) const {
        CheckFields(in, "", {"name", "maps", "controlSchemes"});
        if (const json* maps = List(in, "", "maps"))
            for (std::size_t i = 0; i < maps->size(); ++i) ReadMap((*maps)[i], "maps[" + std::to_string(i) + "]", asset);
        if (const json* schemes = List(in, "", "controlSchemes"))
            for (std::size_t i = 0; i < schemes->size(); ++i)
                ReadScheme((*schemes)[i], "controlSchemes[" + std::to_string(i) + "]", asset);
    }

private:
    std::string m_label;
};

}  // namespace

std::unique_ptr<InputActionAsset> InputActionAssetReader::Read(const std::string& text, const std::string& source) {
    // The last argument turns exceptions off: a text that is not JSON gives a discarded value,
    // which is tested below.
    json in = json::parse(text, nullptr, false);
    std::string name;
    if (in.is_object() && in.contains("name") && in["name"].is_string()) name = in["name"].get<std::string>();
    // The name is settled before the Reader is made, since the Reader uses it as the label of its
    // error lines. A discarded value is not an object, so it falls back to `source`.
    auto asset = std::make_unique<InputActionAsset>(name.empty() ? source : name);
    Reader reader(asset->name.empty() ? "<unnamed>" : asset->name);
    if (in.is_discarded()) {
        reader.Fail("", "not valid JSON");
        return asset;
    }
    if (!in.is_object()) {
        reader.Fail("", "expected an object");
        return asset;
    }
    // Reported only now because there was no Reader yet when the name was looked at.
    if (in.contains("name") && !in["name"].is_string()) reader.Fail("name", "expected a text");
    reader.ReadAsset(in, *asset);
    return asset;
}

}  // namespace Engine
