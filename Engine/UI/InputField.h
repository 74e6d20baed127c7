#pragma once
// InputField: a selectable that edits a line (or lines) of text shown through its text component.
//
// Focus: a left click, a submit, or being selected activates it (when active and interactable);
// losing the selection, being disabled or DeactivateInputField ends the edit and raises onEndEdit
// with the text. While focused, each frame from the one after activation takes what was typed
// (Input::inputString, in order: '\b' removes before the caret, '\n' ends the edit of a single
// line or MultiLineSubmit and inserts a line break for MultiLineNewline, other control characters
// are ignored) and the keys Delete (removes after the caret), Left/Right/Home/End (move it) and
// Escape (restores the text it had when focused and ends the edit).
// Every character typed or set passes the validation of characterValidation (set by contentType:
// IntegerNumber digits and a leading '-', DecimalNumber also one '.', Alphanumeric letters and
// digits, Name letters with capitals after spaces, EmailAddress the address characters with one
// '@', Pin digits; Standard and Password take anything) and characterLimit (UTF-16 units; 0: no
// limit); refused characters are dropped. Password and Pin show one asteriskChar per character.
// The placeholder graphic is enabled exactly while the text is empty. onValueChanged is raised
// with the text after every change, except through SetTextWithoutNotify. The caret counts UTF-16
// units. Main thread only.

#include <string>

#include "Engine/Core/EnumTraits.h"
#include "Engine/Core/EventList.h"
#include "Engine/UI/Selectable.h"

namespace Engine {

class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(InputField, "Engine.InputField", Selectable)
public:
    enum class ContentType {
        Standard = 0, Autocorrected = 1, IntegerNumber = 2, DecimalNumber = 3, Alphanumeric = 4,
        Name = 5, EmailAddress = 6, Password = 7, Pin = 8, Custom = 9
    };
    enum class CharacterValidation { None = 0, Integer = 1, Decimal = 2, Alphanumeric = 3, Name = 4, EmailAddress = 5 };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    enum class InputType { Standard = 0, AutoCorrect = 1, Password = 2 };

    Ref<Text> textComponent;
    /// Shown while the text is empty.
    Ref<Graphic> placeholder;
    char asteriskChar = '*';
    EventList<std::string> onValueChanged;
    EventList<std::string> onEndEdit;

    const std::string& text() const { return m_text; }
    /// Validates and limits the text, then shows it; raises onValueChanged when it changed.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    ContentType contentType() const { return m_contentType; }
    /// Sets lineType, inputType and characterValidation to match (Custom leaves them).
    void SetContentType(ContentType value);
    CharacterValidation characterValidation() const { return m_characterValidation; }
    /// Makes the content type Custom.
    void SetCharacterValidation(CharacterValidation value);
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_inputType; }
    void SetInputType(InputType value);
    int characterLimit() const { return m_characterLimit; }
    /// Cuts the text when it is longer; 0 or less: no limit.
    void SetCharacterLimit(int value);
    bool multiLine() const { return m_lineType != LineType::SingleLine; }

    bool isFocused() const { return m_focused; }
    /// Starts editing (caret at the end); nothing when not active and interactable, without a text
    /// component, or when already focused.
    void ActivateInputField();
    /// Ends editing and raises onEndEdit; nothing when not focused.
    void DeactivateInputField();

    int caretPosition() const { return m_caret; }
    /// Clamped to the text.
    void SetCaretPosition(int value);

    /// The character `c` would be inserted as at UTF-16 unit `position` of `text`, or 0 when the
    /// validation refuses it.
    char32_t Validate(const std::u16string& text, int position, char32_t c) const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    /// Fields "textComponent", "placeholder", "text", "contentType", "characterValidation",
    /// "lineType", "inputType", "characterLimit", "onValueChanged", "onEndEdit"; bindable
    /// "SetText", "ActivateInputField", "DeactivateInputField".
    static void Reflect(Reflector<InputField>& r);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Set(const std::string& value, bool sendCallback);
    /// Inserts one typed character at the caret through the validation and the limit; false when
    /// it was refused.
    bool Insert(char32_t c);
    /// Removes the character before (or at) the caret; false when there is none.
    bool Backspace();
    bool ForwardDelete();
    /// The edited units changed: text, label and onValueChanged follow.
    void Changed();
    void UpdateLabel();
    void ProcessInput();

    std::string m_text;
    /// The text in UTF-16 units, as edited.
    std::u16string m_units;
    ContentType m_contentType = ContentType::Standard;
    CharacterValidation m_characterValidation = CharacterValidation::None;
    LineType m_lineType = LineType::SingleLine;
    InputType m_inputType = InputType::Standard;
    int m_characterLimit = 0;
    bool m_focused = false;
    /// Typing counts from the frame after this one, so the key that activated it is not taken.
    int m_activatedFrame = -1;
    int m_caret = 0;
    std::string m_originalText;
};

}  // namespace Engine

ENGINE_ENUM_NAMES(Engine::InputField::ContentType, Standard, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric,
                  Name, EmailAddress, Password, Pin, Custom)
ENGINE_ENUM_NAMES(Engine::InputField::CharacterValidation, None, Integer, Decimal, Alphanumeric, Name, EmailAddress)
ENGINE_ENUM_NAMES(Engine::InputField::LineType, SingleLine, MultiLineSubmit, MultiLineNewline)
ENGINE_ENUM_NAMES(Engine::InputField::InputType, Standard, AutoCorrect, Password)
