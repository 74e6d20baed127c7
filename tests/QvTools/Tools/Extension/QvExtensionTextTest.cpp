/*
 * Checks the text helpers: colour tags, changing the case of the first letter, integer parsing,
 * joining collections and writing to a label. Case changes work on a whole UTF-8 character, not a
 * byte, and leave the rest of the string alone. Parsing reports failure through the log and
 * returns 0, while joining writes "Null" for missing or destroyed items. The label test shows that
 * destroyed and null targets are ignored.
 */
#include "QvTools/Tools/Extension/QvExtensionText.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/UI/Text.h"
#include "QvTools/QvToolsTest.h"

using namespace QvTool;

class QvExtensionText : public QvToolsTest {};

TEST_F(QvExtensionText, ColorTagsWrapTheText) {
    EXPECT_EQ(QvExtension::ToHtmlColor("hi", "#ff0000"), "<color=#ff0000>hi</color>");
    EXPECT_EQ(QvExtension::InsertTextColor("hi", "red"), "<color=red>hi</color>");
    // Channels are scaled to 0..255 and rounded: 0.5 * 255 = 127.5 becomes 128, or 80 in hex.
    // Alpha comes last.
    EXPECT_EQ(QvExtension::ToHtmlColor("hi", Engine::Color(1, 0, 0.5f, 1)), "<color=FF0080FF>hi</color>");
    EXPECT_EQ(QvExtension::ToHtmlColor("e", Engine::LogType::Error), "<color=#e5262a>e</color>");
    EXPECT_EQ(QvExtension::ToHtmlColor("a", Engine::LogType::Assert), "<color=#e5262a>a</color>");
    EXPECT_EQ(QvExtension::ToHtmlColor("x", Engine::LogType::Exception), "<color=#e5262a>x</color>");
    EXPECT_EQ(QvExtension::ToHtmlColor("w", Engine::LogType::Warning), "<color=#c89621>w</color>");
    // Ordinary log text gets no tag at all.
    EXPECT_EQ(QvExtension::ToHtmlColor("plain", Engine::LogType::Log), "plain");
    EXPECT_EQ(QvExtension::AddlineToText("line"), "line\n");
}

TEST_F(QvExtensionText, FirstLetterCaseChangesOnlyTheFirstCharacter) {
    // The result may differ in length from the input: İ takes two bytes but lowers to the single
    // byte i. Some literals are split before a "d" because a hex escape would otherwise swallow it
    // as another digit.
    const struct {
        const char* text;
        const char* upper;
        const char* lower;
    } cases[] = {
        {"a", "A", "a"},
        {"abc", "Abc", "abc"},
        {"ABC", "ABC", "aBC"},
        {"", "", ""},
        {"1b", "1b", "1b"},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89t\xC3\xA9", "\xC3\xA9t\xC3\xA9"},  // été, Été
        {"\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},                          // ÿ, Ÿ outside Latin-1
        {"\xC3\x9F", "\xC3\x9F", "\xC3\x9F"},                          // ß has no single capital
        {"\xC3\xB7x", "\xC3\xB7x", "\xC3\xB7x"},                       // ÷ is no letter
        {"\xC5\x82\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x82\xC3\xB3" "d\xC5\xBA"},  // łódź
        {"\xC4\xB0z", "\xC4\xB0z", "iz"},                                // İ lowers to i
        {"\xC4\xB1", "I", "\xC4\xB1"},                                   // dotless ı
        {"\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\xB2", "\xCE\xB1\xCE\xB2"},  // αβ
        {"\xCE\xA9", "\xCE\xA9", "\xCF\x89"},                          // Ω, ω
        {"\xCF\x82", "\xCE\xA3", "\xCF\x82"},                          // final ς
        {"\xCE\xAC", "\xCE\x86", "\xCE\xAC"},                          // ά, Ά
        {"\xD1\x8F\xD0\xB1", "\xD0\xAF\xD0\xB1", "\xD1\x8F\xD0\xB1"},  // яб
        {"\xD0\x81", "\xD0\x81", "\xD1\x91"},                          // Ё, ё
        {"\xD2\x91", "\xD2\x90", "\xD2\x91"},                          // ґ, Ґ
        {"\xE4\xB8\xADx", "\xE4\xB8\xADx", "\xE4\xB8\xADx"},        // 中 has no case
        {"\xC3", "\xC3", "\xC3"},                                         // a cut character stays
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QvExtension::FirstLetterToUpper(c.text), c.upper) << c.text;
        EXPECT_EQ(QvExtension::FirstLetterToLower(c.text), c.lower) << c.text;
    }
}

