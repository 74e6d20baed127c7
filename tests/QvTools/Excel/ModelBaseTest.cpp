/*
 * Checks a row view that reads its cells through one shared table. PowerRow is given an id, and
 * its reads find that id's row in PowerTable and then the column by title.
 */
#include "QvTools/Excel/ModelBase.h"

#include <gtest/gtest.h>

namespace {

// Fills itself, as the generated tables do: no id column, titles by _AddKeys.
struct PowerTable : QvTool::StaticJson<PowerTable> {
    static constexpr std::string_view fullName = "Test.PowerTable";
    void ReadData() override {
        _AddKeys({"name", "power"});
        // Cells stand in the order of the titles given to _AddKeys, and indexById maps an id to a
        // position here: "20" gives row 1, whose "power" is "0.5".
        _DataArray = {{"Fire", "3"}, {"Ice", "0.5"}};
        indexById.insert_or_assign("10", 0);
        indexById.insert_or_assign("20", 1);
    }
};

struct PowerRow : QvTool::ModelBase<PowerTable> {
    explicit PowerRow(const std::string& id) { SetTemplateID(id); }
};

}  // namespace

TEST(ModelBase, ViewReadsItsRowThroughTheSharedTable) {
    PowerRow ice("20");
    EXPECT_EQ(ice.templateID(), "20");
    EXPECT_EQ(ice["name"], "Ice");
    EXPECT_FLOAT_EQ(ice.GetFloat("power"), 0.5f);
    EXPECT_EQ(PowerRow("10").GetInt("power"), 3);
    EXPECT_EQ(&PowerRow::datas(), &PowerTable::instance());
    EXPECT_EQ(&ice.GetStaticData(), &PowerTable::instance());
    EXPECT_EQ(PowerTable::instance().allID(), (std::vector<std::string>{"10", "20"}));
}
