/*
 * Checks the demo's label through one shake: emptied at start, naming the shake while it runs, and
 * announcing the end from the callback. The scene needs a camera with the shake service, and the
 * preset must be in the static table before the button is pressed.
 */
#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/Camera.h"
#include "Engine/UI/Text.h"
#include "QvTools/Common/Camera/CameraShakeCtrl.h"
#include "QvTools/Common/Camera/Demo/Demo_CameraShake.h"
#include "QvTools/Common/Camera/_CameraShake.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class Demo_CameraShake : public QvToolsTest {
protected:
    void TearDown() override {
        // The table is static, so "tap" would otherwise stay registered for later tests.
        QvTool::CameraShakeCtrl::dictShakes.clear();
        QvToolsTest::TearDown();
    }
};

TEST_F(Demo_CameraShake, LabelShowsTheShakeAndItsEnd) {
    SceneObject* camObject = SceneObject::Create("Main Camera");
    camObject->AddComponent<Engine::Camera>();
    camObject->AddComponent<QvTool::_CameraShake>();
    QvTool::CameraShakeCtrl::ShakeParams pars;
    pars.name = "tap";
    pars.numberOfShakes = 1;
    QvTool::CameraShakeCtrl::AddShake(pars);
    auto* label = SceneObject::Create("Label")->AddComponent<Engine::Text>();
    // Text that differs from the expected empty string shows that starting the demo clears the
    // label.
    label->SetText("old");
    auto* demo = SceneObject::Create("Demo")->AddComponent<QvTool::Demo_CameraShake>();
    demo->shakeName = "tap";
    demo->text = label;
    Frames(1);
    EXPECT_EQ(label->text(), "");

    demo->BtnShake();
    EXPECT_EQ(label->text(), "Shaking/ttap");
    // A single cycle is over by the sixth frame, so ten leave room to spare.
    Frames(10);
    EXPECT_EQ(label->text(), "Shake finished!!!");
}

}  // namespace
