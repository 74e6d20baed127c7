#pragma once
// LerpTools: a self-creating runner that interpolates a float and a colour together from a start
// to an end value over `timeOnce` seconds, once, there and back once, or back and forth forever,
// reporting each frame's value to a callback.
//
// The runner lives on an object named "_FloatLerp" in the active scene (not kept across loads; the
// next use after its object is gone makes a new one). Each frame it steps its elements in the
// order added; an element on `ignoreTimeScale` runs on the toolkit clock, else on the engine's
// scaled time. A finished element leaves the list one frame later. A `timeOnce` of 0 or less
// jumps straight to the end value (t = 1) instead of dividing by it, and a Once element then
// finishes on its first step. Value callbacks compare by target object and method, so that
// RemoveElement can find them; a callback bound to an object is skipped once that object is
// destroyed. Main thread only.

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Ref.h"

namespace QvTool {

class LerpTools : public Engine::Behaviour {
    ENGINE_TYPE(LerpTools, "QvTool.LerpTools", Engine::Behaviour)
public:
    enum class LerpType { Once = 0, PingPong = 1, ToggleLoop = 2 };

    /// The value callback: a callable, or a method bound to its target (comparable with isEqual).
    class DelLerp {
    public:
        DelLerp() = default;
        DelLerp(std::nullptr_t) {}
        template <class F>
            requires(!std::is_same_v<std::remove_cvref_t<F>, DelLerp> && std::is_invocable_v<F&, float, Engine::Color>)
        DelLerp(F fn) : m_call(std::move(fn)) {}
        template <class T>
        DelLerp(T* target, void (T::*method)(float, Engine::Color)) {
            static_assert(sizeof(method) <= sizeof(m_method), "member pointer too large");
            if (!target) return;
            m_target = target;
            m_methodType = &typeid(method);
            std::memcpy(m_method.data(), &method, sizeof(method));
            if constexpr (std::is_base_of_v<Engine::Object, T>) m_owner = Engine::Ref<Engine::Object>(target);
            m_call = [target, method](float value, Engine::Color color) { (target->*method)(value, color); };
        }

        explicit operator bool() const { return static_cast<bool>(m_call); }
        /// Same target and method; callables without a target never compare equal.
        bool SameAs(const DelLerp& other) const {
            return m_target && m_target == other.m_target && m_methodType && other.m_methodType &&
                   *m_methodType == *other.m_methodType && m_method == other.m_method;
        }
        void operator()(float value, Engine::Color color) const;

    private:
        std::function<void(float, Engine::Color)> m_call;
        const void* m_target = nullptr;
        const std::type_info* m_methodType = nullptr;
        std::array<unsigned char, 2 * sizeof(void*)> m_method{};
        Engine::Ref<Engine::Object> m_owner;
    };
    using DelElementFinish = std::function<void()>;

    /// One interpolation.
    class Element {
    public:
        float fromValue = 0;
        float toValue = 0;
        Engine::Color fromColor = Engine::Color::white();
        Engine::Color toColor = Engine::Color::white();
        float timeOnce = 1;
        bool ignoreTimeScale = false;
        LerpType lerpType = LerpType::Once;
        DelLerp eventLerp;
        /// Elapsed time of the current way, not clamped.
        float timeParam = 0;
        float curValue = 0;
        Engine::Color curColor = Engine::Color::white();
        bool forward = true;
        DelElementFinish eventFinish;

        Element() = default;
        Element(float fromValue, float toValue, Engine::Color fromColor, Engine::Color toColor, float timeOnce,
                LerpType lerpType, bool ignoreTimeScale, DelLerp method);
        /// White for both colours, no value callback.
        Element(float fromValue, float toValue, float timeOnce, bool ignoreTimeScale, LerpType lerpType);

        /// Starts over with these values: no finish callback, time and value 0, forward, the start
        /// colour; the step for `lerpType`, kept only when there is a value callback.
        void Init(float minValue, float maxValue, Engine::Color formColor, Engine::Color toColor, float timeOnce,
                  LerpType lerpType, bool ignoreTimeScale, DelLerp method);
        /// Chooses the step for `lerpType`; `finished`, when given, becomes the finish callback.
        void Init(DelElementFinish finished);
        bool isEqual(const DelLerp& method) const { return eventLerp.SameAs(method); }
        /// Runs the step when there is one; false once finished (or never started).
        bool Update(float realTime, float gameTime);
        bool hasStep() const { return m_step != nullptr; }

    private:
        using Step = void (Element::*)(float, float);
        void ChooseStep();
        void Report();
        float Delta(float realTime, float gameTime) const { return ignoreTimeScale ? realTime : gameTime; }
        void StepOnce(float realTime, float gameTime);
        /// Out to timeOnce and back to 0; true once the way back has reached 0.
        bool StepForthAndBack(float realTime, float gameTime);
        void StepPingPong(float realTime, float gameTime);
        void StepToggleLoop(float realTime, float gameTime);
        void Finish();

        Step m_step = nullptr;
    };

    static inline Engine::Ref<LerpTools> mInstance;
    std::vector<std::shared_ptr<Element>> elements;

    /// The runner, made when there is none.
    static LerpTools* instance();

    /// An element without a value callback takes `method` and `finished` and gets its step; one
    /// with a callback keeps its own. Then it is appended (twice added, it steps twice a frame).
    void AddElement(const std::shared_ptr<Element>& element, DelLerp method, DelElementFinish finished = {});
    /// Removes the first element whose value callback has the target and method of `method`.
    void RemoveElement(const DelLerp& method);

protected:
    void Update() override;
};

}  // namespace QvTool
