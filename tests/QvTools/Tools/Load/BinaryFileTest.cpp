/*
 * Checks that saved objects survive the trip through a file, and checks the folder and path
 * helpers used around it. Each test works in a folder of its own, built before its body and
 * deleted after it. The two saved types are a plain string and an index of slots and class names,
 * and asking for the wrong one must fail. Bad content surfaces as NrbfError and file system
 * trouble as Engine::IOException, while a file that isn't there is no error and reads as a default
 * object.
 */
#include "QvTools/Tools/Load/BinaryFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace fs = std::filesystem;

namespace {

// A fresh folder per test, removed afterwards.
class BinaryFile : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test name keep test binaries that run side by side out of each
        // other's folders.
        dir = fs::temp_directory_path() / ("rulo-binaryfile-" + std::to_string(getpid()) + "-" + test->name());
        // A run that was killed may have left a folder under the same name. Removing a path that
        // doesn't exist is no error, so this also works the first time.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string PathOf(const std::string& name) const { return (dir / name).string(); }

    fs::path dir;
};

}  // namespace

TEST_F(BinaryFile, SavedObjectsReadBack) {
    const QvTool::_LocalDataMainLocalSpaceInfo info{{{0, 638397072000000000}, {2, 1}}, {"Rulo.PlayerData"}};
    QvTools::BinarySaveTo(info, PathOf("LocalSpaceInfo.sav"));
    EXPECT_EQ(QvTools::BinaryReadOf<QvTool::_LocalDataMainLocalSpaceInfo>(PathOf("LocalSpaceInfo.sav")), info);

    // A second save replaces the whole file, also when the new content is shorter.
    QvTools::BinarySaveTo(std::string(500, 'x'), PathOf("Rulo.PlayerData.sav"));
    QvTools::BinarySaveTo(std::string("{}"), PathOf("Rulo.PlayerData.sav"));
    EXPECT_EQ(QvTools::BinaryReadOf<std::string>(PathOf("Rulo.PlayerData.sav")), "{}");
    // 17 header bytes, 5 for the record kind and id, 1 for the length, 2 of text and 1 end marker
    // make 26. Anything left from the 500-character save would make the file longer.
    EXPECT_EQ(fs::file_size(PathOf("Rulo.PlayerData.sav")), 26u);
}

TEST_F(BinaryFile, MissingFileGivesTheDefaultAndCreatesNothing) {
    const std::string path = PathOf("LocalData/LocalSpaceInfo.sav");
    EXPECT_EQ(QvTools::BinaryReadOf<std::string>(path), "");
    EXPECT_EQ(QvTools::BinaryReadOf<QvTool::_LocalDataMainLocalSpaceInfo>(path), QvTool::_LocalDataMainLocalSpaceInfo{});
    // Looks for the parent folder, not the file, so a read that prepares the path as a save might
    // is caught too.
    EXPECT_FALSE(fs::exists(dir / "LocalData"));
}

TEST_F(BinaryFile, FileOfAnotherClassFailsNamingTheFile) {
    const std::string path = PathOf("LocalSpaceInfo.sav");
    QvTools::BinarySaveTo(std::string("{}"), path);
    try {
        QvTools::BinaryReadOf<QvTool::_LocalDataMainLocalSpaceInfo>(path);
        FAIL() << "a text file read as an index";
    } catch (const QvTool::NrbfError& e) {
        // The decoder gets bytes and no path, so the name has to be added where the file is read.
        EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
    // Overwrites the string with an index, which sets up the opposite mismatch on the same path.
    QvTools::BinarySaveTo(QvTool::_LocalDataMainLocalSpaceInfo{}, path);
    EXPECT_THROW(QvTools::BinaryReadOf<std::string>(path), QvTool::NrbfError);
}

TEST_F(BinaryFile, FilesThatCannotBeMadeFail) {
    EXPECT_THROW(QvTools::BinarySaveTo(std::string("{}"), PathOf("missing/x.sav")), Engine::IOException);
    // The target is an existing folder, which can't be opened as a file for writing.
    EXPECT_THROW(QvTools::BinarySaveTo(std::string("{}"), dir.string()), Engine::IOException);
    std::ofstream(PathOf("big.sav")).close();
    // resize_file needs an existing file, hence the empty one made first. Growing it gives a size
    // one byte past the limit without building that many bytes in memory.
    fs::resize_file(PathOf("big.sav"), QvTool::kNrbfMaxFileBytes + 1);
    EXPECT_THROW(QvTools::BinaryReadOf<std::string>(PathOf("big.sav")), QvTool::NrbfError);
}

TEST_F(BinaryFile, CreateDirMakesMissingParentsAndKeepsExistingFolders) {
    const std::string nested = PathOf("a/b/c");
    EXPECT_FALSE(QvTools::HasDir(nested));
    QvTools::CreateDir(nested);
    EXPECT_TRUE(QvTools::HasDir(nested));
    EXPECT_FALSE(QvTools::HasFile(nested));

    QvTools::BinarySaveTo(std::string("kept"), nested + "/f.sav");
    // Creating a folder that exists must neither fail nor empty it; the file saved before this
    // call is read back below.
    QvTools::CreateDir(nested);
    EXPECT_TRUE(QvTools::HasFile(nested + "/f.sav"));
    EXPECT_FALSE(QvTools::HasDir(nested + "/f.sav"));
    EXPECT_EQ(QvTools::BinaryReadOf<std::string>(nested + "/f.sav"), "kept");

    // A regular file stands in the middle of this path, so no folder can be made beneath it.
    EXPECT_THROW(QvTools::CreateDir(nested + "/f.sav/sub"), Engine::IOException);
}

TEST_F(BinaryFile, PathsLoseBackslashesAndTheAssetsFolder) {
    // The double slash in the first case is expected: removing the assets folder leaves
    // "/Sprites/hex.png", its folder part is "/Sprites/", and "Assets/" goes in front unchanged. A
    // bare file name has no folder part, which leaves "Assets/" alone.
    const std::string assets = Engine::Resources::assetsFolder();
    const struct {
        std::string path;
        std::string clean;
        std::string folder;
    } cases[] = {
        {assets + "/Sprites/hex.png", "/Sprites/hex.png", "Assets//Sprites/"},
        {"Sprites\\Board\\hex.png", "Sprites/Board/hex.png", "Assets/Sprites/Board/"},
        {"hex.png", "hex.png", "Assets/"},
        {"", "", "Assets/"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QvTools::GetPath(c.path), c.clean) << c.path;
        EXPECT_EQ(QvTools::GetAssetsPathFolder(c.path), c.folder) << c.path;
    }
}
