/*
 * Schedules calls by method name on a behaviour that records the frame number of each call. The
 * fixture registers the type and creates the component before each test; the tests then step
 * frames to make calls fall due.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/EngineTest.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Time/Invokes.h"
#include "Engine/Time/Time.h"

namespace {

class Bell : public Engine::Behaviour {
    ENGINE_TYPE(Bell, "Tests.Bell", Engine::Behaviour)
public:
    std::vector<int> rungAt;
    void Ring() { rungAt.push_back(Engine::Time::frameCount); }

    // Binds the name used by the invoke calls to the member; "Toll" is not bound, which the last
    // test relies on.
    static void Reflect(Engine::Reflector<Bell>& r) { r.Method("Ring", &Bell::Ring); }
};

class Invokes : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Engine::TypeRegistry::Register<Bell>();
        bell = Engine::SceneObject::Create("bell")->AddComponent<Bell>();
    }
    Bell* bell = nullptr;
};

}  // namespace

TEST_F(Invokes, CallsByNameAfterGameTimeAndRepeats) {
    Engine::Time::timeScale = 0.5f;
    bell->Invoke("Ring", 0.5f);
    bell->InvokeRepeating("Ring", 1.0f, 1.0f);
    EXPECT_TRUE(bell->IsInvoking("Ring"));
    Frames(50, 0.1);
    // At half scale a 0.1 s frame adds 0.05 s of game time, so 0.5 s falls on frame 10, and 1 s
    // and 2 s on frames 20 and 40.
    EXPECT_EQ(bell->rungAt, (std::vector<int>{10, 20, 40}));
    bell->CancelInvoke();
    EXPECT_FALSE(bell->IsInvoking());
}

TEST_F(Invokes, GoOnWhileDisabledAndEndWithTheBehaviour) {
    bell->Invoke("Ring", 0.1f);
    bell->SetEnabled(false);
    Frames(2, 0.1);
    EXPECT_EQ(bell->rungAt.size(), 1u);
    // Leaves a call pending, so the zero count below shows that destruction dropped it.
    bell->Invoke("Ring", 0.1f);
    Engine::DestroyImmediate(bell->sceneObject());
    Frames(2, 0.1);
    EXPECT_EQ(Engine::Invokes::PendingCount(), 0u);
}

TEST_F(Invokes, AMissingMethodIsLoggedWhenDue) {
    Engine::Debug::ScopedCapture log;
    bell->Invoke("Toll", 0);
    Frames(1);
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Toll"));
}
