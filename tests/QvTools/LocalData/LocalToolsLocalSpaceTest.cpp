// Builds without the save tools (RULO_SAVE_TOOLS off) have none of this to test.
#if RULO_SAVE_TOOLS

// The save export folder of LocalTools: record files, the index, and the import back.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "LocalDataTest.h"
#include "QvTools/Tools/Load/_LocalDataMainLocalSpaceInfo.h"
#include "QvTools/Tools/Utility/QvTools.h"

using namespace LocalDataTestRecords;
using Engine::LogType;
using Engine::PlayerPrefs;
using QvTool::_LocalDataMainLocalSpaceInfo;
using QvTool::LocalDateTime;

namespace {

// The full name serves twice: as the store key of slot 0 and, with ".sav" added, as the export
// file name.
class PlayerData : public QvTool::LocalData<PlayerData, ED_Text> {
public:
    static constexpr std::string_view fullName = "Rulo.PlayerData";
};

using Bytes = std::vector<std::uint8_t>;

// A file that cannot be opened gives an empty vector, so a missing export shows up as a failed
// comparison.
Bytes FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The stream is a temporary, closed at the end of the statement, so the bytes are in the file
// before the next call reads it.
void WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// 2024-03-05 15:04:09 and an hour later: "0305-03:04:09" on the 12-hour clock.
const LocalDateTime kAfternoon = LocalDateTime::FromParts(2024, 3, 5, 15, 4, 9);
// Shown as "0305-04:04:09". The two times differ by exactly one hour, so a log line tells which of
// them was used.
const LocalDateTime kLater = LocalDateTime::FromParts(2024, 3, 5, 16, 4, 9);

}  // namespace

class LocalToolsLocalSpace : public SaveRecordTest {
protected:
    // The base SetUp must run first, since it makes dir. The folder itself is not created here: an
    // export has to make it, and a test that writes files by hand creates it first.
    void SetUp() override {
        SaveRecordTest::SetUp();
        folder = dir / "LocalData";
    }
    // Sets a slot's save time straight in the table and stores it, without SaveAllData. Slots can
    // thus get times of their own while the current slot and the record entries stay as they are.
    static void Stamp(int slot, LocalDateTime time) {
        QvTool::LocalTools::dictLastTime().insert_or_assign(slot, time);
        QvTool::LocalTools::SaveTime();
    }
    // Reads the index back from disk, so the tests compare what was written and not what
    // LocalTools holds in memory.
    _LocalDataMainLocalSpaceInfo Index() const {
        return QvTools::BinaryReadOf<_LocalDataMainLocalSpaceInfo>((folder / "LocalSpaceInfo.sav").string());
    }
    std::filesystem::path folder;
};

TEST_F(LocalToolsLocalSpace, ExportFolderDefaultsUnderTheDataFolder) {
    EXPECT_EQ(QvTool::LocalTools::SaveLocalPath(), dir.string() + "/LocalData/");
    EXPECT_EQ(QvTool::LocalTools::_MainLocalSpaceFileName(), dir.string() + "/LocalData/LocalSpaceInfo.sav");
}

