/*
 * Checks that setting a number joins prefix, digits and suffix, passes the text to listeners and
 * keeps both text and number readable afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "QvTools/Common/Lifecycle/IntConvertTextEvent.h"
#include "QvTools/QvToolsTest.h"

namespace {

class IntConvertTextEvent : public QvToolsTest {};

TEST_F(IntConvertTextEvent, SetValueRaisesPrefixDigitsAndSuffix) {
    struct Row {
        const char* before;
        const char* after;
        int value;
        const char* expected;
    };
    // The sign stays with the digits: x and -7 give x-7.
    for (const Row row : {Row{"Level ", " / 30", 12, "Level 12 / 30"}, Row{"", "", 12, "12"}, Row{"x", "", -7, "x-7"}}) {
        auto* component = Engine::SceneObject::Create("Label")->AddComponent<QvTool::IntConvertTextEvent>();
        component->beforeText = row.before;
        component->afterText = row.after;
        // A text that no row expects, so a listener that is not called shows up as a failure.
        std::string text = "<none>";
        component->onTextChange.AddListener([&text](std::string value) { text = value; });

        component->SetValue(row.value);

        EXPECT_EQ(text, row.expected);
        EXPECT_EQ(component->GetText(), row.expected);
        EXPECT_EQ(component->value, row.value);
    }
}

}  // namespace
