/*
 * Clip, controller and object files are written to an asset folder and loaded through Resources,
 * then the resulting objects are checked. One test follows the whole chain, from an object file to
 * its controller, to the clips and finally to a running animator that fires a clip event. The last
 * test feeds in faulty files and expects one error for each, naming the file and the place inside
 * it. Files must be written before the Load that needs them, and log captures are opened before
 * loading so that they see its errors.
 */
#include "Engine/Animation/AnimationLoaders.h"

#include <gtest/gtest.h>

#include "Engine/Animation/AnimationTest.h"
#include "Engine/Core/Debug.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"

using Engine::AnimationClip;
using Engine::AnimatorController;
using Engine::Resources;

namespace {

// Adds an asset folder to the animation fixture, so clips come from files here and not from
// MakeClip.
class AnimationLoaders : public AnimationTest {
protected:
    // The two files differ in what they leave out. PopupShow has no name or length and lists its
    // later event first, so the loader must fill in or sort these. PopupHide states its name and
    // length but not whether it loops.
    void WriteClips() {
        assets.Write("Resources/Anim/PopupShow.anim.json", R"({
            "loop": true,
            "curves": [
                {"path": "Panel", "property": "scale.x", "keys": [[0, 0], [0.5, 1]]},
                {"property": "alpha", "keys": [[0, 0, 0, 2], [0.25, 1, 2, 0]]}
            ],
            "events": [{"time": 0.5, "functionName": "Value", "floatParameter": 1.5}, {"time": 0.1, "functionName": "Hit"}]
        })");
        assets.Write("Resources/Anim/PopupHide.anim.json", R"({"name": "Hide", "length": 2,
            "curves": [{"path": "", "property": "position.y", "keys": [[0, 0], [1, 5]], "postWrapMode": "Loop"}]})");
    }

    AssetFolder assets;
};

}  // namespace

TEST_F(AnimationLoaders, ClipFileGivesCurvesEventsAndLength) {
    WriteClips();
    Engine::Debug::ScopedCapture log;
    AnimationClip* show = Resources::Load<AnimationClip>("Anim/PopupShow");
    ASSERT_NE(show, nullptr);
    // Without a name in the file, the clip takes the file's name up to the first dot.
    EXPECT_EQ(show->name, "PopupShow");
    EXPECT_TRUE(show->isLooping());
    EXPECT_EQ(show->length, 0.5f);  // the last key or event
    ASSERT_EQ(show->curves.size(), 2u);
    EXPECT_EQ(show->curves[0].path, "Panel");
    EXPECT_EQ(show->curves[0].property, Engine::ClipProperty::ScaleX);
    EXPECT_EQ(show->curves[1].property, Engine::ClipProperty::CanvasGroupAlpha);
    // Over 0.25 s both slopes of 2 become 0.5. At the middle their terms, 0.0625 and -0.0625,
    // cancel, leaving half of the value 1.
    EXPECT_NEAR(show->curves[1].curve.Evaluate(0.125f), 0.5f, 1e-5f);
    ASSERT_EQ(show->events.size(), 2u);
    // Events are sorted by time on loading, so the one at 0.1 comes before the one at 0.5.
    EXPECT_EQ(show->events[0].functionName, "Hit");
    EXPECT_EQ(show->events[1].floatParameter, 1.5f);

    AnimationClip* hide = Resources::Load<AnimationClip>("Anim/PopupHide");
    ASSERT_NE(hide, nullptr);
    EXPECT_EQ(hide->name, "Hide");
    // A stated length wins over the last key, which is at 1.
    EXPECT_EQ(hide->length, 2.0f);
    EXPECT_FALSE(hide->loop);
    // The curve's wrap mode is separate from the clip's loop flag, which stays false.
    EXPECT_EQ(hide->curves[0].curve.postWrapMode, Engine::WrapMode::Loop);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AnimationLoaders, ControllerFileLoadsAndDrivesAnAnimatorFromAnObjectFile) {
    WriteClips();
    assets.Write("Resources/Anim/Popup.controller.json", R"({"layers": [{
        "name": "Base Layer", "defaultState": "Show",
        "states": [
            {"name": "Empty"},
            {"name": "Show", "clip": "Anim/PopupShow", "speed": 2},
            {"name": "Hide", "clip": "Anim/PopupHide", "loop": true},
            {"name": "HideAgain", "clip": "Anim/PopupHide"}
        ]}]})");
    assets.Write("Resources/Popup.template.json", R"({"name": "Popup", "components": [
        {"type": "Tests.ClipEventReceiver"},
        {"type": "Engine.Animator", "runtimeAnimatorController": {"asset": "Anim/Popup"}, "speed": 0.5}]})");
    Engine::Debug::ScopedCapture log;
    AnimatorController* controller = Resources::Load<AnimatorController>("Anim/Popup");
    ASSERT_NE(controller, nullptr);
    ASSERT_EQ(controller->layers.size(), 1u);
    const Engine::AnimatorControllerLayer& layer = controller->layers[0];
    ASSERT_EQ(layer.states.size(), 4u);
    // The file names the default state, and loading turns the name into an index into the states.
    EXPECT_EQ(layer.defaultState, 1);
    EXPECT_EQ(layer.states[0].clip, nullptr);
    EXPECT_EQ(layer.states[1].speed, 2.0f);
    // A state without its own loop flag takes the clip's: true for Show, false for HideAgain. Hide
    // sets the flag itself and overrides the clip.
    EXPECT_TRUE(layer.states[1].loop);
    EXPECT_TRUE(layer.states[2].loop);
    EXPECT_FALSE(layer.states[3].loop);
    // Three states have a clip but two of them share one, so the list holds each clip once, in the
    // order of first use.
    const std::vector<AnimationClip*> clipList = controller->animationClips();
    ASSERT_EQ(clipList.size(), 2u);
    EXPECT_EQ(clipList[0]->name, "PopupShow");
    EXPECT_EQ(clipList[1]->name, "Hide");

    Engine::SceneObject* popupTemplate = Resources::Load<Engine::SceneObject>("Popup");
    ASSERT_NE(popupTemplate, nullptr);
    Engine::SceneObject* popup = Engine::Instantiate(*popupTemplate);
    ASSERT_NE(popup, nullptr);
    auto* animator = popup->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // The asset reference in the object file leads to the very controller loaded above, not to a
    // second copy.
    EXPECT_EQ(animator->runtimeAnimatorController(), controller);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show"));
    Frames(6, 0.05);  // 0.3 s at speed 0.5 * 2
    // 0.3 s at an effective speed of 1 on a clip of 0.5 s gives 0.6. That passes the event at 0.1
    // but not the one at 0.5, so only "Hit" is recorded.
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    EXPECT_EQ(popup->GetComponent<ClipEventReceiver>()->calls, (std::vector<std::string>{"Hit"}));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0u);
}

