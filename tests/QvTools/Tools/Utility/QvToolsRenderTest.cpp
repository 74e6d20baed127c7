/*
 * Checks the rendering helpers of QvTools: editing a renderer's material list, converting points
 * between two cameras, and capturing a camera's picture to a PNG. The fixture points the
 * application's persistent data path at a temporary folder before a test and resets it afterwards,
 * so captures land where they can be read back and deleted. The capture test decodes the written
 * file and samples pixels, covering the path from scene to disk. Refused input is recognised by an
 * empty returned path and a logged error.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Texture2D.h"
#include "QvTools/QvToolsTest.h"
#include "QvTools/Tools/Utility/QvTools.h"

using Engine::Camera;
using Engine::LogType;
using Engine::SceneObject;
using Engine::Vector3;

namespace {

// The size is half the visible height: 5 shows 10 units from bottom to top, and the width follows
// from the aspect of the picture.
Camera* MakeCamera(const char* name, const Vector3& position, float size) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(position);
    Camera* camera = go->AddComponent<Camera>();
    camera->orthographicSize = size;
    return camera;
}

void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

}  // namespace

// Captures go to a fresh data folder of the test's own.
class QvToolsRender : public QvToolsTest {
protected:
    // The process id keeps parallel test processes apart, and the static counter separates tests
    // within one process. The base setup runs first, and TearDown undoes the steps in reverse.
    void SetUp() override {
        QvToolsTest::SetUp();
        static int serial = 0;
        root = std::filesystem::temp_directory_path() /
               ("rulo-capture-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
        // A process id can be reused, so a folder left by an earlier run is cleared first.
        std::filesystem::remove_all(root);
        // The data folder sits one level below the root, so a file written to its parent still
        // falls inside the root, where a test can look for it and TearDown removes it.
        dataDir = root / "data";
        Engine::Application::SetPersistentDataPath(dataDir.string());
    }
    void TearDown() override {
        Engine::Application::Reset();
        std::filesystem::remove_all(root);
        QvToolsTest::TearDown();
    }

    std::filesystem::path root;
    std::filesystem::path dataDir;
};

TEST_F(QvToolsRender, MaterialsAreAppendedAndTheLastRemovedDownToOne) {
    auto* renderer = SceneObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
    Engine::Material* base = Engine::Material::Create("Sprites/Default");
    Engine::Material* outline = Engine::Material::Create("Sprites/Default");
    renderer->SetSharedMaterials({base});

    QvTools::AddMaterial(renderer, outline);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Engine::Material*>{base, outline}));

    QvTools::RemoveLastMaterial(renderer, true);
    // The list holds a single entry by now, and this second removal must leave it in place.
    QvTools::RemoveLastMaterial(renderer, false);
    QvTools::RemoveLastMaterial(nullptr, false);
    EXPECT_EQ(renderer->sharedMaterials(), (std::vector<Engine::Material*>{base}));

    // Opened after the valid calls so that the count covers just the two null cases, which log one
    // message apiece and leave the list alone.
    Engine::Debug::ScopedCapture log;
    QvTools::AddMaterial(nullptr, outline);
    QvTools::AddMaterial(renderer, nullptr);
    EXPECT_EQ(log.Count(LogType::Log), 2u);
    EXPECT_TRUE(log.Contains(LogType::Log, "mat or ren is null -----  "));
    EXPECT_EQ(renderer->sharedMaterials().size(), 1u);
}

TEST_F(QvToolsRender, ConvertPosByCamMapsThroughTheViewports) {
    // The second camera shows twice as much around (100, 0), so offsets double.
    Camera* from = MakeCamera("From", {0, 0, -10}, 5);
    Camera* to = MakeCamera("To", {100, 0, -10}, 10);

    // The offset (1, 2) from the first camera's centre doubles to (2, 4) and is added to (100, 0).
    // The last argument gives the z of the result here, because the first camera's picture maps
    // onto the z = 0 plane independently of depth.
    ExpectNear(QvTools::ConvertPosByCam(from, to, {1, 2, 0}, 5), {102, 4, 5});
    // 30 ahead of `to` along its forward axis, so the point is taken 30 further from `from`.
    ExpectNear(QvTools::ConvertPosByCamKeepDis(from, to, {1, 2, 0}, {100, 0, 20}), {102, 4, 30});
    // Without a source camera the point comes back as it was, with z 0 and not the requested 5.
    ExpectNear(QvTools::ConvertPosByCam(nullptr, to, {1, 2, 0}, 5), {1, 2, 0});
}

TEST_F(QvToolsRender, CaptureWritesTheCamerasPictureInTheDataFolder) {
    Camera* camera = MakeCamera("Shot", {0, 0, -10}, 5);
    camera->backgroundColor = Engine::Color::red();
    // A green square on the left half of a 64x32 picture 20 x 10 units wide.
    auto* square = SceneObject::Create("Square")->AddComponent<Engine::SpriteRenderer>();
    // Four pixels at one pixel per unit make a square 4 units wide, which spans x from -7 to -3
    // once it is moved to -5.
    square->sprite = Engine::Sprite::Create(Engine::Texture2D::whiteTexture(), {0, 0, 4, 4}, {0.5f, 0.5f}, 1);
    square->color = Engine::Color::green();
    square->transform()->SetPosition({-5, 0, 0});

    const std::string path = QvTools::Capture(camera, {0, 0, 64, 32}, "shot");
    EXPECT_EQ(path, dataDir.string() + "/shot.png");
    EXPECT_EQ(camera->targetTexture.Get(), nullptr) << "the camera's own target is put back";

    std::ifstream file(path, std::ios::binary);
    ASSERT_TRUE(file) << path;
    const std::vector<std::uint8_t> png{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    Engine::Texture2D picture;
    ASSERT_TRUE(picture.LoadImage(png));
    EXPECT_EQ(picture.width(), 64);
    EXPECT_EQ(picture.height(), 32);
    // The picture has 3.2 pixels per unit, so pixel 16 lies near x = -5, inside the square, and
    // pixel 48 near x = 5, where only the background shows.
    EXPECT_EQ(picture.GetPixel32(16, 16), Engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(picture.GetPixel32(48, 16), Engine::Color32(255, 0, 0, 255));
}

TEST_F(QvToolsRender, CaptureRefusesNamesThatLeaveTheDataFolder) {
    Camera* camera = MakeCamera("Shot", {0, 0, -10}, 5);
    for (const char* name : {"../x", "sub/x", "sub\\x", "..", ""}) {
        // A new capture for each name keeps an earlier refusal from satisfying the check for a
        // later one.
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(QvTools::Capture(camera, {0, 0, 8, 8}, name), "") << name;
        EXPECT_TRUE(log.Contains(LogType::Error, "refused the file name '" + std::string(name) + "'")) << name;
    }
    // This is where "../x" would have ended up, since the data folder is a direct child of the
    // root.
    EXPECT_FALSE(std::filesystem::exists(root / "x.png"));

    Engine::Debug::ScopedCapture log;
    EXPECT_EQ(QvTools::Capture(nullptr, {0, 0, 8, 8}, "none"), "");
    // A rectangle of zero width has no pixels to capture, so it is refused like the null camera,
    // with one error each.
    EXPECT_EQ(QvTools::Capture(camera, {0, 0, 0, 8}, "empty"), "");
    EXPECT_EQ(log.Count(LogType::Error), 2u);
}
