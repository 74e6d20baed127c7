/*
 * Checks tables read from JSON text in which each top-level key is a row id and each row an object
 * of text cells. GridTable is filled directly through ReadData, while FileTable and MissingTable
 * go through instance(), which looks in the Json resources for the table's fullName. A failed
 * number read gives -1 and a failed text read an empty string. The assets folder has to be set
 * before instance() is first called, since that call loads the table once.
 */
#include "QvTools/Excel/StaticJson.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"

using Engine::LogType;

namespace {

struct GridTable : QvTool::StaticJson<GridTable> {
    static constexpr std::string_view fullName = "Test.GridTable";
};

struct FileTable : QvTool::StaticJson<FileTable> {
    static constexpr std::string_view fullName = "Test.FileTable";
    // Atomic because instance() is called from eight threads at once.
    static inline std::atomic<int> inits{0};
    void Init() override { ++inits; }
};

struct MissingTable : QvTool::StaticJson<MissingTable> {
    static constexpr std::string_view fullName = "Test.MissingTable";
};

constexpr const char* kTwoRows = R"({"1": {"a": "x1", "b": "7"}, "2": {"a": "x2", "b": "2.5"}})";

// An assets folder of its own holding Resources/Json/Test.FileTable.json.
class StaticJson : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() / ("rulo-staticjson-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "Resources" / "Json");
        std::ofstream(dir / "Resources" / "Json" / "Test.FileTable.json") << kTwoRows;
        Engine::Resources::SetAssetsFolder(dir.string());
    }
    void TearDown() override {
        Engine::Resources::SetAssetsFolder("");
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

}  // namespace

TEST_F(StaticJson, ReadsCellsByTemplateIdAndTitle) {
    GridTable table;
    table.ReadData(kTwoRows);
    Engine::Debug::ScopedCapture log;

    EXPECT_EQ(table.Count(), 2);
    EXPECT_EQ(table.allID(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table.GetStr("2", "b"), "2.5");
    // The id can be read as a cell under the title templateID, though no row contains it.
    EXPECT_EQ(table.GetStr("2", "templateID"), "2");
    EXPECT_EQ(table.GetInt("1", "b"), 7);
    EXPECT_FLOAT_EQ(table.GetFloat("2", "b"), 2.5f);
    EXPECT_EQ(log.Count(LogType::Warning), 0u);

    EXPECT_EQ(table.GetInt("3", "a"), -1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "GridTable-------get error,has't id: 3"));
    EXPECT_EQ(table.GetStr("1", "c"), "");
    EXPECT_TRUE(log.Contains(LogType::Warning, "GridTable-------get error,has't key: c"));
}

TEST_F(StaticJson, RowsFillByPositionWhateverTheirShape) {
    GridTable table;
    Engine::Debug::ScopedCapture log;
    // Row 1 sets the titles a and b; later rows fill them by position, so the 4 under "other" in
    // row 2 is read as b. Row -1 is left out, which makes six rows of seven, while the flat row 5
    // stays in the count without cells.
    table.ReadData(R"({"1": {"a": "1", "b": "2"}, "2": {"a": "3", "other": "4"}, "-1": {"a": "5", "b": "6"},
                       "3": {"a": ""}, "4": {"a": "7", "b": "8", "c": "9"}, "5": "flat", "6": {"a": "x", "b": "1.5"}})");

    EXPECT_TRUE(log.Contains(LogType::Warning, "row 4 has 3 cells"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "row 5 is not an object"));
    // Cleared so that the count below covers the reads alone: empty and missing cells give no
    // warning, unlike the text x further down.
    log.Clear();
    EXPECT_EQ(table.GetInt("2", "b"), 4);
    EXPECT_EQ(table.Count(), 6);
    EXPECT_EQ(table.allID(), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_FLOAT_EQ(table.GetFloat("3", "a"), -1.0f);  // empty cell
    EXPECT_FLOAT_EQ(table.GetFloat("3", "b"), -1.0f);  // missing cell of a short row
    EXPECT_EQ(table.GetInt("4", "b"), 8);
    EXPECT_EQ(table.GetStr("5", "a"), "");
    EXPECT_EQ(log.Count(LogType::Warning), 0u);

    EXPECT_EQ(table.GetInt("6", "a"), -1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "GridTable-------get error,not a number: x"));
    EXPECT_EQ(table.GetInt("6", "b"), -1);  // "1.5" is no int
    EXPECT_EQ(table.GetStr("-1", "a"), "");
    EXPECT_TRUE(log.Contains(LogType::Warning, "has't id: -1"));
}

TEST_F(StaticJson, BadTableTextsLogAndKeepThePreviousState) {
    // An array, an object without rows, a table whose only row is no object, a cut-off text and
    // plain text: each gives one error and leaves the two rows read before.
    for (const char* bad : {"[1, 2]", "{}", R"({"1": "x"})", "{\"1\": {\"a\": \"1\"", "not json"}) {
        SCOPED_TRACE(bad);
        GridTable table;
        table.ReadData(kTwoRows);
        Engine::Debug::ScopedCapture log;

        table.ReadData(bad);

        EXPECT_EQ(log.Count(LogType::Error), 1u);
        EXPECT_EQ(table.GetStr("2", "a"), "x2");
    }
    GridTable table;
    Engine::Debug::ScopedCapture log;
    table.ReadData("[1, 2]");
    EXPECT_TRUE(log.Contains(LogType::Error, " obj or sub is null"));
}

TEST_F(StaticJson, InstanceReadsItsResourceAndInitsOnceAcrossThreads) {
    std::vector<std::thread> threads;
    // Sized before the threads start, so each writes its own element and nothing is moved; the
    // joins below come before the first read.
    std::vector<FileTable*> seen(8);
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&, i] { seen[i] = &FileTable::instance(); });
    for (auto& t : threads) t.join();

    for (FileTable* table : seen) EXPECT_EQ(table, seen[0]);
    EXPECT_EQ(FileTable::inits, 1);
    EXPECT_EQ(&QvTool::_StaticJson::GetJsonData<FileTable>(), seen[0]);
    EXPECT_EQ(FileTable::instance().GetStr("1", "a"), "x1");
    EXPECT_EQ(FileTable::instance().PrintText(), kTwoRows);
}

TEST_F(StaticJson, MissingResourceLogsAndGivesAnEmptyTable) {
    Engine::Debug::ScopedCapture log;
    MissingTable& table = MissingTable::instance();
    EXPECT_TRUE(log.Contains(LogType::Error, "Json/Test.MissingTable   is null"));
    // The caller still gets a table, only an empty one, so a read ends in the usual warning and
    // -1.
    EXPECT_EQ(table.Count(), 0);
    EXPECT_EQ(table.GetInt("1", "a"), -1);
    EXPECT_TRUE(log.Contains(LogType::Warning, "MissingTable-------get error,has't id: 1"));
}

TEST_F(StaticJson, DumpsListTitlesAndCells) {
    GridTable table;
    table.ReadData(R"({"1": {"a": "x", "b": "y"}})");
    // Print ends each cell with a space and puts the row position before the id; PrintExcelLog
    // separates cells with tabs and has no line break at the end.
    EXPECT_EQ(table.Print(), "templateID a b \n0 :1 x y ");
    EXPECT_EQ(table.PrintExcelLog(), "templateID\ta\tb\n1\tx\ty");
}
