/*
 * Checks how particles in the world become draw commands: where the quad lands on screen, how it
 * sorts against a sprite, and that an empty system adds no command. The fixture makes a 100 by 100
 * screen and a camera, and MakeEffect leaves one live particle in a simulated, paused system. The
 * tests then build a frame directly, without stepping the engine, so the particle cannot age or
 * move in between.
 */
#include "Engine/Particles/ParticleSystemRenderer.h"

#include <gtest/gtest.h>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/RenderTest.h"

using Engine::Color32;
using Engine::DrawList;
using Engine::Vector2;

namespace {

class ParticleSystemRenderer : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // One world unit is one pixel; the world origin is device pixel (50, 50).
        Engine::Screen::SetPlatformSize(100, 100, 96.0f);
        MakeCamera(50.0f);
    }

    /// One still red particle of size 10 at (10, 0), drawn in front of a sprite at the origin.
    static Engine::ParticleSystem* MakeEffect(int sortingOrder) {
        Engine::SceneObject* object = Engine::SceneObject::Create("Effect");
        object->transform()->SetPosition({10.0f, 0.0f, 0.0f});
        auto* ps = object->AddComponent<Engine::ParticleSystem>();
        ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = 10.0f;
        ps->main.startColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        ps->shape.enabled = false;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {Engine::ParticleBurst{0.0f, 1, 1, 0.01f}};
        // Emits the burst due at time 0. Without this step the system would hold no particle when
        // the frame is built.
        ps->Simulate(0.1f);
        object->AddComponent<Engine::ParticleSystemRenderer>()->sortingOrder = sortingOrder;
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystemRenderer, ParticleIsACameraFacingQuadInTheDrawList) {
    MakeEffect(0);
    DrawList list;
    Engine::RenderPipeline::BuildFrame(list);
    ASSERT_EQ(list.commands.size(), 1u);
    const Engine::DrawCommand& quad = list.commands[0];
    ASSERT_EQ(quad.vertices.size(), 4u);
    EXPECT_EQ(quad.triangleCount(), 2);
    // World (10, 0) is device pixel (60, 50), and half of size 10 is 5, so x runs from 55 to 65
    // and y from 45 to 55. The vertex order is part of the check.
    const Vector2 expected[4] = {{55.0f, 45.0f}, {65.0f, 45.0f}, {65.0f, 55.0f}, {55.0f, 55.0f}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(quad.vertices[i].position.x, expected[i].x, 1e-3f) << i;
        EXPECT_NEAR(quad.vertices[i].position.y, expected[i].y, 1e-3f) << i;
        EXPECT_EQ(quad.vertices[i].color, Color32(255, 0, 0, 255));
    }
}

TEST_F(ParticleSystemRenderer, SortsWithSpritesByOrderInLayer) {
    MakeEffect(1);
    // The sprite is created after the effect and keeps its default order, so creation order alone
    // would put it on top. Order 1 has to move the effect behind it in the command list, which
    // means drawn later.
    MakeSpriteObject("Sprite", SolidSprite(Color32(0, 0, 255, 255)));
    DrawList list;
    Engine::RenderPipeline::BuildFrame(list);
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].vertices.size(), 4u);
    EXPECT_EQ(list.commands[1].vertices[0].color, Color32(255, 0, 0, 255)) << "the effect draws over the sprite";
}

TEST_F(ParticleSystemRenderer, NothingToDrawWithoutParticles) {
    Engine::ParticleSystem* ps = MakeEffect(0);
    ps->Clear();
    DrawList list;
    Engine::RenderPipeline::BuildFrame(list);
    EXPECT_TRUE(list.commands.empty());
}
