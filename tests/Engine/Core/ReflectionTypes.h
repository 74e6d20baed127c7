/*
 * Each class describes itself in a static Reflect that chains Field and Method calls on the
 * reflector it is given. Derived lists only what it adds, since Base already describes speed and
 * Play. The names and order given there are what the tests compare against. The setters just store
 * their argument, so a test can read back what arrived.
 */
#pragma once
// Reflected classes shared by the reflection tests: a base behaviour, a derived one with a field of
// every supported kind and bindable methods of every argument kind.

#include <string>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"

namespace ReflectionTypes {

// Has no ENGINE_TYPE, unlike the classes below, so its Reflect function alone describes it.
struct Nested {
    float weight = 1;
    std::vector<int> steps;
    static void Reflect(Engine::Reflector<Nested>& r) { r.Field("weight", &Nested::weight).Field("steps", &Nested::steps); }
};

// The gap at 1 keeps position and value apart: Run is the second name but has the value 2.
enum class Mode { Idle = 0, Run = 2 };

class Base : public Engine::Behaviour {
    ENGINE_TYPE(Base, "Tests.Reflection.Base", Engine::Behaviour)
public:
    float speed = 1.5f;
    // Not reflected, so it stays out of the field list; it only counts calls to Play.
    int plays = 0;
    void Play() { ++plays; }

private:
    static void Reflect(Engine::Reflector<Base>& r) { r.Field("speed", &Base::speed).Method("Play", &Base::Play); }
};

class Derived : public Base {
    ENGINE_TYPE(Derived, "Tests.Reflection.Derived", Base)
public:
    bool flag = false;
    int count = 0;
    std::string label;
    Mode mode = Mode::Idle;
    Engine::Vector3 offset;
    Engine::Quaternion turn;
    Nested nested;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    // std::vector<bool> hands out proxies instead of bool references, so code that handles
    // elements by reference does not work for it.
    std::vector<bool> switches;
    Engine::Ref<Engine::Transform> anchor;
    // Not owned and not reflected; null either before the first call or after an empty argument.
    const Engine::SceneObject* lastObject = nullptr;

    void SetFlag(bool value) { flag = value; }
    void SetCount(int value) { count = value; }
    void SetSpeed(float value) { speed = value; }
    void SetLabel(const std::string& value) { label = value; }
    void SetObject(Engine::SceneObject* value) { lastObject = value; }
    // Takes a Ref where SetObject takes a pointer, so both parameter forms are covered.
    void SetAnchor(Engine::Ref<Engine::Transform> value) { anchor = value; }

    static void Reflect(Engine::Reflector<Derived>& r) {
        r.Field("flag", &Derived::flag)
            .Field("count", &Derived::count)
            .Field("label", &Derived::label)
            .Field("mode", &Derived::mode)
            .Field("offset", &Derived::offset)
            .Field("turn", &Derived::turn)
            .Field("nested", &Derived::nested)
            .Field("targets", &Derived::targets)
            .Field("switches", &Derived::switches)
            .Field("anchor", &Derived::anchor);
        // A method can be invoked by name only if it is listed here.
        r.Method("SetFlag", &Derived::SetFlag)
            .Method("SetCount", &Derived::SetCount)
            .Method("SetSpeed", &Derived::SetSpeed)
            .Method("SetLabel", &Derived::SetLabel)
            .Method("SetObject", &Derived::SetObject)
            .Method("SetAnchor", &Derived::SetAnchor);
    }
};

}  // namespace ReflectionTypes

// Stands at global scope, so the enum is named in full.
ENGINE_ENUM_NAMES(ReflectionTypes::Mode, Idle, Run)