TEST_F(AnimationLoaders, BadFilesLogOneErrorNamingTheFileAndPath) {
    WriteClips();
    struct Case {
        const char* file;
        const char* text;
        bool loads;
        const char* error;
    };
    // A file whose overall shape is wrong yields no object. A fault in one item is logged with its
    // path, and the rest of the file still loads.
    const Case cases[] = {
        {"Broken.controller.json", "{\"layers\": [", false, "Broken.controller.json: not valid JSON"},
        {"NoLayers.controller.json", R"({"states": []})", false, "NoLayers.controller.json: layers: expected an array"},
        {"LostClip.controller.json", R"({"layers": [{"states": [{"name": "A", "clip": "Anim/None"}]}]})", true,
         "LostClip.controller.json: layers[0].states[0].clip: cannot load 'Anim/None'"},
        {"Twice.controller.json", R"({"layers": [{"states": [{"name": "A"}, {"name": "A"}]}]})", true,
         "Twice.controller.json: layers[0].states[1].name: state 'A' is listed twice"},
        {"NoDefault.controller.json", R"({"layers": [{"defaultState": "B", "states": [{"name": "A"}]}]})", true,
         "NoDefault.controller.json: layers[0].defaultState: no state 'B'"},
        {"BrokenClip.anim.json", "[1, 2]", false, "BrokenClip.anim.json: expected an object"},
        {"BadProperty.anim.json", R"({"curves": [{"property": "size.x", "keys": []}, {"property": "active", "keys": [[0, 1]]}]})",
         true, "BadProperty.anim.json: curves[0].property: unknown property 'size.x'"},
        {"BadKey.anim.json", R"({"curves": [{"property": "scale.y", "keys": [[0, "big"]]}]})", true,
         "BadKey.anim.json: curves[0].keys[0][1]: expected a number"},
        {"BadEvent.anim.json", R"({"events": [{"time": 1}]})", true, "BadEvent.anim.json: events[0].functionName: a method name"},
    };
    for (const Case& c : cases) {
        const std::string relative = std::string("Resources/Anim/") + c.file;
        assets.Write(relative, c.text);
        std::string path = std::string("Anim/") + c.file;
        // Resources paths carry no extension, so "Anim/Broken.controller.json" is cut to
        // "Anim/Broken".
        path = path.substr(0, path.find('.'));
        // A fresh capture for each case keeps the count of one from including earlier files.
        Engine::Debug::ScopedCapture log;
        // The untyped Load serves both kinds, since the cases mix controllers and clips.
        Engine::Object* loaded = Resources::Load(path);
        EXPECT_EQ(loaded != nullptr, c.loads) << c.file;
        EXPECT_EQ(log.Count(Engine::LogType::Error), 1u) << c.file;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, AssetFolder::Label("Resources/Anim/") + c.error))
            << (log.records().empty() ? std::string("no line") : log.records().front().text);
    }
    auto* partial = Resources::Load<AnimationClip>("Anim/BadProperty");
    ASSERT_NE(partial, nullptr);
    // The curve with the unknown property is dropped, while the "active" curve after it is kept.
    EXPECT_EQ(partial->curves.size(), 1u);
    auto* lost = Resources::Load<AnimatorController>("Anim/LostClip");
    ASSERT_NE(lost, nullptr);
    // The state stays in the layer even though its clip could not be loaded.
    EXPECT_EQ(lost->layers[0].states.size(), 1u);
}
