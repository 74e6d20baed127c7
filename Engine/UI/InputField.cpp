/*
 * Keeps the edited text twice, as UTF-16 units in m_units for caret work and as UTF-8 in m_text
 * for the label, the events and the reflected field. Text set from code is rebuilt character by
 * character in Set(), while typed text goes from ProcessInput() through Insert(), Backspace() and
 * ForwardDelete(), which touch only the units and the caret until Changed() brings m_text and the
 * label in line. Both paths share Validate() and the limit check. Activation stores the text to
 * restore, and typing is read only between ActivateInputField() and DeactivateInputField().
 */
#include "Engine/UI/InputField.h"

#include <algorithm>
#include <string_view>

#include "Engine/Core/Reflector.h"
#include "Engine/Events/EventSystem.h"
#include "Engine/Events/PointerEventData.h"
#include "Engine/Input/Input.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/RichText.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {
bool IsSurrogateLead(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool IsSurrogateTrail(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

/// The code point starting at unit `i` and how many units it takes.
char32_t CodePointAt(const std::u16string& s, std::size_t i, int& length) {
    // A pair such as D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600 with length 2. A
    // surrogate without its partner falls through as a single unit, so loops that add `length`
    // still advance.
    if (IsSurrogateLead(s[i]) && i + 1 < s.size() && IsSurrogateTrail(s[i + 1])) {
        length = 2;
        return 0x10000 + ((static_cast<char32_t>(s[i]) - 0xD800) << 10) + (static_cast<char32_t>(s[i + 1]) - 0xDC00);
    }
    length = 1;
    return s[i];
}

// The inverse of CodePointAt: 0x1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give D83D and
// whose low ten bits 0x200 give DE00.
std::u16string ToUnits(char32_t c) {
    if (c < 0x10000) return std::u16string(1, static_cast<char16_t>(c));
    c -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

// The lead byte carries the top bits and each following byte six more, so U+00E9 becomes C3 A9.
// Pairs are joined first, because a character above 0xFFFF must come out as one four-byte
// sequence.
std::string ToUtf8(const std::u16string& units) {
    std::string out;
    for (std::size_t i = 0; i < units.size();) {
        int length = 1;
        const char32_t c = CodePointAt(units, i, length);
        i += static_cast<std::size_t>(length);
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsLower(char32_t c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char32_t c) { return c >= 'A' && c <= 'Z'; }
/// Letters beyond ASCII count as letters for names (accented and other scripts).
bool IsLetter(char32_t c) { return IsLower(c) || IsUpper(c) || (c >= 0xC0 && c != 0xD7 && c != 0xF7); }
bool Contains(const std::u16string& s, char16_t c) { return s.find(c) != std::u16string::npos; }
}  // namespace

void InputField::Reflect(Reflector<InputField>& r) {
    r.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("text", &InputField::m_text)
        .Field("contentType", &InputField::m_contentType)
        .Field("characterValidation", &InputField::m_characterValidation)
        .Field("lineType", &InputField::m_lineType)
        .Field("inputType", &InputField::m_inputType)
        .Field("characterLimit", &InputField::m_characterLimit)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
    r.Method("SetText", &InputField::SetText)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// The settings must be in place before the text, since Set() reads the line type and the
// validation while it filters.
void InputField::Awake() {
    Selectable::Awake();
    // Data may have set the type and text directly: bring the settings and the text in line.
    SetContentType(m_contentType);
    const std::string authored = m_text;
    m_text.clear();
    Set(authored, false);
    UpdateLabel();
}

void InputField::SetContentType(ContentType value) {
    m_contentType = value;
    auto apply = [this](LineType line, InputType input, CharacterValidation validation) {
        m_lineType = line;
        m_inputType = input;
        m_characterValidation = validation;
    };
    // Standard and Autocorrected leave the line type alone, so free text stays multi-line if it
    // was; the other types except Custom force a single line. Text already in the field is not
    // filtered again here.
    switch (value) {
        case ContentType::Standard:
            m_inputType = InputType::Standard;
            m_characterValidation = CharacterValidation::None;
            break;
        case ContentType::Autocorrected:
            m_inputType = InputType::AutoCorrect;
            m_characterValidation = CharacterValidation::None;
            break;
        case ContentType::IntegerNumber: apply(LineType::SingleLine, InputType::Standard, CharacterValidation::Integer); break;
        case ContentType::DecimalNumber: apply(LineType::SingleLine, InputType::Standard, CharacterValidation::Decimal); break;
        case ContentType::Alphanumeric:
            apply(LineType::SingleLine, InputType::Standard, CharacterValidation::Alphanumeric);
            break;
        case ContentType::Name: apply(LineType::SingleLine, InputType::Standard, CharacterValidation::Name); break;
        case ContentType::EmailAddress:
            apply(LineType::SingleLine, InputType::Standard, CharacterValidation::EmailAddress);
            break;
        case ContentType::Password: apply(LineType::SingleLine, InputType::Password, CharacterValidation::None); break;
        case ContentType::Pin: apply(LineType::SingleLine, InputType::Password, CharacterValidation::Integer); break;
        case ContentType::Custom: break;
    }
    UpdateLabel();
}

void InputField::SetCharacterValidation(CharacterValidation value) {
    m_characterValidation = value;
    m_contentType = ContentType::Custom;
}

void InputField::SetLineType(LineType value) {
    m_lineType = value;
    // Only free text may span lines.
    if (value != LineType::SingleLine && m_contentType != ContentType::Standard &&
        m_contentType != ContentType::Autocorrected)
        m_contentType = ContentType::Custom;
}

void InputField::SetInputType(InputType value) {
    m_inputType = value;
    m_contentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int value) {
    m_characterLimit = std::max(0, value);
    // Passing m_text itself is fine because Set() converts its argument to UTF-16 before it writes
    // m_text.
    if (m_characterLimit > 0 && static_cast<int>(m_units.size()) > m_characterLimit) Set(m_text, true);
}

void InputField::SetText(const std::string& value) { Set(value, true); }

void InputField::SetTextWithoutNotify(const std::string& value) { Set(value, false); }

// Rebuilds the text from empty, checking each character against what has been accepted so far, as
// if it were typed at the end. With Integer validation "1-2" becomes "12", because the minus is no
// longer at position 0.
void InputField::Set(const std::string& value, bool sendCallback) {
    const std::u16string source = RichText::ToUtf16(value);
    std::u16string accepted;
    for (std::size_t i = 0; i < source.size();) {
        int length = 1;
        const char32_t c = CodePointAt(source, i, length);
        i += static_cast<std::size_t>(length);
        if (!multiLine() && (c == '\n' || c == '\r')) continue;
        const char32_t shown = m_characterValidation == CharacterValidation::None
                                   ? c
                                   : Validate(accepted, static_cast<int>(accepted.size()), c);
        if (shown == 0) continue;
        const std::u16string units = ToUnits(shown);
        // Stops at the first character that does not fit instead of trying shorter ones after it.
        // With a limit of 3, two letters followed by a surrogate pair keep just the letters, so a
        // pair is never split.
        if (m_characterLimit > 0 && static_cast<int>(accepted.size() + units.size()) > m_characterLimit) break;
        accepted += units;
    }
    const bool changed = accepted != m_units || m_text != ToUtf8(accepted);
    m_units = accepted;
    m_text = ToUtf8(m_units);
    m_caret = std::min(m_caret, static_cast<int>(m_units.size()));
    UpdateLabel();
    // Raised last, so a listener that reads the field finds text, units, caret and label already
    // updated.
    if (changed && sendCallback) onValueChanged.Invoke(m_text);
}

// Works on the given text and position rather than on m_units, which lets Set() test against its
// partly built string and Insert() against the live one. The result may differ from `c`, so
// callers must store the returned character.
char32_t InputField::Validate(const std::u16string& text, int position, char32_t c) const {
    const std::size_t pos = static_cast<std::size_t>(std::clamp(position, 0, static_cast<int>(text.size())));
    const char16_t before = pos > 0 ? text[pos - 1] : 0;
    const char16_t after = pos < text.size() ? text[pos] : 0;
    switch (m_characterValidation) {
        case CharacterValidation::None: return c;
        case CharacterValidation::Integer:
        case CharacterValidation::Decimal: {
            // Nothing goes in front of a leading minus.
            const bool beforeMinus = pos == 0 && !text.empty() && text[0] == u'-';
            if (IsDigit(c)) return beforeMinus ? 0 : c;
            // A minus is taken only at position 0 of a text without one there: "5" can become
            // "-5", but "-5" accepts neither a second minus nor a digit at position 0.
            if (c == '-') return pos == 0 && !beforeMinus ? c : 0;
            if (c == '.' && m_characterValidation == CharacterValidation::Decimal)
                return !beforeMinus && !Contains(text, u'.') ? c : 0;
            return 0;
        }
        case CharacterValidation::Alphanumeric: return IsDigit(c) || IsLower(c) || IsUpper(c) ? c : 0;
        case CharacterValidation::Name: {
            if (IsLetter(c)) {
                const bool wordStart = pos == 0 || before == u' ';
                // Only a to z are raised, by their ASCII distance: 'b' is 98 - 97 + 65 = 66, 'B'.
                // Accented letters pass unchanged, and a letter after an apostrophe is not a word
                // start, so "o'neil" becomes "O'neil".
                return wordStart && IsLower(c) ? c - 'a' + 'A' : c;
            }
            // Looking at both neighbours keeps an insertion in the middle of the text from putting
            // two spaces side by side.
            if (c == ' ') return pos > 0 && before != u' ' && after != u' ' ? c : 0;
            if (c == '\'') return pos > 0 && before != u' ' && !Contains(text, u'\'') ? c : 0;
            return 0;
        }
        case CharacterValidation::EmailAddress: {
            if (IsDigit(c) || IsLower(c) || IsUpper(c)) return c;
            if (c == '@') return !Contains(text, u'@') ? c : 0;
            if (c == '.') return pos > 0 && before != u'.' && after != u'.' ? c : 0;
            constexpr std::u16string_view specials = u"!#$%&'*+-/=?^_`{|}~";
            // The range test must come before the cast to 16 bits: U+10021 would otherwise be cut
            // to 0x21 and pass as '!'.
            return c < 0x80 && specials.find(static_cast<char16_t>(c)) != std::u16string_view::npos ? c : 0;
        }
    }
    return 0;
}

// Changes only the units and the caret. The caller has to run Changed() afterwards, which lets
// several edits in one frame share a single notification.
bool InputField::Insert(char32_t c) {
    const char32_t shown = Validate(m_units, m_caret, c);
    if (shown == 0) return false;
    const std::u16string units = ToUnits(shown);
    // A pair counts as two units, so with a limit of 5 and 4 units present it is refused whole
    // while a letter still fits.
    if (m_characterLimit > 0 && static_cast<int>(m_units.size() + units.size()) > m_characterLimit) return false;
    m_units.insert(static_cast<std::size_t>(m_caret), units);
    m_caret += static_cast<int>(units.size());
    return true;
}

bool InputField::Backspace() {
    if (m_caret <= 0) return false;
    int start = m_caret - 1;
    // Takes both halves of a pair: with one letter and a pair before caret 3, `start` goes from 2
    // to 1 and two units are erased, leaving the caret at 1.
    if (start > 0 && IsSurrogateTrail(m_units[start]) && IsSurrogateLead(m_units[start - 1])) --start;
    m_units.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(m_caret - start));
    m_caret = start;
    return true;
}

// The caret keeps its index, as the text after it moves up to it.
bool InputField::ForwardDelete() {
    if (m_caret >= static_cast<int>(m_units.size())) return false;
    int length = 1;
    CodePointAt(m_units, static_cast<std::size_t>(m_caret), length);
    m_units.erase(static_cast<std::size_t>(m_caret), static_cast<std::size_t>(length));
    return true;
}

void InputField::Changed() {
    m_text = ToUtf8(m_units);
    UpdateLabel();
    onValueChanged.Invoke(m_text);
}

// Rounds down to the start of a character. A step of one unit to the left therefore crosses a
// whole pair.
void InputField::SetCaretPosition(int value) {
    m_caret = std::clamp(value, 0, static_cast<int>(m_units.size()));
    // Never between the two units of one character.
    if (m_caret > 0 && m_caret < static_cast<int>(m_units.size()) && IsSurrogateTrail(m_units[m_caret]) &&
        IsSurrogateLead(m_units[m_caret - 1]))
        --m_caret;
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent.Get()) {
        if (m_inputType == InputType::Password) {
            // Counts characters rather than units, so a surrogate pair shows as one mask character
            // and not two.
            int characters = 0;
            for (std::size_t i = 0; i < m_units.size();) {
                int length = 1;
                CodePointAt(m_units, i, length);
                i += static_cast<std::size_t>(length);
                ++characters;
            }
            label->SetText(std::string(static_cast<std::size_t>(characters), asteriskChar));
        } else {
            label->SetText(m_text);
        }
    }
    if (Graphic* hint = placeholder.Get()) hint->SetEnabled(m_text.empty());
}

// The focus flag is set before the object is selected, because selection can call back through
// OnSelect(); that second call then stops at the first test and does not overwrite m_originalText
// or the caret.
void InputField::ActivateInputField() {
    if (m_focused || !textComponent || !IsActive() || !IsInteractable()) return;
    m_focused = true;
    m_originalText = m_text;
    m_caret = static_cast<int>(m_units.size());
    m_activatedFrame = Time::frameCount;
    EventSystem* system = EventSystem::current();
    if (system && system->currentSelectedGameObject() != sceneObject() && !system->alreadySelecting())
        system->SetSelectedGameObject(sceneObject());
}

// Clearing the flag before the event means a listener that disables or deselects the field cannot
// raise onEndEdit a second time for the same edit.
void InputField::DeactivateInputField() {
    if (!m_focused) return;
    m_focused = false;
    UpdateLabel();
    onEndEdit.Invoke(m_text);
}

void InputField::Update() {
    Selectable::Update();
    if (!m_focused || Time::frameCount == m_activatedFrame) return;
    // Interactivity can be lost during an edit, so it is tested each frame before any input is
    // taken.
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    ProcessInput();
}

// Applies the typed characters in order, then the Delete key, and reports them with one Changed()
// call. The caret keys come after that and so act on the updated units.
void InputField::ProcessInput() {
    bool changed = false;
    const std::u16string typed = RichText::ToUtf16(Input::inputString());
    for (std::size_t i = 0; i < typed.size();) {
        int length = 1;
        const char32_t c = CodePointAt(typed, i, length);
        i += static_cast<std::size_t>(length);
        if (c == '\b') {
            changed |= Backspace();
        } else if (c == '\n' || c == '\r') {
            if (m_lineType == LineType::MultiLineNewline) {
                // A carriage return is stored as a line feed too. It still passes Validate(), so a
                // line break gets in only when the validation is None.
                changed |= Insert('\n');
                continue;
            }
            // Pending edits are published first, so onEndEdit carries the characters typed before
            // the line break in the same frame. Anything after the break is dropped.
            if (changed) Changed();
            DeactivateInputField();
            return;
        } else if (c >= 0x20 && c != 0x7F) {
            changed |= Insert(c);
        }
    }
    if (Input::GetKeyDown(KeyCode::Delete)) changed |= ForwardDelete();
    if (changed) Changed();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow) && m_caret < static_cast<int>(m_units.size())) {
        // The step must cover the whole character: adding 1 in front of a pair would land inside
        // it and SetCaretPosition() would pull the caret back.
        int length = 1;
        CodePointAt(m_units, static_cast<std::size_t>(m_caret), length);
        SetCaretPosition(m_caret + length);
    }
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(m_units.size()));
    if (Input::GetKeyDown(KeyCode::Escape)) {
        // Goes through SetText(), so onValueChanged is raised if the edit had altered the text,
        // followed by onEndEdit with the restored text.
        SetText(m_originalText);
        DeactivateInputField();
    }
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) { ActivateInputField(); }

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

// The edit ends before the base class handles the deselection, so onEndEdit listeners run first.
void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnDisable() {
    DeactivateInputField();
    Selectable::OnDisable();
}

}  // namespace Engine
