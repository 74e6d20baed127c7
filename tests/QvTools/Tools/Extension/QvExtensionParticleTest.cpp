/*
 * Checks the setters for a particle system's emission, start rotation and start size. Angles go in
 * as degrees and are stored in radians. While the 3-D form is off, the z rotation and the x size
 * are also written to the single uniform value; once it is on, that value stays as it was.
 */
#include "QvTools/Tools/Extension/QvExtensionParticle.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Particles/ParticleSystem.h"
#include "QvTools/QvToolsTest.h"

namespace QvExtension = QvTool::QvExtension;

namespace {

class QvExtensionParticle : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        ps = Engine::SceneObject::Create("P")->AddComponent<Engine::ParticleSystem>();
    }
    Engine::ParticleSystem* ps = nullptr;
};

}  // namespace

TEST_F(QvExtensionParticle, SetEmitSwitchesEmissionAndSkipsNull) {
    QvExtension::SetEmit(ps, false);
    EXPECT_FALSE(ps->emission.enabled);
    QvExtension::SetEmit(ps, true);
    EXPECT_TRUE(ps->emission.enabled);
    // The null calls have no result to check; returning without a crash is what counts.
    QvExtension::SetEmit(nullptr, false);
    QvExtension::SetStartSizeX(nullptr, 1.0f);
    QvExtension::SetStartRotationZ(nullptr, 1.0f);
}

TEST_F(QvExtensionParticle, StartRotationIsStoredInRadiansAndZIsThe2DRotation) {
    QvExtension::SetStartRotationX(ps, 180.0f);
    QvExtension::SetStartRotationY(ps, 45.0f);
    QvExtension::SetStartRotationZ(ps, 90.0f);
    // The factor is pi / 180, so 180 degrees is stored as about 3.14159.
    EXPECT_FLOAT_EQ(ps->main.startRotationX, 180.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(ps->main.startRotationY, 45.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(ps->main.startRotationZ, 90.0f * 0.017453292f);
    EXPECT_FLOAT_EQ(ps->main.startRotation, 90.0f * 0.017453292f);

    ps->main.startRotation3D = true;
    QvExtension::SetStartRotationZ(ps, 30.0f);
    EXPECT_FLOAT_EQ(ps->main.startRotation, 90.0f * 0.017453292f) << "the 3-D form keeps the axes apart";
}

TEST_F(QvExtensionParticle, StartSizePerAxisAndXAsTheUniformSize) {
    QvExtension::SetStartSizeX(ps, 2.0f);
    QvExtension::SetStartSizeY(ps, 3.0f);
    QvExtension::SetStartSizeZ(ps, 4.0f);
    EXPECT_FLOAT_EQ(ps->main.startSize, 2.0f);
    EXPECT_EQ(Engine::Vector3(ps->main.startSizeX, ps->main.startSizeY, ps->main.startSizeZ),
              Engine::Vector3(2.0f, 3.0f, 4.0f));
    // With separate axes on, the uniform size must keep the 2 from the first call while the x axis
    // alone moves to 5.
    ps->main.startSize3D = true;
    QvExtension::SetStartSizeX(ps, 5.0f);
    EXPECT_FLOAT_EQ(ps->main.startSize, 2.0f);
    EXPECT_FLOAT_EQ(ps->main.startSizeX, 5.0f);
}
