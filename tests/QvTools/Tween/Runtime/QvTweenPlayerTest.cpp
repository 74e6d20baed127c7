/*
 * Loads tween players from scene text, copies them, plays them and checks how bad input is
 * reported. Load parses a document, builds its objects in a new scene and activates the roots;
 * problems met on the way end up in errors, and the valid remainder is kept. The tests then read
 * the player inside QvQuickTween, whose parameter object depends on the tween kind. The last test
 * uses a player on its own, without a component around it.
 */
#include "QvTools/Tween/Runtime/QvTweenPlayer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/SceneManager.h"
#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Tween/Runtime/QvQuickTween.h"
#include "QvTools/Tween/Runtime/TweenTransform.h"
#include "QvTools/Tween/TweenTest.h"

namespace {

using namespace QvTool;
using Engine::Vector3;

class QvTweenPlayerFixture : public TweenTest {
protected:
    /// The roots of a scene document, woken.
    std::vector<Engine::SceneObject*> Load(const char* text) {
        Engine::ObjectFileErrors fileErrors("Window.scene.json");
        std::vector<Engine::SceneObject*> roots;
        for (const Engine::SceneFileRoot& root :
             Engine::ObjectFile::BuildScene(nlohmann::json::parse(text), fileErrors, Engine::SceneManager::CreateScene("Window"))) {
            // The active flag from the document is applied here, after BuildScene has returned, so
            // objects wake once their tree and references exist.
            root.object->SetActive(root.active);
            roots.push_back(root.object.Get());
        }
        return roots;
    }
};

// The component sits on Window but aims at the child Panel, so the tests can tell a resolved
// reference from a fall-back to the component's own transform.
constexpr const char* kWindow = R"({"roots": [{
    "name": "Window",
    "components": [{"type": "QvTool.QvQuickTween",
        "tween": {"tweenTarget": {"ref": "Window/Panel", "component": "Engine.Transform"},
                  "tweenType": "ScaleTo", "playParams": {"toScale": [2, 3, 1]}, "deactiveOnFinish": true},
        "qvTweenParam": {"animationCurve": "QuadEaseIn", "duration": 0.5, "delay": 0.25}}],
    "children": [{"name": "Panel"}]
}]})";

TEST_F(QvTweenPlayerFixture, QuickTweenReadsItsPlayerAndANamedCurveFromAnObjectFile) {
    const std::vector<Engine::SceneObject*> roots = Load(kWindow);
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : errors.front());
    auto* quick = roots[0]->GetComponent<QvQuickTween>();
    ASSERT_NE(quick, nullptr);
    Engine::Transform* panel = roots[0]->transform()->Find("Panel");
    EXPECT_EQ(quick->tween.tweenTarget.Get(), panel);
    EXPECT_EQ(quick->tween.tweenType, QvTweenType::ScaleTo);
    ASSERT_NE(quick->tween.params<QvTweenPlayParamsScaleTo>(), nullptr);
    EXPECT_EQ(quick->tween.params<QvTweenPlayParamsScaleTo>()->toScale, Vector3(2, 3, 1));
    EXPECT_TRUE(quick->tween.deactiveOnFinish);
    EXPECT_FLOAT_EQ(quick->qvTweenParam.duration, 0.5f);
    EXPECT_FLOAT_EQ(quick->qvTweenParam.delay, 0.25f);
    // Quadratic ease-in squares the factor, 0.5 * 0.5 = 0.25, which tells the named curve from a
    // linear one that would give 0.5.
    EXPECT_NEAR(quick->qvTweenParam.animationCurve.Evaluate(0.5f), 0.25f, 1e-4f);

    quick->Play();
    // Has to cover the delay and the duration together, 0.25 + 0.5 = 0.75 s.
    Frames(60);
    EXPECT_EQ(panel->localScale(), Vector3(2, 3, 1));
    // It is the target that is switched off at the end.
    EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

TEST_F(QvTweenPlayerFixture, InstantiatedPlayerKeepsItsKindAndAimsInsideTheCopy) {
    const std::vector<Engine::SceneObject*> roots = Load(kWindow);
    Engine::SceneObject* copy = Engine::Instantiate(*roots[0]);
    auto* quick = copy->GetComponent<QvQuickTween>();
    ASSERT_NE(quick, nullptr);
    // A reference to an object inside the copied tree is moved to its counterpart in the copy;
    // otherwise playing the copy would scale the source's panel.
    EXPECT_EQ(quick->tween.tweenTarget.Get(), copy->transform()->Find("Panel"));
    ASSERT_NE(quick->tween.params<QvTweenPlayParamsScaleTo>(), nullptr);
    EXPECT_EQ(quick->tween.params<QvTweenPlayParamsScaleTo>()->toScale, Vector3(2, 3, 1));
    // Changing the copy shows that it has its own parameter object: the source keeps 2, 3, 1.
    quick->tween.params<QvTweenPlayParamsScaleTo>()->toScale = Vector3(5, 5, 5);
    EXPECT_EQ(roots[0]->GetComponent<QvQuickTween>()->tween.params<QvTweenPlayParamsScaleTo>()->toScale,
              Vector3(2, 3, 1));
}

