/*
 * Checks an input field's character rules and its editing cycle. The fixture wires one field to a
 * label and a placeholder image and records its two text events in vectors, which start empty
 * because gtest builds a new fixture for each test. Some tests set the text directly; others queue
 * input and run a frame, which needs an event system and a focused field first.
 */
#include <gtest/gtest.h>

#include "Engine/Input/Input.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/WidgetTest.h"

using namespace Engine;
using ContentType = InputField::ContentType;

namespace {

class InputFieldTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        RectTransform* rect = MakeRect("Field", {100, 100}, {160, 30});
        label = MakeRect("Text", {0, 0}, {150, 30}, rect)->sceneObject()->AddComponent<Text>();
        hint = MakeRect("Placeholder", {0, 0}, {150, 30}, rect)->sceneObject()->AddComponent<Image>();
        field = rect->sceneObject()->AddComponent<InputField>();
        field->textComponent = label;
        field->placeholder = hint;
        field->onValueChanged.AddListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit.AddListener([this](const std::string& t) { ends.push_back(t); });
    }
    static void Type(const std::string& text) {
        Input::QueueText(text);
        Frames(1);
    }
    // Press and release are queued together, so one frame sees the whole keystroke and no key
    // stays held for the next call.
    static void Key(KeyCode key) {
        Input::QueueKey(key, true);
        Input::QueueKey(key, false);
        Frames(1);
    }

    Text* label = nullptr;
    Image* hint = nullptr;
    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ends;
};

TEST_F(InputFieldTest, ContentTypesValidateEachCharacter) {
    struct Case {
        ContentType type;
        const char* input;
        const char* text;
    };
    const Case cases[] = {
        {ContentType::Standard, "a-b.1 ?", "a-b.1 ?"},
        {ContentType::IntegerNumber, "-12-3a4", "-1234"},
        {ContentType::IntegerNumber, "1-2", "12"},
        {ContentType::DecimalNumber, "-1.5.2", "-1.52"},
        {ContentType::Alphanumeric, "ab_1 C!", "ab1C"},
        {ContentType::Name, "john o'ne'il", "John O'neil"},
        {ContentType::Name, "  ann  lee", "Ann Lee"},
        {ContentType::EmailAddress, "a@b@c..d e", "a@bc.de"},
        {ContentType::Pin, "12a34", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        // The field is shared by the cases, so the last case's text is cleared before the type
        // changes.
        field->SetText("");
        field->SetContentType(c.type);
        field->SetText(c.input);
        EXPECT_EQ(field->text(), c.text);
    }
}

TEST_F(InputFieldTest, PasswordIsMaskedAndPlaceholderShowsWhenEmpty) {
    EXPECT_TRUE(hint->enabled());
    field->SetContentType(ContentType::Password);
    field->SetText("secret");
    EXPECT_EQ(label->text(), "******");
    EXPECT_FALSE(hint->enabled());
    // Only the label was masked: changing the type brings the stored text back without setting it
    // again.
    field->SetContentType(ContentType::Standard);
    EXPECT_EQ(label->text(), "secret");
    field->SetText("");
    EXPECT_TRUE(hint->enabled());
}

TEST_F(InputFieldTest, CharacterLimitCountsUtf16Units) {
    field->SetCharacterLimit(3);
    field->SetText("abcdef");
    EXPECT_EQ(field->text(), "abc");
    // The literal is split before b because b is a hex digit and would otherwise extend the \x80
    // escape. One unit for a plus two for the emoji fill the limit of 3, so b is dropped.
    field->SetText("a\xF0\x9F\x98\x80"  "b");  // a, an emoji of two units, b
    EXPECT_EQ(field->text(), "a\xF0\x9F\x98\x80");
}

TEST_F(InputFieldTest, TypingEditsUntilReturnEndsTheEdit) {
    MakeEventSystem();
    field->SetContentType(ContentType::IntegerNumber);
    system->SetSelectedGameObject(field->sceneObject());
    EXPECT_TRUE(field->isFocused());
    Frames(1);

    // The x is refused, and the text of one frame is reported as one change, "42".
    Type("4x2");
    EXPECT_EQ(field->text(), "42");
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "4");
    // A minus is accepted only at the front, so the caret has to move there first. Home itself
    // adds no entry to the changes.
    Key(KeyCode::Home);
    Type("-");
    EXPECT_EQ(label->text(), "-4");
    EXPECT_EQ(changes, (std::vector<std::string>{"42", "4", "-4"}));

    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, (std::vector<std::string>{"-4"}));
    Type("7");
    EXPECT_EQ(field->text(), "-4");
}

TEST_F(InputFieldTest, EscapeRestoresAndDeselectEnds) {
    MakeEventSystem();
    field->SetText("old");
    PointerEventData pointer = Pointer({100, 100});
    Send(field, pointer, &IPointerClickHandler::OnPointerClick);
    Frames(1);
    Type("er");
    EXPECT_EQ(field->text(), "older");
    // Escape puts back the text from before the edit, and the end event carries that restored
    // text, not "older".
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "old");
    EXPECT_EQ(ends, (std::vector<std::string>{"old"}));

    field->ActivateInputField();
    system->SetSelectedGameObject(nullptr);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends.size(), 2u);
}

}  // namespace
