/*
 * Checks that a particle system's shape follows the size of the canvas it sits under. The first
 * test nests a particle object below an effect below a canvas and lets two frames run, so the
 * component on the effect finds both canvas and particle system before the shape is compared. The
 * second leaves the canvas out and expects the component to switch itself off.
 */
#include "QvTools/Common/Particle/KeepParticleShapeWithCanvas.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/UI/RectTransform.h"
#include "QvTools/Common/Particle/ParticleTest.h"

namespace {

using KeepParticleShapeWithCanvas = ParticleTest;

}  // namespace

TEST_F(KeepParticleShapeWithCanvas, ScalesTheShapeByTheCanvasSizeAndScale) {
    Engine::SceneObject* root = Engine::SceneObject::Create("Canvas");
    auto* rect = root->AddComponent<Engine::RectTransform>();
    auto* canvas = root->AddComponent<Engine::Canvas>();
    Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
    effect->transform()->SetParent(root->transform(), false);
    Engine::SceneObject* sparks = Engine::SceneObject::Create("Sparks");
    sparks->transform()->SetParent(effect->transform(), false);
    auto* particle = sparks->AddComponent<Engine::ParticleSystem>();
    auto* keeper = effect->AddComponent<QvTool::KeepParticleShapeWithCanvas>();
    keeper->factorScale = {0.5f, 1.0f};
    keeper->delayOnRefresh = 0;
    Frames(2);
    EXPECT_EQ(keeper->rootCanvas.Get(), canvas);
    EXPECT_EQ(keeper->particle.Get(), particle);
    const Engine::Vector2 size = rect->rect().size();
    const Engine::Vector3 k = root->transform()->localScale();
    // A zero width would make the x check below compare 0 with 0 whatever factor was applied.
    ASSERT_GT(size.x, 0.0f);
    // Expected is canvas size times factorScale times the root's local scale: a width of 100 at
    // scale 2 would give 100 * 0.5 * 2 = 100.
    EXPECT_FLOAT_EQ(particle->shape.scale.x, size.x * 0.5f * k.x);
    EXPECT_FLOAT_EQ(particle->shape.scale.y, size.y * k.y);
    EXPECT_FLOAT_EQ(particle->shape.scale.z, 0.0f);
}

TEST_F(KeepParticleShapeWithCanvas, DisablesItselfOutsideACanvas) {
    Engine::SceneObject* effect = Engine::SceneObject::Create("Effect");
    effect->AddComponent<Engine::ParticleSystem>();
    auto* keeper = effect->AddComponent<QvTool::KeepParticleShapeWithCanvas>();
    Frames(1);
    EXPECT_FALSE(keeper->enabled());
}
