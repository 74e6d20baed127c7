/*
 * Exercises a table of plain rows directly and through its field traits. The table shares the
 * vector it was made from and changes it with Set, while Traits::Copy gives the clone rows of its
 * own. In JSON the table is an object whose "Rows" array holds each row's reflected fields.
 */
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

#include <gtest/gtest.h>

#include "Engine/Core/Reflector.h"

namespace {

struct Step {
    int count = 0;
    std::string name;
    static void Reflect(Engine::Reflector<Step>& r) {
        r.Field("count", &Step::count);
        r.Field("name", &Step::name);
    }
    bool operator==(const Step&) const = default;
};

struct TableStep : QvTool::DataTable<Step> {};

using Traits = Engine::FieldTraits<TableStep>;

}  // namespace

TEST(DataTable, ConvertedTableSharesItsArray) {
    auto rows = std::make_shared<std::vector<Step>>(std::vector<Step>{{1, "a"}, {2, "b"}});
    QvTool::DataTable<Step> table = rows;

    table.Set(1, {5, "e"});
    // The row comes out as a copy, so raising its count to 9 leaves row 0 of the shared vector at
    // 1.
    Step copy = table[0];
    copy.count = 9;

    EXPECT_EQ((*rows)[1], (Step{5, "e"}));
    EXPECT_EQ((*rows)[0].count, 1);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_TRUE(table);
    EXPECT_EQ(static_cast<std::shared_ptr<std::vector<Step>>>(table), rows);
    EXPECT_THROW(table[2], std::out_of_range);

    QvTool::DataTable<Step> empty;
    EXPECT_FALSE(empty);
    EXPECT_EQ(empty.Count(), 0);
    EXPECT_THROW(empty[0], std::out_of_range);
}

TEST(DataTable, FieldReadsRowsAndCopiesThemApart) {
    TableStep table;
    std::string error;
    ASSERT_TRUE(Traits::FromJson(table, nlohmann::json::parse(R"({"Rows": [{"count": 3, "name": "x"}]})"), error)) << error;
    EXPECT_EQ(table[0], (Step{3, "x"}));

    TableStep clone;
    Traits::Copy(clone, table, Engine::RefRemap{});
    clone.Set(0, {4, "y"});
    EXPECT_EQ(table[0].count, 3);

    nlohmann::json out;
    Traits::ToJson(table, out);
    EXPECT_EQ(out, nlohmann::json::parse(R"({"Rows": [{"count": 3, "name": "x"}]})"));

    EXPECT_FALSE(Traits::FromJson(table, nlohmann::json::parse(R"({"Rows": [{"count": "x"}]})"), error));
    // The error gives the path to the bad field, row index included. The last input fails over the
    // key, which differs from "Rows" in case.
    EXPECT_NE(error.find(".Rows[0].count"), std::string::npos) << error;
    EXPECT_FALSE(Traits::FromJson(table, nlohmann::json::parse(R"({"rows": []})"), error));
}