// Slot 0 has a stored entry and slot 2 has a time but no entry. Both must come out as files and go
// back into the store, with the missing entry carried as an empty string.
TEST_F(LocalToolsLocalSpace, ForcedExportWritesOneFilePerRecordAndSlotAndImportWritesThemBack) {
    PlayerData::instance();
    PlayerPrefs::SetString("Rulo.PlayerData", "{}");
    Stamp(0, kAfternoon);
    Stamp(2, kLater);

    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::SaveToLocalSpace(true);
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData 强制保存 slot 2 game time: 0305-04:04:09"));

    // The whole files are compared byte for byte, so a change of the file format fails here. The
    // two expected contents share these 17 leading bytes and differ only in what follows them.
    const Bytes header = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
    Bytes braces = header, empty = header;
    braces.insert(braces.end(), {0x06, 0x01, 0x00, 0x00, 0x00, 0x02, 0x7B, 0x7D, 0x0B});
    empty.insert(empty.end(), {0x06, 0x01, 0x00, 0x00, 0x00, 0x00, 0x0B});
    EXPECT_EQ(FileBytes(folder / "Rulo.PlayerData.sav"), braces);
    EXPECT_EQ(FileBytes(folder / "Rulo.PlayerData_2.sav"), empty);
    // The class name is listed once although it has a file per slot; the slot numbers come from
    // the time pairs.
    const _LocalDataMainLocalSpaceInfo expected{{{0, kAfternoon.ticks}, {2, kLater.ticks}}, {"Rulo.PlayerData"}};
    EXPECT_EQ(Index(), expected);

    // Both entries are changed after the export, so finding the exported text below proves that
    // the import overwrote them.
    PlayerPrefs::SetString("Rulo.PlayerData", "{\"Value\":\"changed\"}");
    PlayerPrefs::SetString("Rulo.PlayerData_2", "{\"Value\":\"changed\"}");
    QvTool::LocalTools::LoadFromLocalSpace(true);
    EXPECT_EQ(PlayerPrefs::GetString("Rulo.PlayerData", "none"), "{}");
    // The fallback is "none", so an empty result means that the key exists and holds the empty
    // string from the slot 2 file.
    EXPECT_EQ(PlayerPrefs::GetString("Rulo.PlayerData_2", "none"), "");
    EXPECT_EQ(PlayerData::instance().GetData(ED_Text::Value), "");
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData - Load To Cur 成功的加载了文件 " + (folder / "Rulo.PlayerData_2.sav").string()));
}

// The case without stamps still expects an index, with no times but both class names. In the other
// case slot 3 is stamped before slot 0, and the expected times are listed in that order.
TEST_F(LocalToolsLocalSpace, IndexHoldsEveryStampedSlotAndTheRecordKeys) {
    struct Case {
        std::vector<std::pair<int, LocalDateTime>> stamps;
    };
    for (const Case& c : {Case{{}}, Case{{{3, kLater}, {0, kAfternoon}}}}) {
        SCOPED_TRACE(c.stamps.size());
        // Both records are made again after the restart, so each case starts from the same record
        // list.
        Restart();
        PlayerData::instance();
        ScoreData::instance();
        // After a restart the time table can be read back from the store, so it is emptied to
        // leave just the stamps of this case.
        QvTool::LocalTools::dictLastTime().clear();
        for (const auto& [slot, time] : c.stamps) Stamp(slot, time);
        QvTool::LocalTools::SaveToLocalSpace(false);
        _LocalDataMainLocalSpaceInfo expected{{}, {"Rulo.PlayerData", "Test.ScoreData"}};
        for (const auto& [slot, time] : c.stamps) expected.dictTick.emplace_back(slot, time.ticks);
        EXPECT_EQ(Index(), expected);
    }
}