TEST_F(QvTweenPlayerFixture, BadKindsCurvesAndKeysAreReportedAndTheRestLoads) {
    // Each component has one fault: an unknown kind, an unknown parameter key and an unknown
    // curve. Loading has to carry on past each of them.
    const std::vector<Engine::SceneObject*> roots = Load(R"({"roots": [{
        "name": "Window",
        "components": [
            {"type": "QvTool.QvQuickTween", "tween": {"tweenType": "Wobble", "deactiveOnFinish": true}},
            {"type": "QvTool.QvQuickTween", "tween": {"tweenType": 1, "playParams": {"toRot": [0, 0, 90], "spin": 2}}},
            {"type": "QvTool.QvQuickTween", "qvTweenParam": {"animationCurve": "Wiggle", "duration": 2}}]
    }]})");
    ASSERT_EQ(errors.size(), 3u);
    // Messages are matched by part, so they may hold more text; the path inside names the root,
    // the component and the field at fault.
    EXPECT_NE(errors[0].find("/roots/0/components/0/tween/tweenType: unknown tween type 'Wobble'"), std::string::npos)
        << errors[0];
    EXPECT_NE(errors[1].find("/roots/0/components/1/tween/playParams/spin: unknown field"), std::string::npos) << errors[1];
    EXPECT_NE(errors[2].find("/roots/0/components/2/qvTweenParam/animationCurve: unknown curve type 'Wiggle'"),
              std::string::npos)
        << errors[2];
    const std::vector<QvQuickTween*> quicks = roots[0]->GetComponents<QvQuickTween>();
    ASSERT_EQ(quicks.size(), 3u);
    EXPECT_TRUE(quicks[0]->tween.deactiveOnFinish);
    // The unknown kind leaves the default MoveTo in place, and the field after it is still read.
    EXPECT_EQ(quicks[0]->tween.tweenType, QvTweenType::MoveTo);
    // A kind may also be given as a number: 1 selects the rotate parameters, and toRot is kept
    // although its neighbour spin was rejected.
    ASSERT_NE(quicks[1]->tween.params<QvTweenPlayParamsRotateTo>(), nullptr);
    EXPECT_EQ(quicks[1]->tween.params<QvTweenPlayParamsRotateTo>()->toRot, Vector3(0, 0, 90));
    EXPECT_FLOAT_EQ(quicks[2]->qvTweenParam.duration, 2.0f);
}

TEST_F(QvTweenPlayerFixture, WholeTransformKindsPlay) {
    Engine::Transform* piece = Engine::SceneObject::Create("Piece")->transform();
    Engine::Transform* slot = Engine::SceneObject::Create("Slot")->transform();
    slot->SetPosition({4, 0, 0});
    QvTweenPlayer player;
    // The kind is set first, since the TransformTo parameters do not exist before it.
    EXPECT_TRUE(player.E_Refresh(QvTweenType::TransformTo));
    player.tweenTarget = Engine::Ref<Engine::Transform>(piece);
    player.params<QvTweenPlayParamsTransformTo>()->toTransform = Engine::Ref<Engine::Transform>(slot);
    player.params<QvTweenPlayParamsTransformTo>()->setParentOnFinish = true;
    EXPECT_EQ(player.playParams->ToInfo(), " -> Slot");
    player.Play(QvTweenParams(0.25f));
    ASSERT_NE(player.curTween.Get(), nullptr);
    Frames(30);
    EXPECT_EQ(piece->position(), Vector3(4, 0, 0));
    // The piece is parented to the slot at the end and keeps its world position of 4, 0, 0.
    EXPECT_EQ(piece->parent(), slot);

    EXPECT_TRUE(player.E_Refresh(QvTweenType::Transform));
    // The new kind starts with no transforms set. ToInfo puts that into its text and logs nothing,
    // so errors stays empty.
    EXPECT_EQ(player.playParams->ToInfo(), "Error Null Transform");
    EXPECT_TRUE(errors.empty());
}

}  // namespace
