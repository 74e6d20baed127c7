/*
 * Checks a rig that drives a camera and a projector together to cast a shadow. Settings flow from
 * the rig to both through OnValidateChange, and back from them through Reset. The shadow material
 * links the two: the camera renders into its _ShadowTex texture and the projector throws that same
 * texture. The last test covers the separate job of following a target at a fixed offset.
 */
#include "QvTools/Common/Particle/ProjectedShadowHelper.h"

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderTexture.h"
#include "QvTools/Common/Particle/ParticleTest.h"

namespace {

class ProjectedShadowHelper : public ParticleTest {
protected:
    // The render assets are dropped last, so they still exist while the base teardown runs.
    void TearDown() override {
        ParticleTest::TearDown();
        Engine::RenderAssets::Reset();
    }

    // Camera and projector sit on the rig's own object and are added before it. The rig's fields
    // are only set here; the tests call OnValidateChange or Reset themselves.
    QvTool::ProjectedShadowHelper* Make() {
        Engine::SceneObject* object = Engine::SceneObject::Create("ShadowRig");
        camera = object->AddComponent<Engine::Camera>();
        projector = object->AddComponent<Engine::Projector>();
        auto* rig = object->AddComponent<QvTool::ProjectedShadowHelper>();
        rig->targetLayers = 1 << 8;
        rig->receiveShodowLayers = (1 << 0) | (1 << 3);
        rig->OrthographicSize = 7.0f;
        rig->FarClipPlane = 30.0f;
        return rig;
    }

    Engine::Camera* camera = nullptr;
    Engine::Projector* projector = nullptr;
};

}  // namespace

TEST_F(ProjectedShadowHelper, OnValidateChangeAppliesTheSettingsAndTheShadowTexture) {
    QvTool::ProjectedShadowHelper* rig = Make();
    Engine::Material* mat = Engine::Material::Create("Shadow");
    auto* texture = Engine::RenderTexture::Create(64, 64);
    mat->SetTexture("_ShadowTex", texture);
    rig->shodowMaterial = mat;
    // Starts from the opposite value, so the check below proves that the call turned it on.
    camera->orthographic = false;
    rig->OnValidateChange();

    EXPECT_EQ(camera->cullingMask, 1 << 8);
    EXPECT_TRUE(camera->orthographic);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(camera->farClipPlane, 30.0f);
    EXPECT_EQ(camera->targetTexture.Get(), texture);
    // The rig names the layers that receive the shadow while the projector takes those to skip, so
    // the mask is inverted: layers 0 and 3 give 9, and the projector gets ~9.
    EXPECT_EQ(projector->ignoreLayers, ~((1 << 0) | (1 << 3)));
    EXPECT_TRUE(projector->orthographic);
    EXPECT_FLOAT_EQ(projector->orthographicSize, 7.0f);
    EXPECT_FLOAT_EQ(projector->farClipPlane, 30.0f);
    EXPECT_EQ(projector->material.Get(), mat);
    EXPECT_EQ(projector->projectedTexture("_ShadowTex"), texture);
    EXPECT_TRUE(warnings.empty());
}

// A camera can only render into a RenderTexture, so a plain Texture2D under the same name leaves
// the camera without a target and the projector without a projected texture. The material itself
// is still handed over.
TEST_F(ProjectedShadowHelper, PlainShadowTextureWarnsAndStillSetsTheMaterial) {
    QvTool::ProjectedShadowHelper* rig = Make();
    Engine::Material* mat = Engine::Material::Create("Shadow");
    mat->SetTexture("_ShadowTex", Engine::RenderAssets::Adopt(std::make_unique<Engine::Texture2D>(4, 4)));
    rig->shodowMaterial = mat;
    rig->OnValidateChange();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Shadow Material is null, Please Set");
    EXPECT_FALSE(camera->targetTexture);
    EXPECT_EQ(projector->material.Get(), mat);
    EXPECT_EQ(projector->projectedTexture("_ShadowTex"), nullptr);
}

TEST_F(ProjectedShadowHelper, ResetReadsTheProjectorBack) {
    QvTool::ProjectedShadowHelper* rig = Make();
    projector->ignoreLayers = ~(1 << 2);
    projector->orthographicSize = 3.0f;
    projector->farClipPlane = 12.0f;
    camera->cullingMask = 1 << 5;
    rig->Reset();
    // The inversion runs backwards here: ignoring ~(1 << 2) means receiving on layer 2 alone.
    EXPECT_EQ(rig->receiveShodowLayers, 1 << 2);
    EXPECT_FLOAT_EQ(rig->OrthographicSize, 3.0f);
    EXPECT_FLOAT_EQ(rig->FarClipPlane, 12.0f);
    EXPECT_EQ(rig->targetLayers, 1 << 5);
    // Depth, near plane and background are not read back; Reset writes these fixed values to the
    // camera.
    EXPECT_FLOAT_EQ(camera->depth, -100.0f);
    EXPECT_FLOAT_EQ(camera->nearClipPlane, 0.0f);
    EXPECT_EQ(camera->backgroundColor, Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(ProjectedShadowHelper, KeepsItsOffsetToTheFollowTarget) {
    Engine::Transform* target = Engine::SceneObject::Create("Hero")->transform();
    target->SetPosition({1.0f, 0.0f, 0.0f});
    Engine::SceneObject* object = Engine::SceneObject::Create("ShadowRig");
    object->SetActive(false);
    object->transform()->SetPosition({1.0f, 5.0f, -2.0f});
    auto* rig = object->AddComponent<QvTool::ProjectedShadowHelper>();
    rig->followTarget = target;
    object->SetActive(true);
    // The offset (1, 5, -2) - (1, 0, 0) = (0, 5, -2) must be taken before the target moves, or the
    // old distance would be lost.
    Frames(1);
    target->SetPosition({4.0f, 1.0f, 0.0f});
    Frames(1);
    // The new target position (4, 1, 0) plus the offset (0, 5, -2).
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(4.0f, 6.0f, -2.0f));
}
