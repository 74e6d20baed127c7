/*
 * Turns clip and controller JSON files into assets, through two loaders that Install registers
 * with Resources by file suffix. Both get their root object from ReadObject and return null
 * without one; damage further down is mostly logged with its JSON path and costs only the entry it
 * is in. The entry readers report failure as false plus an error text, from which ReadList builds
 * the logged path. Loading is nested: a controller loads the clips its states name, and a clip its
 * sprites and event objects, again through Resources.
 */
#include "Engine/Animation/AnimationLoaders.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"

namespace Engine {

namespace {

using nlohmann::json;

// An empty where means the file as a whole. Returning void lets a void function write "return
// Fail(...)" and others add their result after a comma.
void Fail(const std::filesystem::path& file, const std::string& where, const std::string& what) {
    Debug::LogError(Resources::Label(file) + ": " + (where.empty() ? what : where + ": " + what));
}

std::string At(const std::string& list, std::size_t index) { return list + "[" + std::to_string(index) + "]"; }

/// The file's JSON object; nullptr after logging why.
std::unique_ptr<json> ReadObject(const std::filesystem::path& file) {
    std::ifstream stream(file);
    // The last argument turns parse exceptions off: bad text, or the empty input of a file that
    // did not open, comes back as a discarded value.
    auto in = std::make_unique<json>(json::parse(stream, nullptr, false));
    if (in->is_discarded()) return Fail(file, "", "not valid JSON"), nullptr;
    if (!in->is_object()) return Fail(file, "", "expected an object"), nullptr;
    return in;
}

struct PropertyName {
    const char* name;
    ClipProperty property;
};

// Clip files use these names, not the enumerator names. ReadCurve looks properties up only here,
// so a new ClipProperty cannot be loaded until it has a row.
constexpr PropertyName kProperties[] = {
    {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY}, {"position.z", ClipProperty::PositionZ},
    {"rotation.x", ClipProperty::RotationX}, {"rotation.y", ClipProperty::RotationY}, {"rotation.z", ClipProperty::RotationZ},
    {"scale.x", ClipProperty::ScaleX},       {"scale.y", ClipProperty::ScaleY},       {"scale.z", ClipProperty::ScaleZ},
    {"color.r", ClipProperty::ColorR},       {"color.g", ClipProperty::ColorG},       {"color.b", ClipProperty::ColorB},
    {"color.a", ClipProperty::ColorA},       {"alpha", ClipProperty::CanvasGroupAlpha}, {"active", ClipProperty::Active},
};

/// `in[key]` as a T when present; false with `error` set when it is of another kind.
template <class T>
bool Optional(const json& in, const char* key, T& out, std::string& error) {
    // An absent key counts as success and leaves out alone, so callers put the default there
    // first.
    if (!in.contains(key)) return true;
    const json& v = in[key];
    bool fits = false;
    // bool is itself an integral type and must be tested first, or JSON true would be refused. The
    // last case takes whole numbers too, so a float member may be written as 2.
    if constexpr (std::is_same_v<T, bool>) fits = v.is_boolean();
    else if constexpr (std::is_same_v<T, std::string>) fits = v.is_string();
    else if constexpr (std::is_integral_v<T>) fits = v.is_number_integer();
    else fits = v.is_number();
    if (!fits) return error = std::string(key) + ": wrong kind of value", false;
    out = v.get<T>();
    return true;
}

bool ReadPath(const json& in, std::string& path, std::string& error) {
    if (!Optional(in, "path", path, error)) return false;
    return true;
}

bool ReadCurve(const json& in, ClipCurveBinding& binding, std::string& error) {
    if (!in.is_object()) return error = "expected an object", false;
    if (!ReadPath(in, binding.path, error)) return false;
    if (!in.contains("property") || !in["property"].is_string()) return error = "property: a property name", false;
    const std::string name = in["property"].get<std::string>();
    auto found = std::find_if(std::begin(kProperties), std::end(kProperties), [&](const PropertyName& p) { return name == p.name; });
    if (found == std::end(kProperties)) return error = "property: unknown property '" + name + "'", false;
    binding.property = found->property;
    if (!in.contains("keys")) return error = "keys: missing", false;
    std::string why;
    // The whole binding is passed on because keys and wrap modes sit beside path and property in
    // one object. A leading dot is cut since ReadList adds its own: ".keys[2]" ends up as
    // "curves[0].keys[2]".
    if (!AnimationCurve::FromJson(binding.curve, in, why)) return error = why.substr(why.front() == '.' ? 1 : 0), false;
    return true;
}

// One bad key, or a sprite that does not load, rejects the whole binding, not just that key. A key
// without a time is at 0.
bool ReadSprites(const json& in, ClipSpriteBinding& binding, std::string& error) {
    if (!in.is_object()) return error = "expected an object", false;
    if (!ReadPath(in, binding.path, error)) return false;
    if (!in.contains("keys") || !in["keys"].is_array()) return error = "keys: an array of {\"time\", \"sprite\"}", false;
    for (std::size_t i = 0; i < in["keys"].size(); ++i) {
        const json& key = in["keys"][i];
        SpriteKey read;
        if (!key.is_object() || !key.contains("sprite") || !key["sprite"].is_string())
            return error = At("keys", i) + ": expected {\"time\", \"sprite\": \"<resource>\"}", false;
        if (!Optional(key, "time", read.time, error)) return error = At("keys", i) + "." + error, false;
        const std::string sprite = key["sprite"].get<std::string>();
        read.sprite = Ref<Sprite>(Resources::Load<Sprite>(sprite));
        if (!read.sprite) return error = At("keys", i) + ".sprite: cannot load '" + sprite + "'", false;
        binding.keys.push_back(read);
    }
    // LastTime reads only the last key and so relies on this order; keys at the same time stay as
    // listed.
    std::stable_sort(binding.keys.begin(), binding.keys.end(), [](const SpriteKey& a, const SpriteKey& b) { return a.time < b.time; });
    return true;
}

bool ReadEvent(const json& in, AnimationEvent& event, std::string& error) {
    if (!in.is_object()) return error = "expected an object", false;
    if (!in.contains("functionName") || !in["functionName"].is_string()) return error = "functionName: a method name", false;
    event.functionName = in["functionName"].get<std::string>();
    // The chain stops at the first misfit, so error names that one. Absent members keep the
    // defaults of AnimationEvent.
    if (!Optional(in, "time", event.time, error) || !Optional(in, "floatParameter", event.floatParameter, error) ||
        !Optional(in, "intParameter", event.intParameter, error) || !Optional(in, "stringParameter", event.stringParameter, error))
        return false;
    std::string object;
    if (!Optional(in, "objectReferenceParameter", object, error)) return false;
    // A missing or empty path means no object; only a path that is given and fails to load rejects
    // the event.
    if (!object.empty()) {
        event.objectReferenceParameter = Ref<Object>(Resources::Load(object));
        if (!event.objectReferenceParameter) return error = "objectReferenceParameter: cannot load '" + object + "'", false;
    }
    return true;
}

/// Reads the array `in[key]` entry by entry; a bad entry is logged and left out.
template <class T, class Read>
void ReadList(const std::filesystem::path& file, const json& in, const char* key, std::vector<T>& out, Read read) {
    if (!in.contains(key)) return;
    if (!in[key].is_array()) return Fail(file, key, "expected an array");
    for (std::size_t i = 0; i < in[key].size(); ++i) {
        // A new item per entry, so what a failed read had already filled in is discarded.
        T item;
        std::string error;
        // A text starting with "expected" is about the entry itself and is logged as "curves[2]:
        // expected an object". Other texts start with a member name and are joined with a dot, as
        // in "curves[2].keys: missing". New readers must keep to one of the two shapes.
        if (read(in[key][i], item, error)) out.push_back(std::move(item));
        else if (error.rfind("expected", 0) == 0) Fail(file, At(key, i), error);
        else Debug::LogError(Resources::Label(file) + ": " + At(key, i) + "." + error);
    }
}

// Starts at 0, so a clip without keys and events has length 0 and negative times do not count.
float LastTime(const AnimationClip& clip) {
    float last = 0.0f;
    for (const ClipCurveBinding& c : clip.curves) last = std::max(last, c.curve.lastKeyTime());
    for (const ClipSpriteBinding& s : clip.sprites)
        if (!s.keys.empty()) last = std::max(last, s.keys.back().time);
    for (const AnimationEvent& e : clip.events) last = std::max(last, e.time);
    return last;
}

// Logs problems and returns nothing: the layer keeps what was read up to then, and LoadController
// adds it either way.
void ReadLayer(const std::filesystem::path& file, const json& in, std::size_t index, AnimatorControllerLayer& layer) {
    const std::string where = At("layers", index);
    if (!in.is_object()) return Fail(file, where, "expected an object");
    layer.name = "Base Layer";
    std::string error;
    // error reads "name: wrong kind of value"; the part before the colon is the member's name for
    // the path.
    if (!Optional(in, "name", layer.name, error)) return Fail(file, where + "." + error.substr(0, error.find(':')), "expected a string");
    if (in.contains("states") && !in["states"].is_array()) Fail(file, where + ".states", "expected an array");
    else if (in.contains("states")) {
        for (std::size_t i = 0; i < in["states"].size(); ++i) {
            const json& s = in["states"][i];
            const std::string at = where + "." + At("states", i);
            AnimatorState state;
            if (!s.is_object() || !s.contains("name") || !s["name"].is_string() || s["name"].get<std::string>().empty()) {
                Fail(file, at, "expected {\"name\": \"<state>\", ...}");
                continue;
            }
            state.name = s["name"].get<std::string>();
            state.nameHash = Animator::StringToHash(state.name);
            // Hashes layer and state joined by a dot, such as "Base Layer.Idle", so the layer's
            // name has to be read before its states.
            state.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            // Compares hashes, as the defaultState search below does, so that each hash there
            // leads to one state. The first one listed stays.
            if (std::any_of(layer.states.begin(), layer.states.end(), [&](const AnimatorState& o) { return o.nameHash == state.nameHash; })) {
                Fail(file, at + ".name", "state '" + state.name + "' is listed twice");
                continue;
            }
            std::string clipPath;
            // A clip or speed of the wrong kind drops the state, whereas a clip that merely fails
            // to load is logged and the state stays without one.
            if (!Optional(s, "clip", clipPath, error) || !Optional(s, "speed", state.speed, error)) {
                Fail(file, at + "." + error.substr(0, error.find(':')), "wrong kind of value");
                continue;
            }
            if (!clipPath.empty()) {
                state.clip = Ref<AnimationClip>(Resources::Load<AnimationClip>(clipPath));
                if (!state.clip) Fail(file, at + ".clip", "cannot load '" + clipPath + "'");
            }
            // The clip's own setting is the default and must be in place before the state's "loop"
            // is read over it; a "loop" of the wrong kind leaves it standing.
            state.loop = state.clip && state.clip->loop;
            if (!Optional(s, "loop", state.loop, error)) Fail(file, at + ".loop", "expected true or false");
            layer.states.push_back(std::move(state));
        }
    }
    // The first state kept is the default, -1 if there is none. A defaultState that cannot be
    // resolved is logged and leaves this value.
    layer.defaultState = layer.states.empty() ? -1 : 0;
    if (!in.contains("defaultState")) return;
    const json& d = in["defaultState"];
    const int hash = d.is_string() ? Animator::StringToHash(d.get<std::string>()) : 0;
    auto found = std::find_if(layer.states.begin(), layer.states.end(), [&](const AnimatorState& s) { return s.nameHash == hash; });
    // The string test is repeated because a value of another kind was given hash 0, which must not
    // count as a match.
    if (!d.is_string() || found == layer.states.end())
        return Fail(file, where + ".defaultState", "no state " + (d.is_string() ? "'" + d.get<std::string>() + "'" : d.dump()));
    // An index into the states that were kept, which differs from the position in the file once an
    // entry has been skipped.
    layer.defaultState = static_cast<int>(found - layer.states.begin());
}

}  // namespace

// Controllers load their clips through Resources, so both suffixes need to be registered before a
// controller is loaded.
void AnimationLoaders::Install() {
    Resources::AddLoader(".anim.json", LoadClip);
    Resources::AddLoader(".controller.json", LoadController);
}

std::unique_ptr<Object> AnimationLoaders::LoadClip(const std::filesystem::path& file, const std::string& path) {
    std::unique_ptr<json> in = ReadObject(file);
    if (!in) return nullptr;
    auto clip = std::make_unique<AnimationClip>();
    // The last part of the resource path, "Open" for "UI/Open", serves as the name unless the file
    // gives one.
    clip->name = std::filesystem::path(path).filename().string();
    std::string error;
    for (const char* key : {"name", "length", "loop"}) {
        // Picks the member by letter: 'n' first is name, 'e' second is length, the rest is loop. A
        // wrong kind is logged and the default stays.
        const bool ok = key[0] == 'n' ? Optional(*in, key, clip->name, error)
                        : key[1] == 'e' ? Optional(*in, key, clip->length, error)
                                        : Optional(*in, key, clip->loop, error);
        if (!ok) Fail(file, key, "wrong kind of value");
    }
    ReadList(file, *in, "curves", clip->curves, ReadCurve);
    ReadList(file, *in, "sprites", clip->sprites, ReadSprites);
    ReadList(file, *in, "events", clip->events, ReadEvent);
    // Stable, so events at the same time keep their order in the file.
    std::stable_sort(clip->events.begin(), clip->events.end(), [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    // Needs the three lists filled. The test is for the member, not its value, so an explicit
    // length of 0 stands.
    if (!in->contains("length")) clip->length = LastTime(*clip);
    return clip;
}

std::unique_ptr<Object> AnimationLoaders::LoadController(const std::filesystem::path& file, const std::string& path) {
    std::unique_ptr<json> in = ReadObject(file);
    if (!in) return nullptr;
    // Without a layers array there is no controller at all, while a clip may lack any of its
    // lists.
    if (!in->contains("layers") || !(*in)["layers"].is_array()) return Fail(file, "layers", "expected an array of layers"), nullptr;
    auto controller = std::make_unique<AnimatorController>();
    controller->name = std::filesystem::path(path).filename().string();
    const json& layers = (*in)["layers"];
    for (std::size_t i = 0; i < layers.size(); ++i) {
        AnimatorControllerLayer layer;
        ReadLayer(file, layers[i], i, layer);
        // Added even when ReadLayer gave up early, so a layer's index equals its position in the
        // file.
        controller->layers.push_back(std::move(layer));
    }
    return controller;
}

}  // namespace Engine
