/*
 * Checks the shared table of named camera shakes and the call that starts one by name. Components
 * add their presets to the static table when they start and take them out when destroyed. A lookup
 * feeds the camera's shake service, with a default preset standing in for an unknown name. As the
 * table outlives each scene, the fixture empties it around every test.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "QvTools/Common/Camera/CameraShakeCtrl.h"
#include "QvTools/Common/Camera/_CameraShake.h"
#include "QvTools/QvToolsTest.h"

using Engine::LogType;
using Engine::SceneObject;
using QvTool::CameraShakeCtrl;
using Params = QvTool::CameraShakeCtrl::ShakeParams;

namespace {

// Leaves the remaining fields at their defaults, since these tests tell presets apart by name and
// number of shakes.
Params Preset(const char* name, int numberOfShakes) {
    Params pars;
    pars.name = name;
    pars.numberOfShakes = numberOfShakes;
    return pars;
}

class CameraShakeCtrl : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        // Clearing before the test as well keeps out presets that another fixture in the same
        // program left behind.
        QvTool::CameraShakeCtrl::dictShakes.clear();
    }
    void TearDown() override {
        QvTool::CameraShakeCtrl::dictShakes.clear();
        QvToolsTest::TearDown();
    }
};

TEST_F(CameraShakeCtrl, DefaultPresetMatchesTheBuiltInValues) {
    const Params pars = Params::Default();
    EXPECT_EQ(pars.name, "shakeName");
    EXPECT_EQ(pars.numberOfShakes, 2);
    EXPECT_EQ(pars.shakeAmount, Engine::Vector3(0.3f, 0.3f, 0.3f));
    EXPECT_EQ(pars.rotationAmount, Engine::Vector3::zero());
    EXPECT_EQ(pars.distance, 2.0f);
    EXPECT_EQ(pars.speed, 80.0f);
    EXPECT_EQ(pars.decay, 0.2f);
    EXPECT_EQ(pars.guiShakeModifier, 1.0f);
    EXPECT_TRUE(pars.multiplyByTimeScale);
    // A default-constructed preset counts as none, unlike the one that Default builds.
    EXPECT_TRUE(Params().IsNone());
}

TEST_F(CameraShakeCtrl, PresetsLiveFromStartToDestructionAndTheFirstNameWins) {
    Engine::Debug::ScopedCapture log;
    auto* first = SceneObject::Create("Shakes A")->AddComponent<QvTool::CameraShakeCtrl>();
    first->shakes = {Preset("hit", 1), Preset("bomb", 3)};
    auto* second = SceneObject::Create("Shakes B")->AddComponent<QvTool::CameraShakeCtrl>();
    second->shakes = {Preset("hit", 5)};
    // Registration happens in this frame, so the presets assigned after AddComponent are still
    // picked up.
    Frames(1);

    EXPECT_EQ(QvTool::CameraShakeCtrl::GetShake("hit").numberOfShakes, 1);
    EXPECT_EQ(QvTool::CameraShakeCtrl::GetShake("bomb").numberOfShakes, 3);
    EXPECT_TRUE(log.Contains(LogType::Warning, "already this shake : hit"));

    Engine::DestroyImmediate(second->sceneObject());
    // Removal goes by name alone: the second component never got its "hit" in, yet destroying it
    // takes out the first one's entry.
    EXPECT_EQ(QvTool::CameraShakeCtrl::dictShakes.count("hit"), 0u) << "removed whoever registered it";
    EXPECT_EQ(QvTool::CameraShakeCtrl::dictShakes.count("bomb"), 1u);
}

TEST_F(CameraShakeCtrl, UnknownNameWarnsAndShakesWithTheDefault) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->AddComponent<Engine::Camera>();
    auto* service = camObject->AddComponent<QvTool::_CameraShake>();
    Engine::Debug::ScopedCapture log;

    int callbacks = 0;
    QvTool::CameraShakeCtrl::Shake("missing", [&callbacks] { ++callbacks; });

    EXPECT_TRUE(log.Contains(LogType::Warning, "not found shake : missing"));
    EXPECT_TRUE(service->IsShaking());
    // The default preset: two cycles of 2π / 80 s.
    Frames(10);
    // The phase grows by 80 / 60 = 1.33 a frame and passes 2π = 6.28 on the fifth, at 6.67. Two
    // cycles therefore cover ten frames, and the eleventh ends the shake.
    EXPECT_TRUE(service->IsShaking());
    Frames(1);
    EXPECT_FALSE(service->IsShaking());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CameraShakeCtrl, ShakeByNameRunsTheRegisteredPreset) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->AddComponent<Engine::Camera>();
    camObject->AddComponent<QvTool::_CameraShake>();
    QvTool::CameraShakeCtrl::AddShake(Preset("none", 0));

    int callbacks = 0;
    QvTool::CameraShakeCtrl::Shake("none", [&callbacks] { ++callbacks; });
    // No frame is run, so the callback must come from inside the Shake call.
    EXPECT_EQ(callbacks, 1) << "zero cycles end at once";
}

}  // namespace
