/*
 * Checks a layer-mask test that takes a layer number, an object or a component, and a scan over
 * predicates that record their own index when run, so that the extent of the scan can be read
 * back.
 */
#include "QvTools/Tools/Extension/QvExtensionLayer.h"

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionLayer : public QvToolsTest {};

TEST_F(QvExtensionLayer, MaskContainsOnlyLayersInRangeWithTheirBitSet) {
    // Bit 31 is shifted as unsigned because 1 << 31 overflows a signed int; the resulting mask is
    // negative.
    const int mask = static_cast<int>(1u << 31) | (1 << 3) | 1;
    EXPECT_TRUE(QvExtension::Contains(mask, 31));
    EXPECT_TRUE(QvExtension::Contains(mask, 3));
    EXPECT_FALSE(QvExtension::Contains(mask, 4));
    EXPECT_FALSE(QvExtension::Contains(0, 0));
    // All 32 bits of -1 are set, so only a range check can answer false for layers 32 and -1.
    EXPECT_FALSE(QvExtension::Contains(-1, 32));
    EXPECT_FALSE(QvExtension::Contains(-1, -1));

    Engine::SceneObject* go = Engine::SceneObject::Create("Layered");
    go->layer = 3;
    EXPECT_TRUE(QvExtension::Contains(mask, go));
    EXPECT_TRUE(QvExtension::Contains(mask, static_cast<Engine::Component*>(go->transform())));
    EXPECT_FALSE(QvExtension::Contains(mask, static_cast<Engine::SceneObject*>(nullptr)));
}

TEST_F(QvExtensionLayer, HasTrueStopsAtTheFirstTruePredicate) {
    std::vector<int> called;
    // The empty function at index 1 must be skipped, not called, which leaves 0 and 2 as the
    // recorded indices.
    const std::vector<std::function<bool()>> predicates = {
        [&] { called.push_back(0); return false; },
        nullptr,
        [&] { called.push_back(2); return true; },
        [&] { called.push_back(3); return true; },
    };
    EXPECT_TRUE(QvExtension::HasTrue(predicates));
    EXPECT_EQ(called, (std::vector<int>{0, 2}));
    EXPECT_FALSE(QvExtension::HasTrue({}));
    EXPECT_FALSE(QvExtension::HasTrue(std::vector<std::function<bool()>>{[] { return false; }}));
}
