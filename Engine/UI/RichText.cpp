/*
 * Decodes UTF-8 into UTF-16 units and lays the styles of the open tags over them. Parse tries a
 * '<' as a tag first: ParseTag reads the text in the brackets and Styles records the opening or
 * closing; if either refuses, the '<' goes through the decoder as an ordinary character. Styles
 * lives for one Parse call, so nothing carries over between strings.
 */
#include "Engine/UI/RichText.h"

#include <charconv>
#include <string_view>

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;

/// The code point at `i` (advanced past it); invalid or truncated sequences give U+FFFD for one byte.
char32_t DecodeUtf8(const std::string& s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    // The lead byte's high bits tell how many bytes follow; 0 marks a stray continuation byte or
    // an impossible lead.
    const int extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
    if (extra == 0 || i + extra >= s.size()) {
        ++i;
        return replacement;
    }
    // Drops the length bits of the lead byte. For E2 82 AC, extra is 2, the mask is 0x0F and cp
    // starts at 2; the loop makes it 0x82, then 0x20AC.
    char32_t cp = lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        const auto next = static_cast<unsigned char>(s[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded
            // afresh and may start a valid character.
            ++i;
            return replacement;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses code points written with more bytes than they need (C0 80 for 0), values past the
    // Unicode range and encoded surrogates.
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++i;
        return replacement;
    }
    i += extra + 1;
    return cp;
}

StyledUnit MakeUnit(char16_t unit, char32_t codePoint) {
    StyledUnit u;
    u.unit = unit;
    u.codePoint = codePoint;
    return u;
}

void Append(std::vector<StyledUnit>& out, char32_t cp) {
    if (cp >= 0x10000) {
        // For example 0x1F600 leaves v = 0xF600, giving the units 0xD83D and 0xDE00.
        const char32_t v = cp - 0x10000;
        out.push_back(MakeUnit(static_cast<char16_t>(0xD800 + (v >> 10)), cp));
        out.push_back(MakeUnit(static_cast<char16_t>(0xDC00 + (v & 0x3FF)), 0));
    } else {
        out.push_back(MakeUnit(static_cast<char16_t>(cp), cp));
    }
}

enum class TagKind { Color, Size, Bold, Italic };

struct Tag {
    TagKind kind;
    bool closing = false;
    Color color;
    int size = 0;
};

/// The tag `body` (the text between '<' and '>') stands for; false for anything unknown or bad.
bool ParseTag(std::string_view body, Tag& tag) {
    tag.closing = !body.empty() && body.front() == '/';
    if (tag.closing) body.remove_prefix(1);
    const std::size_t eq = body.find('=');
    const std::string_view key = body.substr(0, eq);
    std::string_view value = eq == std::string_view::npos ? std::string_view{} : body.substr(eq + 1);
    const bool hasValue = eq != std::string_view::npos;
    if (tag.closing && hasValue) return false;
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    if (key == "b" || key == "i") {
        tag.kind = key == "b" ? TagKind::Bold : TagKind::Italic;
        return !hasValue;
    }
    if (key == "color") {
        tag.kind = TagKind::Color;
        return tag.closing || (hasValue && ColorUtility::TryParseHtmlString(std::string(value), tag.color));
    }
    if (key == "size") {
        tag.kind = TagKind::Size;
        if (tag.closing) return true;
        const char* end = value.data() + value.size();
        auto [ptr, ec] = std::from_chars(value.data(), end, tag.size);
        // The whole value must be a number: "12px" stops short of the end and an overflowing one
        // sets ec, so both are refused.
        return hasValue && ec == std::errc() && ptr == end && tag.size > 0;
    }
    return false;
}

// The tags open at one point of the text. Colours and sizes are stacks, so closing an inner tag
// brings back the outer value; bold and italic carry no value, so a depth count is enough.
struct Styles {
    std::vector<Color> colors;
    std::vector<int> sizes;
    int bold = 0;
    int italic = 0;

    /// Applies a tag; false when it closes a kind that has nothing open.
    bool Apply(const Tag& tag) {
        switch (tag.kind) {
            case TagKind::Color:
                if (!tag.closing) colors.push_back(tag.color);
                else if (colors.empty()) return false;
                else colors.pop_back();
                return true;
            case TagKind::Size:
                if (!tag.closing) sizes.push_back(tag.size);
                else if (sizes.empty()) return false;
                else sizes.pop_back();
                return true;
            case TagKind::Bold:
                return Count(bold, tag.closing);
            case TagKind::Italic:
                return Count(italic, tag.closing);
        }
        return false;
    }

    static bool Count(int& open, bool closing) {
        if (!closing) return ++open, true;
        if (open == 0) return false;
        return --open, true;
    }

    void Style(StyledUnit& u) const {
        if (!colors.empty()) u.color = colors.back();
        u.size = sizes.empty() ? 0 : sizes.back();
        u.bold = bold > 0;
        u.italic = italic > 0;
    }
};

}  // namespace

std::vector<StyledUnit> RichText::Parse(const std::string& utf8, bool richText) {
    std::vector<StyledUnit> out;
    out.reserve(utf8.size());
    Styles styles;
    std::size_t i = 0;
    while (i < utf8.size()) {
        if (richText && utf8[i] == '<') {
            const std::size_t close = utf8.find('>', i + 1);
            const std::size_t nextOpen = utf8.find('<', i + 1);
            Tag tag;
            // A second '<' before the '>' makes this one plain text; when no '<' is left, nextOpen
            // is npos and the test passes. Apply comes last because it changes the styles, so it
            // must run only for a tag that parsed.
            if (close != std::string::npos && close < nextOpen &&
                ParseTag(std::string_view(utf8).substr(i + 1, close - i - 1), tag) && styles.Apply(tag)) {
                // Tags are ASCII, so one unit per byte.
                for (std::size_t k = i; k <= close; ++k) {
                    StyledUnit u = MakeUnit(static_cast<char16_t>(utf8[k]), static_cast<char32_t>(utf8[k]));
                    u.tag = true;
                    out.push_back(u);
                }
                i = close + 1;
                continue;
            }
        }
        // A code point may add two units, and both halves of a surrogate pair need the same style.
        const std::size_t first = out.size();
        Append(out, DecodeUtf8(utf8, i));
        if (richText)
            for (std::size_t k = first; k < out.size(); ++k) styles.Style(out[k]);
    }
    return out;
}

std::u16string RichText::ToUtf16(const std::string& utf8) {
    std::u16string units;
    for (const StyledUnit& u : Parse(utf8, false)) units.push_back(u.unit);
    return units;
}

}  // namespace Engine
