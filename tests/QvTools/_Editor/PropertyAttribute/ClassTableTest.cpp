/*
 * Checks that a table made from a shared vector writes through to it, refuses a negative index and
 * is false when default-constructed.
 */
#include "QvTools/_Editor/PropertyAttribute/ClassTable.h"

#include <gtest/gtest.h>

namespace {
struct StepInfo {
    int step = 0;
};
}  // namespace

TEST(ClassTable, HandsRowsOutByReference) {
    auto rows = std::make_shared<std::vector<StepInfo>>(2);
    QvTool::ClassTable<StepInfo> table = rows;

    table[1].step = 7;

    EXPECT_EQ((*rows)[1].step, 7);
    EXPECT_EQ(table.Count(), 2);
    EXPECT_THROW(table[-1], std::out_of_range);
    EXPECT_FALSE(QvTool::ClassTable<StepInfo>());
}