TEST_F(QvExtensionText, ToIntParsesWholeIntegersAndLogsTheRest) {
    const struct {
        const char* text;
        // The good inputs show that surrounding blanks and a leading sign are accepted, up to both
        // ends of the int range.
        int value;
    } good[] = {{"12", 12}, {" -7\t", -7}, {"+3", 3}, {"2147483647", 2147483647}, {"-2147483648", -2147483648}};
    for (const auto& c : good) EXPECT_EQ(QvExtension::ToInt(c.text), c.value) << c.text;

    // The whole text must be one number, so "12x" and "1 2" fail instead of yielding a prefix.
    // 2147483648 is one past the maximum and gives 0, not a clamped value.
    for (const char* bad : {"12x", "", " ", "+", "+-1", "1.5", "2147483648", "1 2"}) {
        // A fresh capture for each input keeps an earlier error from satisfying the check. The log
        // matters because a returned 0 looks the same as a parsed "0".
        Engine::Debug::ScopedCapture log;
        EXPECT_EQ(QvExtension::ToInt(bad), 0) << bad;
        EXPECT_TRUE(log.Contains(Engine::LogType::Error, std::string("parse int error : ") + bad)) << bad;
    }
}

TEST_F(QvExtensionText, ToStringJoinsItemsAndWritesNullForMissingOnes) {
    EXPECT_EQ(QvExtension::ToString(std::vector<const char*>{"a", nullptr, "b"}, ", "), "a, Null, b");
    EXPECT_EQ(QvExtension::ToString(std::vector<std::optional<int>>{1, std::nullopt}, "|"), "1|Null");
    // Floats are written in short form, so 0.1f gives "0.1" without its binary rounding error.
    EXPECT_EQ(QvExtension::ToString(std::vector<float>{2.5f, 0.1f}, ";"), "2.5;0.1");
    EXPECT_EQ(QvExtension::ToString(std::vector<bool>{true, false}, ","), "True,False");
    EXPECT_EQ(QvExtension::ToString(std::vector<std::string>{}, ","), "");

    Engine::SceneObject* a = Engine::SceneObject::Create("A");
    Engine::SceneObject* dead = Engine::SceneObject::Create("Dead");
    std::vector<Engine::Ref<Engine::SceneObject>> objects{a, dead};
    // The object is destroyed after the list is built, so the Ref still occupies its place and
    // must print as "Null".
    Engine::DestroyImmediate(dead);
    EXPECT_EQ(QvExtension::ToString(objects, ", "), "A, Null");
    // A component prints the name of its object.
    EXPECT_EQ(QvExtension::ToString(std::vector<Engine::Component*>{a->transform()}, ","), "A");

    EXPECT_EQ(QvExtension::ToString(std::map<int, std::string>{{1, "x"}, {2, "y"}}, ","), "[1:x],[2:y]");
    EXPECT_EQ(QvExtension::ToString(std::map<std::string, const char*>{{"k", nullptr}}, ","), "[k:Null]");
    // An empty map gives a fixed marker, unlike an empty vector, which gives an empty string.
    EXPECT_EQ(QvExtension::ToString(std::map<int, int>{}, ","), "(Empty Dict)");
}

TEST_F(QvExtensionText, SetTextWritesALiveTextOnly) {
    Engine::Text* label = Engine::SceneObject::Create("Label")->AddComponent<Engine::Text>();
    QvExtension::SetText(label, "Slot 2");
    EXPECT_EQ(label->text(), "Slot 2");

    // The Ref is taken while the label is alive and can tell later that it was destroyed; the raw
    // pointer could not, so it is not used after the next line.
    const Engine::Ref<Engine::Text> dead = label;
    Engine::DestroyImmediate(label->sceneObject());
    QvExtension::SetText(dead, "ignored");
    QvExtension::SetText(nullptr, "ignored");
}