// An unforced export compares times slot by slot. The first run finds no earlier export and
// writes; the second finds equal times and must leave the record files alone, yet still bring the
// index up to date.
TEST_F(LocalToolsLocalSpace, SecondUnforcedExportKeepsTheFilesButRewritesTheIndex) {
    PlayerData::instance();
    Stamp(0, kAfternoon);
    Stamp(2, kLater);
    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::SaveToLocalSpace(false);
    // With no index yet the exported time counts as zero ticks, which is midnight on January 1 of
    // year 1 and reads "0101-12:00:00" on the 12-hour clock.
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData 保存 slot 0  game time: 0305-03:04:09 覆盖本地存档 0101-12:00:00 "));
    EXPECT_TRUE(std::filesystem::exists(folder / "Rulo.PlayerData_2.sav"));

    // With the files removed, a second write would be visible because it would bring them back.
    std::filesystem::remove(folder / "Rulo.PlayerData.sav");
    std::filesystem::remove(folder / "Rulo.PlayerData_2.sav");
    // A record that joins between the exports tells the two results apart: it gets no slot 2 file
    // but does appear in the index.
    ScoreData::instance();
    // Without this the messages of the first export could satisfy the checks below.
    log.Clear();
    QvTool::LocalTools::SaveToLocalSpace(false);

    EXPECT_FALSE(std::filesystem::exists(folder / "Rulo.PlayerData.sav"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Test.ScoreData_2.sav"));
    // Equal times are enough to skip a slot; the exported save has to be strictly older to be
    // replaced.
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData - No Save - Slot 0 检测到 本地存档 0305-03:04:09 不比当前游戏存档 0305-03:04:09  老 "));
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData - No Save - Slot 2 检测到 本地存档 0305-04:04:09 不比当前游戏存档 0305-04:04:09  老 "));
    EXPECT_TRUE(log.Contains(LogType::Log, "LocalData - 保存完毕，存最终信息 " + (folder / "LocalSpaceInfo.sav").string()));
    EXPECT_EQ(Index().classNames, (std::vector<std::string>{"Rulo.PlayerData", "Test.ScoreData"}));
}

// The import compares in the other direction: a slot is loaded when the exported time is later
// than the game's. Both outcomes are run against the same export, made at 15:04:09.
TEST_F(LocalToolsLocalSpace, UnforcedImportSkipsSlotsTheGameSavedLater) {
    PlayerData::instance();
    PlayerPrefs::SetString("Rulo.PlayerData", "{\"Value\":\"exported\"}");
    Stamp(0, kAfternoon);
    QvTool::LocalTools::SaveToLocalSpace(true);
    // The entry and its time are changed together, as a later save in the game would do, leaving
    // the export an hour behind.
    PlayerPrefs::SetString("Rulo.PlayerData", "{\"Value\":\"newer\"}");
    Stamp(0, kLater);

    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::LoadFromLocalSpace(false);
    EXPECT_TRUE(log.Contains(LogType::Log, "Local Data - Load To Cur 无需加载，因为当前游戏存档更新  0305-04:04:09 本地存档时间为 0305-03:04:09"));
    EXPECT_EQ(PlayerPrefs::GetString("Rulo.PlayerData", ""), "{\"Value\":\"newer\"}");
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime(), kLater);

    // An older game slot takes the files and the index time.
    Stamp(0, LocalDateTime::FromParts(2024, 1, 1));
    QvTool::LocalTools::LoadFromLocalSpace(false);
    EXPECT_EQ(PlayerData::instance().GetData(ED_Text::Value), "exported");
    EXPECT_EQ(QvTool::LocalTools::CurSlotTime(), kAfternoon);
    // The imported slot takes the time of the export, not the time of the import, and that time is
    // also written to the store.
    EXPECT_EQ(PlayerPrefs::GetString("QvLocalTimeKey", ""), "0:" + std::to_string(kAfternoon.ticks));
}

// A class name from the index becomes part of a file path, so a name that is not a plain type name
// must be logged and passed over without ending the import.
TEST_F(LocalToolsLocalSpace, ImportSkipsClassNamesThatAreNoTypeNames) {
    PlayerData::instance();
    std::filesystem::create_directories(folder);
    // From the export folder "../x.sav" leads to this file. It exists and is readable, so only the
    // name check can keep its text out.
    QvTools::BinarySaveTo(std::string("{\"Value\":\"outside\"}"), (dir / "x.sav").string());
    QvTools::BinarySaveTo(std::string("{\"Value\":\"inside\"}"), (folder / "Rulo.PlayerData.sav").string());
    // The refused name stands first, so loading "inside" from the second one shows that the loop
    // went on.
    QvTools::BinarySaveTo(_LocalDataMainLocalSpaceInfo{{{0, kAfternoon.ticks}}, {"../x", "Rulo.PlayerData"}},
                          (folder / "LocalSpaceInfo.sav").string());

    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::LoadFromLocalSpace(true);
    EXPECT_TRUE(log.Contains(LogType::Error, "\"../x\""));
    EXPECT_FALSE(PlayerPrefs::HasKey("../x"));
    EXPECT_EQ(PlayerData::instance().GetData(ED_Text::Value), "inside");
}

// Letters, digits, underscore, plus, backtick and single dots pass. The empty name, two dots in a
// row, path separators, a space, a colon and a non-ASCII letter do not.
TEST_F(LocalToolsLocalSpace, ClassNamesAllowOnlyTypeNameCharacters) {
    for (const char* name : {"Rulo.PlayerData", "A_b+C`1", "x9"}) EXPECT_TRUE(QvTool::LocalTools::IsSafeClassName(name)) << name;
    for (const char* name : {"", "..", "a..b", "a/b", "a\\b", "a b", "Ä", "a:b"}) EXPECT_FALSE(QvTool::LocalTools::IsSafeClassName(name)) << name;
}

TEST_F(LocalToolsLocalSpace, AnIndexOfAnotherClassIsLoggedAndNothingImported) {
    PlayerData::instance();
    PlayerPrefs::SetString("Rulo.PlayerData", "{\"Value\":\"exported\"}");
    Stamp(0, kAfternoon);
    QvTool::LocalTools::SaveToLocalSpace(true);
    // The same bytes naming a class of the same length but another name.
    Bytes bytes = FileBytes(folder / "LocalSpaceInfo.sav");
    const std::string name = "QvTool._LocalDataMainLocalSpaceInfo";
    // Changing one character in place keeps the length of the file and of the name, so nothing but
    // the class name itself can cause the refusal.
    auto at = std::search(bytes.begin(), bytes.end(), name.begin(), name.end());
    // Must stop the test here, because the next step writes through the iterator.
    ASSERT_NE(at, bytes.end());
    *(at + static_cast<std::ptrdiff_t>(name.size()) - 1) = 'X';
    WriteBytes(folder / "LocalSpaceInfo.sav", bytes);
    // Differs from the exported text, so an import that went ahead in spite of the error would be
    // noticed.
    PlayerPrefs::SetString("Rulo.PlayerData", "{\"Value\":\"kept\"}");

    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::LoadFromLocalSpace(true);
    EXPECT_TRUE(log.Contains(LogType::Error, "Local Data - Load To Cur the export index cannot be read"));
    EXPECT_EQ(PlayerPrefs::GetString("Rulo.PlayerData", ""), "{\"Value\":\"kept\"}");

    // A record file where the index belongs is refused the same way.
    std::filesystem::copy_file(folder / "Rulo.PlayerData.sav", folder / "LocalSpaceInfo.sav",
                               std::filesystem::copy_options::overwrite_existing);
    // The count below must cover the second attempt alone.
    log.Clear();
    QvTool::LocalTools::LoadFromLocalSpace(true);
    EXPECT_EQ(log.Count(LogType::Error), 1u);
    EXPECT_EQ(PlayerPrefs::GetString("Rulo.PlayerData", ""), "{\"Value\":\"kept\"}");
}

// No record has been made since the reset, so even a forced export writes nothing and does not
// create the folder. The import then finds no index and says so.
TEST_F(LocalToolsLocalSpace, NothingToExportOrImportIsOneLine) {
    Engine::Debug::ScopedCapture log;
    QvTool::LocalTools::SaveToLocalSpace(true);
    QvTool::LocalTools::LoadFromLocalSpace(true);
    EXPECT_TRUE(log.Contains(LogType::Log, "游戏中没有存档可以保存"));
    EXPECT_TRUE(log.Contains(LogType::Log, "Local Data - Load To Cur当前游戏没有本地存档"));
    EXPECT_FALSE(std::filesystem::exists(folder));
}

// Hours 0 and 12 both read as 12, while 15 and 23 lose twelve and read as 03 and 11. Such a text
// cannot tell morning from afternoon, so it suits log lines but not comparisons.
TEST_F(LocalToolsLocalSpace, TimesUseTheTwelveHourClock) {
    struct Case {
        int hour;
        const char* text;
    };
    for (const Case& c : {Case{0, "0305-12:04:09 24"}, Case{12, "0305-12:04:09 24"}, Case{15, "0305-03:04:09 24"}, Case{23, "0305-11:04:09 24"}}) {
        EXPECT_EQ(QvTool::LocalTools::FormatTime(LocalDateTime::FromParts(2024, 3, 5, c.hour, 4, 9), "MMdd-hh:mm:ss yy"), c.text) << c.hour;
    }
}

#endif
