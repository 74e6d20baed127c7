/*
 * Checks that the particles of a system on a canvas element reach the frame's draw list as quads
 * and leave it once they are gone. The fixture pairs a graphic with a system that emits one still
 * particle on a 100 by 100 canvas. Both tests advance the system, run a frame so the canvas can
 * rebuild, and then inspect the vertices BuildFrame produces.
 */
#include "Engine/Particles/ParticleSystemGraphic.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "Engine/Particles/ParticleSystem.h"
#include "Engine/UI/UITest.h"

using Engine::Color32;

namespace {

class ParticleSystemGraphic : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        Engine::CanvasUpdateRegistry::Install();
        Engine::Canvas* canvas = MakeCanvas(100, 100);
        graphic = MakeElement<Engine::ParticleSystemGraphic>(canvas, "Effect");
        ps = graphic->sceneObject()->AddComponent<Engine::ParticleSystem>();
        ps->Stop(true, Engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        ps->main.startSpeed = 0.0f;
        ps->main.startSize = 10.0f;
        ps->main.startColor = Engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
        ps->shape.enabled = false;
        ps->emission.rateOverTime = 0.0f;
        // A burst of one particle at time 0. With the rate at 0 nothing else is emitted, so four
        // vertices mean exactly one quad.
        ps->emission.bursts = {Engine::ParticleBurst{0.0f, 1, 1, 0.01f}};
    }

    static Engine::DrawList Build() {
        Engine::DrawList list;
        Engine::RenderPipeline::BuildFrame(list);
        return list;
    }

    Engine::ParticleSystemGraphic* graphic = nullptr;
    Engine::ParticleSystem* ps = nullptr;
};

}  // namespace

TEST_F(ParticleSystemGraphic, DrawsEachParticleAsAQuadInTheCanvas) {
    ps->Simulate(0.1f);
    Frames(1);
    const Engine::DrawList list = Build();
    ASSERT_EQ(list.vertexCount(), 4);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    for (const Engine::DrawCommand& command : list.commands)
        for (const Engine::DrawVertex& v : command.vertices) {
            minX = std::min(minX, v.position.x);
            maxX = std::max(maxX, v.position.x);
            minY = std::min(minY, v.position.y);
            maxY = std::max(maxY, v.position.y);
            EXPECT_EQ(v.color, Color32(255, 0, 0, 255));
        }
    // The particle sits at the canvas centre, (50, 50), and half of size 10 is 5, so the edges
    // fall at 45 and 55.
    EXPECT_NEAR(minX, 45.0f, 1e-3f);
    EXPECT_NEAR(maxX, 55.0f, 1e-3f);
    EXPECT_NEAR(minY, 45.0f, 1e-3f);
    EXPECT_NEAR(maxY, 55.0f, 1e-3f);
    EXPECT_FALSE(graphic->raycastTarget);
}

TEST_F(ParticleSystemGraphic, RebuildsWhenTheParticlesAreGone) {
    ps->Simulate(0.1f);
    Frames(1);
    ASSERT_EQ(Build().vertexCount(), 4);
    ps->Clear();
    // Clear empties the system itself; this frame lets the graphic replace the quad it built
    // before.
    Frames(1);
    EXPECT_EQ(Build().vertexCount(), 0);
}
