/*
 * Checks a component that sizes a particle shape from a target rectangle multiplied by a factor
 * per axis. The fixture builds the rectangle and an inactive effect object. A test then either
 * activates the object and counts frames, or leaves it inactive and calls the methods by hand.
 * CalcCurrent and Refresh are tested as inverses: one derives the factor from the shape, the other
 * the shape from the factor.
 */
#include "QvTools/Common/Particle/KeepParticleShapeWithRectTransform.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Particle/ParticleTest.h"

using Engine::Vector3;

namespace {

class KeepParticleShapeWithRectTransform : public ParticleTest {
protected:
    /// A keeper on a particle object, sized to a 200 x 100 rectangle.
    QvTool::KeepParticleShapeWithRectTransform* Make(Engine::Vector2 size = {200.0f, 100.0f}) {
        auto* rect = Engine::SceneObject::Create("Area")->AddComponent<Engine::RectTransform>();
        rect->SetSizeDelta(size);
        Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
        // Kept inactive so that the target and the factor are set before the component starts.
        object->SetActive(false);
        particle = object->AddComponent<Engine::ParticleSystem>();
        auto* keeper = object->AddComponent<QvTool::KeepParticleShapeWithRectTransform>();
        keeper->target = rect;
        keeper->factorScale = {0.5f, 2.0f};
        return keeper;
    }
    Engine::ParticleSystem* particle = nullptr;
};

}  // namespace

TEST_F(KeepParticleShapeWithRectTransform, RefreshesAfterTheDelayFrames) {
    QvTool::KeepParticleShapeWithRectTransform* keeper = Make();
    keeper->sceneObject()->SetActive(true);
    Frames(2);
    EXPECT_EQ(particle->shape.scale, Vector3::one()) << "not before delayOnRefresh frames";
    Frames(1);
    // 200 * 0.5 = 100 and 100 * 2 = 200; z is flattened to 0.
    EXPECT_EQ(particle->shape.scale, Vector3(100.0f, 200.0f, 0.0f));
    EXPECT_EQ(keeper->particle.Get(), particle) << "found on its own object";
}

TEST_F(KeepParticleShapeWithRectTransform, CalcCurrentThenRefreshKeepsTheShape) {
    QvTool::KeepParticleShapeWithRectTransform* keeper = Make();
    // The object stays inactive here, so the particle system is assigned instead of being found at
    // start.
    keeper->particle = particle;
    particle->shape.scale = {50.0f, 30.0f, 0.0f};
    // Stores 50 / 200 = 0.25 and 30 / 100 = 0.3 as the factor, which Refresh multiplies back to 50
    // and 30.
    keeper->CalcCurrent();
    keeper->Refresh();
    EXPECT_FLOAT_EQ(particle->shape.scale.x, 50.0f);
    EXPECT_FLOAT_EQ(particle->shape.scale.y, 30.0f);
}

TEST_F(KeepParticleShapeWithRectTransform, CalcCurrentSkipsAnAxisOfZeroSize) {
    QvTool::KeepParticleShapeWithRectTransform* keeper = Make({0.0f, 100.0f});
    keeper->particle = particle;
    particle->shape.scale = {50.0f, 30.0f, 0.0f};
    keeper->CalcCurrent();
    // Dividing 50 by a width of 0 has no usable result, so x keeps the 0.5 from Make while y
    // becomes 30 / 100.
    EXPECT_FLOAT_EQ(keeper->factorScale.x, 0.5f);
    EXPECT_FLOAT_EQ(keeper->factorScale.y, 0.3f);
}

TEST_F(KeepParticleShapeWithRectTransform, DisablesItselfWithoutATarget) {
    QvTool::KeepParticleShapeWithRectTransform* keeper = Make();
    keeper->target = nullptr;
    keeper->sceneObject()->SetActive(true);
    // One frame more than the three a refresh takes, so an unchanged shape means that none
    // happened.
    Frames(4);
    EXPECT_FALSE(keeper->enabled());
    EXPECT_EQ(particle->shape.scale, Vector3::one());
}
