/*
 * Checks the fading of whole groups of sprites. The static SetAlpha writes an alpha to the current
 * members and records it in DictAlpha under the group's name, from where GetAlpha and members of
 * the _GetAlpha type take it later. The _SetAlpha component is the other way in: it pushes its
 * alpha to the members when it changes, without recording it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_GetAlpha.h"
#include "QvTools/Tools/FindObj/QvGroupSpriteRenderer_SetAlpha.h"

using Engine::SceneObject;
using Engine::SpriteRenderer;

namespace {

class QvGroupSpriteRenderer : public QvToolsLogTest {
protected:
    void SetUp() override {
        QvToolsLogTest::SetUp();
        // The dictionary is static, so alphas recorded in one test would otherwise be handed to
        // members made in the next.
        QvTool::QvGroupSpriteRenderer::DictAlpha.clear();
    }

    template <class T = QvTool::QvGroupSpriteRenderer>
    static SpriteRenderer* Member(const std::string& group, bool active = true) {
        SceneObject* object = SceneObject::Create("Sprite");
        object->SetActive(false);
        // The renderer goes on before the member, so that Refresh has one to find. It is also what
        // the caller gets back, since the tests look at its colour.
        auto* renderer = object->AddComponent<SpriteRenderer>();
        auto* member = object->AddComponent<T>();
        member->groupName = group;
        member->Refresh();
        if (active) object->SetActive(true);
        return renderer;
    }
};

TEST_F(QvGroupSpriteRenderer, SetAlphaRecordsEvenWithoutAGroupAndLaterMembersTakeTheRecordedAlpha) {
    QvTool::QvGroupSpriteRenderer::SetAlpha("Fog", 0.5f);
    EXPECT_EQ(infos, std::vector<std::string>{"Don't find group list the name is Fog"});
    // The recorded 0.5 wins over the second argument, which is returned only for a name without a
    // record, as in the next line.
    EXPECT_EQ(QvTool::QvGroupSpriteRenderer::GetAlpha("Fog", 1), 0.5f);
    EXPECT_EQ(QvTool::QvGroupSpriteRenderer::GetAlpha("Never", 0.25f), 0.25f);

    // Made after SetAlpha, so its 0.5 can come only from the record.
    SpriteRenderer* late = Member<QvTool::QvGroupSpriteRenderer_GetAlpha>("Fog");
    EXPECT_EQ(late->color.a, 0.5f);
    SpriteRenderer* fresh = Member<QvTool::QvGroupSpriteRenderer_GetAlpha>("Clear");
    EXPECT_EQ(fresh->color.a, 1.0f) << "1 when nothing was recorded";
}

TEST_F(QvGroupSpriteRenderer, SetAlphaReachesEveryMemberOfTheGroup) {
    SpriteRenderer* a = Member("Trees");
    SpriteRenderer* b = Member("Trees");
    SpriteRenderer* other = Member("Rocks");
    QvTool::QvGroupSpriteRenderer::SetAlpha("Trees", 0.25f);
    EXPECT_EQ(a->color.a, 0.25f);
    EXPECT_EQ(b->color.a, 0.25f);
    EXPECT_EQ(other->color.a, 1.0f);
    EXPECT_EQ(QvTool::QvGroupSpriteRenderer::FindObjs("Trees").front(), a->sceneObject());
}

TEST_F(QvGroupSpriteRenderer, TheSetAlphaComponentPushesOncePerChangeWithoutRecording) {
    SpriteRenderer* a = Member("Water");
    SceneObject* pusherObject = SceneObject::Create("Pusher");
    pusherObject->SetActive(false);
    auto* pusher = pusherObject->AddComponent<QvTool::QvGroupSpriteRenderer_SetAlpha>();
    pusher->groupName = "Water";
    // Set before activation and thus taken as the start value. Two frames later the sprite is
    // still at 1, because nothing has changed since.
    pusher->alpha = 0.5f;
    pusherObject->SetActive(true);
    Frames(2);
    EXPECT_EQ(a->color.a, 1.0f) << "the start value counts as pushed";

    pusher->alpha = 0.75f;
    Frames(1);
    EXPECT_EQ(a->color.a, 0.75f);
    // Written behind the pusher's back: if it pushed every frame, the 0.1 would turn back into
    // 0.75.
    a->color.a = 0.1f;
    Frames(1);
    EXPECT_EQ(a->color.a, 0.1f) << "an unchanged alpha pushes nothing";
    // Getting the fallback of -1 back shows that no alpha was recorded for the group.
    EXPECT_EQ(QvTool::QvGroupSpriteRenderer::GetAlpha("Water", -1), -1);
}

}  // namespace
