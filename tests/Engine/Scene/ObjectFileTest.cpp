/*
 * Runs scene, template and data asset files through the loader and checks both the objects that
 * come out and the error lines. Files are written to a temporary assets folder, read into a
 * document, and built into a new scene whose roots stay inactive until the test wakes them. That
 * gap lets a test see that references are complete before Awake runs. The later tests feed in
 * broken files and expect an error that names the file, with the usable remainder still loaded
 * where the JSON itself can be parsed.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/AssetFolder.h"
#include "Engine/Scene/LoaderTypes.h"
#include "Engine/Scene/ObjectFile.h"
#include "Engine/Scene/ObjectFileErrors.h"
#include "Engine/Scene/Resources.h"
#include "Engine/Scene/SceneManager.h"

using Engine::LogType;
using Engine::SceneObject;
using LoaderTypes::Piece;

namespace {

// References in a template are paths from its root: "Label" is the child and the empty path is the
// root itself. An instance's peer must therefore be its own Piece.
constexpr const char* kCell = R"({
    "name": "Cell",
    "components": [{"type": "Tests.Loader.Piece", "number": 1, "target": {"ref": "Label"}, "peer": {"ref": ""}}],
    "children": [{"name": "Label", "components": [{"type": "Tests.Loader.Marker", "value": 4}]}]
})";

// Refers to a template and to another data asset, so loading this one file also brings in both.
constexpr const char* kRules = R"({"type": "Tests.Loader.Settings", "lives": 5, "title": "Hex", "speeds": [0.5, 1.5],
    "prefab": {"asset": "Cells/Cell"}, "next": {"asset": "Config/Base"}})";

// Board refers to Hud, which comes later in the file, and Hud refers back to Board, so references
// can be resolved only after all objects exist. The override keys are paths inside the template
// instance: the empty key changes its root and "Label" its child. "range" gives only "max", to
// show that "min" keeps its default.
constexpr const char* kGame = R"({"roots": [
    {"name": "Board", "tag": "Board", "layer": 5,
     "transform": {"position": [1, 2, 3], "rotation": [0, 0, 90], "scale": [2, 2, 2]},
     "components": [{"type": "Tests.Loader.Piece", "enabled": false, "flag": true, "number": 7, "speed": 2.5,
                     "label": "board", "shape": 6, "offset": [1, 0, -1], "tint": "#FF000080", "range": {"max": 9},
                     "steps": [1, 2, 3], "target": {"ref": "Board/Slots/Slot"},
                     "peer": {"ref": "Hud", "component": "Tests.Loader.Piece"}, "anchor": {"ref": "Board/Slots"},
                     "settings": {"asset": "Config/Rules"}, "prefab": {"asset": "Cells/Cell"},
                     "onHit": [{"target": {"ref": "Hud"}, "component": "Tests.Loader.Piece", "method": "Hit"}]}],
     "children": [
        {"name": "Slots", "active": false, "children": [{"name": "Slot"}]},
        {"template": "Cells/Cell", "name": "Cell 1", "transform": {"position": [4, 0, 0]},
         "overrides": {"": {"Tests.Loader.Piece": {"number": 5, "settings": {"asset": "Config/Base"}}},
                       "Label": {"active": false, "Tests.Loader.Marker": {"value": 8}}}}]},
    {"name": "Hud", "components": [{"type": "Tests.Loader.Piece", "peer": {"ref": "Board", "component": "Tests.Loader.Piece"},
                                    "target": {"ref": "Board/Cell 1/Label"}}]},
    {"name": "Hidden", "active": false, "components": [{"type": "Tests.HookRecorder"}]}
]})";

class ObjectFile : public RecorderTest {
protected:
    // The base fixture is set up first. The types are registered before a test loads a file, since
    // the files name them by string.
    void SetUp() override {
        RecorderTest::SetUp();
        LoaderTypes::Register();
        assets.Write("Resources/Cells/Cell.template.json", kCell);
        assets.Write("Resources/Config/Rules.asset.json", kRules);
        assets.Write("Resources/Config/Base.asset.json", R"({"type": "Tests.Loader.Settings"})");
        // Plain text under a sound's extension: the resource is found but cannot be read, which
        // gives a different error from a missing one.
        assets.Write("Resources/Sounds/beep.wav", "not really a sound");
    }

    /// Builds a scene file into a new scene, held inactive, as SceneManager does before waking it.
    std::vector<Engine::SceneFileRoot> Build(const std::string& relative, const std::string& text) {
        assets.Write(relative, text);
        // The errors carry the short "Assets/..." label instead of the temporary path, which
        // differs from run to run.
        Engine::ObjectFileErrors errors(AssetFolder::Label(relative));
        auto document = Engine::ObjectFile::Read(assets.root / relative, errors);
        scene = Engine::SceneManager::CreateScene(relative);
        // A file that cannot be parsed gives no document, and the result is an empty list. The new
        // scene exists even then, so a caller that builds repeatedly has to unload it.
        return document ? Engine::ObjectFile::BuildScene(*document, errors, scene) : std::vector<Engine::SceneFileRoot>{};
    }

    static void Wake(const std::vector<Engine::SceneFileRoot>& roots) {
        // Activates the roots in file order. One that the file marks inactive is passed over, so
        // it stays asleep.
        for (const auto& root : roots)
            if (root.active) root.object->SetActive(true);
    }

    // As a member it exists before SetUp writes to it and is removed only after the test body is
    // done.
    AssetFolder assets;
    Engine::Scene scene;
};

/// The pointer of every node below the root of `node`.
void CollectPointers(const nlohmann::json& node, const nlohmann::json::json_pointer& at, std::vector<nlohmann::json::json_pointer>& out) {
    // A node is listed before its children, and a scalar ends the recursion. For {"a": [1]} the
    // list becomes /a, /a/0; the starting node itself is not added.
    if (node.is_object())
        for (auto it = node.begin(); it != node.end(); ++it) {
            out.push_back(at / it.key());
            CollectPointers(it.value(), at / it.key(), out);
        }
    if (node.is_array())
        for (std::size_t i = 0; i < node.size(); ++i) {
            out.push_back(at / i);
            CollectPointers(node[i], at / i, out);
        }
}

}  // namespace

TEST_F(ObjectFile, SceneBuildsWholeWithEveryFieldKindBeforeAnythingWakes) {
    Engine::Debug::ScopedCapture log;
    auto roots = Build("Scenes/Game.scene.json", kGame);

    ASSERT_EQ(roots.size(), 3u);
    EXPECT_EQ(log.Count(LogType::Error), 0u);
    EXPECT_TRUE(HookRecorder::calls.empty());
    EXPECT_TRUE(Piece::wakes.empty());
    for (const auto& root : roots) EXPECT_FALSE(root.object->activeSelf()) << root.object->name << " is held until woken";
    // The objects are all held inactive at this point, so the state wanted by the file travels
    // separately in the active flag.
    EXPECT_EQ((std::vector<bool>{roots[0].active, roots[1].active, roots[2].active}), (std::vector<bool>{true, true, false}));

    // Board's Piece is disabled in the file, yet Awake still runs for it; being disabled holds
    // back OnEnable, not Awake.
    Wake(roots);
    // Parent first, depth first, roots in file order; every field, forward references too, already set.
    EXPECT_EQ(Piece::wakes, (std::vector<std::string>{"Board.Awake:Hud", "Cell 1.Awake:Cell 1", "Hud.Awake:Board"}));
    EXPECT_TRUE(HookRecorder::calls.empty()) << "an inactive root does not wake";

    SceneObject* board = roots[0].object.Get();
    EXPECT_EQ(board->tag, "Board");
    EXPECT_EQ(board->layer, 5);
    EXPECT_EQ(board->transform()->localPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_NEAR(board->transform()->localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(board->transform()->localScale(), Engine::Vector3(2, 2, 2));
    auto* piece = board->GetComponent<Piece>();
    EXPECT_FALSE(piece->enabled());
    EXPECT_TRUE(piece->flag);
    EXPECT_EQ(piece->number, 7);
    EXPECT_FLOAT_EQ(piece->speed, 2.5f);
    EXPECT_EQ(piece->label, "board");
    EXPECT_EQ(piece->shape, LoaderTypes::Shape::Hex);
    EXPECT_EQ(piece->offset, Engine::Vector3(1, 0, -1));
    // The alpha byte 80 in hex is 128, and 128 / 255 is about 0.502, hence the tolerance around
    // 0.5.
    EXPECT_NEAR(piece->tint.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(piece->range.min, 0);
    EXPECT_FLOAT_EQ(piece->range.max, 9);
    EXPECT_EQ(piece->steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(piece->target.Get(), board->transform()->Find("Slots/Slot")->sceneObject()) << "under an inactive parent too";
    EXPECT_EQ(piece->anchor.Get(), board->transform()->Find("Slots"));
    // Comparing pointers shows that the field and a separate Load share one loaded asset, not two
    // equal copies.
    EXPECT_EQ(piece->settings.Get(), Engine::Resources::Load<LoaderTypes::Settings>("Config/Rules"));
    EXPECT_EQ(piece->settings->lives, 5);
    EXPECT_EQ(piece->prefab.Get(), Engine::Resources::Load<SceneObject>("Cells/Cell"));
    auto* hud = roots[1].object->GetComponent<Piece>();
    EXPECT_EQ(piece->peer.Get(), hud);
    // Goes through the target, component and method names in the file: Board's event must end up
    // in Hud's Piece.
    piece->onHit.Invoke();
    EXPECT_EQ(hud->hits, 1);

    SceneObject* cell = board->transform()->Find("Cell 1")->sceneObject();
    auto* cellPiece = cell->GetComponent<Piece>();
    EXPECT_EQ(cell->transform()->localPosition(), Engine::Vector3(4, 0, 0));
    // The template says 1 and the override 5. The test ends by loading the template again to see
    // that it still holds 1.
    EXPECT_EQ(cellPiece->number, 5);
    EXPECT_EQ(cellPiece->settings.Get(), Engine::Resources::Load<LoaderTypes::Settings>("Config/Base"));
    EXPECT_EQ(cellPiece->peer.Get(), cellPiece) << "references inside the template point into the clone";
    SceneObject* label = cell->transform()->Find("Label")->sceneObject();
    EXPECT_EQ(cellPiece->target.Get(), label);
    EXPECT_FALSE(label->activeSelf());
    EXPECT_EQ(label->GetComponent<LoaderTypes::Marker>()->value, 8);
    EXPECT_EQ(hud->target.Get(), label) << "a path may lead into a template instance";

    SceneObject* original = Engine::Resources::Load<SceneObject>("Cells/Cell");
    EXPECT_EQ(original->GetComponent<Piece>()->number, 1) << "overrides leave the template alone";
    EXPECT_EQ(original->transform()->Find("Label")->GetComponent<LoaderTypes::Marker>()->value, 4);
    EXPECT_TRUE(original->transform()->Find("Label")->sceneObject()->activeSelf());
}

TEST_F(ObjectFile, DataAssetsReadTheirFieldsAndReferToOtherAssets) {
    Engine::Debug::ScopedCapture log;
    auto* rules = Engine::Resources::Load<LoaderTypes::Settings>("Config/Rules");
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->name, "Rules");
    EXPECT_EQ(rules->lives, 5);
    EXPECT_EQ(rules->title, "Hex");
    EXPECT_EQ(rules->speeds, (std::vector<float>{0.5f, 1.5f}));
    // Load without a type finds the same asset as the typed reference.
    EXPECT_EQ(rules->next.Get(), Engine::Resources::Load("Config/Base"));
    EXPECT_EQ(rules->next->title, "untitled") << "fields the file leaves out keep their defaults";
    EXPECT_EQ(rules->prefab.Get(), Engine::Resources::Load("Cells/Cell"));
    EXPECT_EQ(log.Count(LogType::Error), 0u);
}

// Puts many independent mistakes into a few files and expects one line for each. A bad value costs
// only its own field, entry or child, so the neighbours placed beside the mistakes must still
// arrive.
TEST_F(ObjectFile, EachFailureIsOneLineNamingFileAndPointerAndTheRestLoads) {
    // The template lists itself as a child. That child is refused, which ends the recursion, while
    // its sibling "Kept" still loads.
    assets.Write("Resources/Loop.template.json", R"({"children": [{"template": "Loop"}, {"name": "Kept"}]})");
    assets.Write("Resources/Config/Wrong.asset.json", R"({"type": "Tests.Loader.Piece"})");
    // Has two bad fields ahead of a good one, so "title" shows that reading goes on after an
    // error.
    assets.Write("Resources/Config/Odd.asset.json", R"({"type": "Tests.Loader.Settings", "prefab": {"ref": "X"}, "lives": "many", "title": "kept"})");
    const std::string bad = R"({"roots": [
        {"name": "Good", "components": [{"type": "Tests.Loader.Piece", "number": 2}]},
        {"name": "Bad", "colour": 1,
         "components": [
            {"type": "Tests.Nope"},
            {"type": "Tests.Loader.Piece", "speed": "fast", "sped": 1, "steps": [1, "two"], "range": {"max": "x"},
             "target": {"ref": "Nowhere"}, "peer": {"ref": "Good", "component": "Tests.Loader.Marker"},
             "settings": {"asset": "Config/Missing"}, "prefab": {"asset": "Sounds/beep"}, "number": 3},
            {"type": "Tests.Loader.Marker", "enabled": false}],
         "children": [
            {"template": "Cells/Missing"},
            {"template": "Cells/Cell", "overrides": {"Nope": {}, "Label": {"Tests.Loader.Piece": {}}}},
            {"name": 5},
            {"transform": {"position": [1, 2]}}]},
        "stray"
    ]})";
    const std::string scene = AssetFolder::Label("Scenes/Bad.scene.json") + ": ";
    const std::string odd = AssetFolder::Label("Resources/Config/Odd.asset.json") + ": ";
    // The order here does not matter, as the lines are looked up one by one. A pointer such as
    // /roots/1/components/1/steps/1 counts from zero: second root, second component, second step.
    const std::vector<std::string> expected = {
        scene + "/roots/1/colour: unknown key",
        scene + "/roots/1/components/0/type: unknown type 'Tests.Nope'",
        scene + "/roots/1/components/2/enabled: only behaviours can be enabled or disabled; Tests.Loader.Marker is not one",
        scene + "/roots/1/children/0/template: no resource 'Cells/Missing' in Assets/Resources",
        scene + "/roots/1/children/1/overrides/Nope: no object 'Nope' in this instance of 'Cell'",
        scene + "/roots/1/children/1/overrides/Label/Tests.Loader.Piece: 'Label' has no Tests.Loader.Piece",
        scene + "/roots/1/children/2/name: expected a string, got number",
        scene + "/roots/1/children/3/transform/position: expected an array of 3 numbers, got array of 2",
        scene + "/roots/2: expected an object, got string",
        scene + "/roots/1/components/1/speed: expected a number, got string",
        scene + "/roots/1/components/1/sped: unknown field of Tests.Loader.Piece",
        scene + "/roots/1/components/1/steps/1: expected an integer, got string",
        scene + "/roots/1/components/1/range/max: expected a number, got string",
        scene + "/roots/1/components/1/target: no object 'Nowhere' in this file",
        scene + "/roots/1/components/1/peer: 'Good' has no Tests.Loader.Marker",
        scene + "/roots/1/components/1/settings: no resource 'Config/Missing' in Assets/Resources",
        scene + "/roots/1/components/1/prefab: 'Sounds/beep' failed to load (Assets/Resources/Sounds/beep.wav)",
        AssetFolder::Label("Resources/Sounds/beep.wav") + ": not a readable WAV",
        AssetFolder::Label("Resources/Loop.template.json") + ": /children/0/template: 'Loop' includes itself",
        AssetFolder::Label("Resources/Config/Wrong.asset.json") + ": /type: 'Tests.Loader.Piece' is not a data asset type (an Engine.Asset)",
        odd + "/prefab: a data asset has no objects to refer to; name assets with {\"asset\": ...}",
        odd + "/lives: expected an integer, got string",
        AssetFolder::Label("Scenes/Broken.scene.json") + ": invalid JSON: parse error at line 1, column 12",
    };

    Engine::Debug::ScopedCapture log;
    auto roots = Build("Scenes/Bad.scene.json", bad);
    // The scene does not mention these three resources, so they are loaded directly to bring out
    // their errors.
    SceneObject* loop = Engine::Resources::Load<SceneObject>("Loop");
    EXPECT_EQ(Engine::Resources::Load("Config/Wrong"), nullptr);
    auto* oddAsset = Engine::Resources::Load<LoaderTypes::Settings>("Config/Odd");
    // The text is 11 characters long and stops inside the open array, so the parser reports column
    // 12, just past the end.
    Build("Scenes/Broken.scene.json", R"({"roots": [)");

    std::vector<std::string> errors;
    for (const auto& record : log.records())
        if (record.type == LogType::Error) errors.push_back(record.text);
    // Matching by prefix leaves room for the parser's own wording at the end of a line. One match
    // for each expected line, together with equal totals, rules out both repeated and unexpected
    // errors.
    for (const std::string& line : expected)
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [&line](const std::string& e) { return e.starts_with(line); }), 1) << line;
    EXPECT_EQ(errors.size(), expected.size());

    // The file lists three roots, but "stray" is a string and yields no object.
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0].object->GetComponent<Piece>()->number, 2);
    SceneObject* badRoot = roots[1].object.Get();
    EXPECT_EQ(badRoot->GetComponent<Piece>()->number, 3) << "good fields of a bad component still load";
    EXPECT_NE(badRoot->GetComponent<LoaderTypes::Marker>(), nullptr);
    // Four children are listed. Those with a bad name, position or override stay, with only the
    // faulty part ignored.
    EXPECT_EQ(badRoot->transform()->childCount(), 3) << "only the missing template is left out";
    ASSERT_NE(loop, nullptr);
    EXPECT_NE(loop->transform()->Find("Kept"), nullptr);
    ASSERT_NE(oddAsset, nullptr);
    EXPECT_EQ(oddAsset->title, "kept");
}

TEST_F(ObjectFile, GarbledFilesNeverCrashAndAlwaysSayWhere) {
    // Parsing and dumping removes the layout whitespace, so nearly all positions hit real content,
    // and the last character is the brace that closes the document.
    const std::string valid = nlohmann::json::parse(kGame).dump();
    const std::string file = "Scenes/Fuzz.scene.json";
    // Builds one damaged text under a fresh log capture and requires at least one error, with each
    // error starting with the scene's label. The templates and assets it refers to are intact, so
    // a line naming another file would be wrong here.
    auto check = [&](const std::string& text, const std::string& what) {
        Engine::Debug::ScopedCapture log;
        Build(file, text);
        // Build makes a new scene on each call, and these loops call it many times; unloading
        // keeps earlier objects from piling up.
        Engine::SceneManager::UnloadScene(scene);
        std::size_t errors = 0;
        for (const auto& record : log.records()) {
            // Exceptions count as errors too, so one that was logged without the file's label
            // fails the check below.
            if (record.type != LogType::Error && record.type != LogType::Exception) continue;
            ++errors;
            EXPECT_TRUE(record.text.starts_with(AssetFolder::Label(file) + ": ")) << what << ": " << record.text;
        }
        EXPECT_GE(errors, 1u) << what;
    };
    // Every strict prefix leaves the document open; control and non-UTF-8 bytes are never valid JSON.
    for (std::size_t cut = 0; cut + 1 < valid.size(); cut += 13) check(valid.substr(0, cut), "cut at " + std::to_string(cut));
    // The step of 11 is odd, so the positions alternate between even and odd and both kinds of bad
    // byte are spread over the text.
    for (std::size_t at = 0; at < valid.size(); at += 11) {
        std::string garbled = valid;
        garbled[at] = at % 2 ? '\x01' : '\xff';
        check(garbled, "byte " + std::to_string(at));
    }
    // Well-formed JSON with one value of the wrong kind anywhere: every node of this file is typed.
    const nlohmann::json document = nlohmann::json::parse(valid);
    std::vector<nlohmann::json::json_pointer> pointers;
    // The document's root is not in the list, so the swaps below change values inside it and never
    // the whole.
    CollectPointers(document, nlohmann::json::json_pointer(), pointers);
    for (const auto& pointer : pointers) {
        nlohmann::json swapped = document;
        // Strings become a number and everything else becomes a string, so the kind always
        // changes. A new copy per pointer keeps it to one mistake at a time.
        swapped[pointer] = swapped[pointer].is_string() ? nlohmann::json(7) : nlohmann::json("x");
        check(swapped.dump(), "kind swap at " + pointer.to_string());
    }
}
