/*
 * Supplies types whose fields cover the value kinds an object file can hold, with defaults that
 * show when a file left a field out. Each class lists its fields by name in Reflect, and files
 * name the class by the string in ENGINE_TYPE. Register has to run before a file using these names
 * is loaded.
 */
#pragma once
// Reflected classes for the object-file tests: a behaviour with a field of every kind the loader
// reads (references and an event list included), a plain component and a data asset.

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/Asset.h"

namespace LoaderTypes {

// A nested value with no type name of its own. A file giving only "max" leaves min at 0, which
// shows that the loader fills the existing value instead of replacing it.
struct Range {
    float min = 0;
    float max = 1;
    static void Reflect(Engine::Reflector<Range>& r) { r.Field("min", &Range::min).Field("max", &Range::max); }
};

// The gap between 0 and 6 tells a value from a position: "shape": 6 must become Hex, though Hex is
// the second entry.
enum class Shape { Square = 0, Hex = 6 };

class Settings : public Engine::Asset {
    ENGINE_TYPE(Settings, "Tests.Loader.Settings", Engine::Asset)
public:
    int lives = 3;
    std::string title = "untitled";
    std::vector<float> speeds;
    Engine::Ref<Settings> next;
    Engine::Ref<Engine::SceneObject> prefab;

    static void Reflect(Engine::Reflector<Settings>& r) {
        r.Field("lives", &Settings::lives).Field("title", &Settings::title).Field("speeds", &Settings::speeds);
        r.Field("next", &Settings::next).Field("prefab", &Settings::prefab);
    }
};

class Piece : public Engine::Behaviour {
    ENGINE_TYPE(Piece, "Tests.Loader.Piece", Engine::Behaviour)
public:
    bool flag = false;
    int number = 0;
    float speed = 1;
    std::string label;
    Shape shape = Shape::Square;
    Engine::Vector3 offset;
    Engine::Color tint = Engine::Color::white();
    Range range;
    std::vector<int> steps;
    Engine::Ref<Engine::SceneObject> target;
    Engine::Ref<Piece> peer;
    Engine::Ref<Engine::Transform> anchor;
    Engine::Ref<Settings> settings;
    Engine::Ref<Engine::SceneObject> prefab;
    Engine::EventList<> onHit;

    // Not listed in Reflect, so it counts only real calls of Hit.
    int hits = 0;
    void Hit() { ++hits; }

    /// "<object>.Awake:<peer's object or ->" for each Awake, in order.
    static inline std::vector<std::string> wakes;

    static void Reflect(Engine::Reflector<Piece>& r) {
        r.Field("flag", &Piece::flag).Field("number", &Piece::number).Field("speed", &Piece::speed).Field("label", &Piece::label);
        r.Field("shape", &Piece::shape).Field("offset", &Piece::offset).Field("tint", &Piece::tint).Field("range", &Piece::range);
        r.Field("steps", &Piece::steps).Field("target", &Piece::target).Field("peer", &Piece::peer).Field("anchor", &Piece::anchor);
        r.Field("settings", &Piece::settings).Field("prefab", &Piece::prefab).Field("onHit", &Piece::onHit);
        // Makes Hit reachable by name, as an "onHit" entry in a file refers to it with "method":
        // "Hit".
        r.Method("Hit", &Piece::Hit);
    }

private:
    // Reads peer during Awake on purpose: a dash in the list means the reference was not set when
    // the object woke.
    void Awake() override { wakes.push_back(name() + ".Awake:" + (peer ? peer->name() : std::string("-"))); }
};

/// A component that is not a behaviour.
class Marker : public Engine::Component {
    ENGINE_TYPE(Marker, "Tests.Loader.Marker", Engine::Component)
public:
    int value = 0;
    static void Reflect(Engine::Reflector<Marker>& r) { r.Field("value", &Marker::value); }
};

// Also empties the wake list, which is static and would otherwise carry entries from one test into
// the next.
inline void Register() {
    Engine::TypeRegistry::Register<Settings>();
    Engine::TypeRegistry::Register<Piece>();
    Engine::TypeRegistry::Register<Marker>();
    Engine::TypeRegistry::Register<HookRecorder>();
    Piece::wakes.clear();
}

}  // namespace LoaderTypes
