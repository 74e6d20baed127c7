/*
 * Parses JSON by recursive descent into a tree of JsonNodes. Value looks at the first character
 * and hands over to the parser for that kind; Object and Array call Value again for their
 * contents, one level deeper. They share one cursor, m_pos, which moves past what has been
 * accepted. A false result runs straight up to Document, which joins the recorded message with the
 * cursor's position.
 */
#include "QvTools/Tools/Load/LenientJsonReader.h"

#include <cstdint>

namespace QvTool {

namespace {

// Good for a single parse, since neither the position nor the error is reset. It only views the
// text, which must outlive it.
class Parser {
public:
    explicit Parser(std::string_view text) : m_text(text) {}

    // The position reported is where the cursor stopped: for "{} x" the value ends at byte 2, the
    // space is skipped, and the error names byte 3.
    std::optional<JsonNode> Document(std::string& error) {
        JsonNode root;
        if (Value(root, 0)) {
            SkipSpace();
            if (m_pos == m_text.size()) return root;
            Fail("unexpected text after the value");
        }
        error = m_error + " at byte " + std::to_string(m_pos);
        return std::nullopt;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
    std::string m_error;

    // Keeps the first message, and returns false so that a caller can fail and return in one
    // statement.
    bool Fail(const char* what) {
        if (m_error.empty()) m_error = what;
        return false;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    // Does not check the end; callers must know that a character is left.
    char Peek() const { return m_text[m_pos]; }

    void SkipSpace() {
        while (!AtEnd() && (Peek() == ' ' || Peek() == '\t' || Peek() == '\n' || Peek() == '\r')) ++m_pos;
    }

    // The root has depth 0, so 64 nested containers are accepted and the 65th is refused. `node`
    // must be fresh, because null leaves it untouched and strings are appended to its text.
    bool Value(JsonNode& node, int depth) {
        SkipSpace();
        if (AtEnd()) return Fail("unexpected end of text");
        const char c = Peek();
        if (c == '{' || c == '[') {
            if (depth >= LenientJsonReader::kMaxDepth) return Fail("nesting too deep");
            const std::size_t start = m_pos;
            if (!(c == '{' ? Object(node, depth) : Array(node, depth))) return false;
            // The cursor is now past the closing bracket, so the slice holds the brackets and
            // inner spacing: "[1, 2]" keeps its space. Each enclosing container stores its own
            // copy of the nested text.
            node.text = std::string(m_text.substr(start, m_pos - start));
            return true;
        }
        if (c == '"') {
            node.kind = JsonNode::Kind::String;
            return String(node.text);
        }
        if (c == '-' || (c >= '0' && c <= '9')) return Number(node);
        for (const char* word : {"true", "false"}) {
            if (!Literal(word)) continue;
            node.kind = JsonNode::Kind::Boolean;
            node.text = word;
            return true;
        }
        if (Literal("null")) return true;
        return Fail("unexpected character");
    }

    // Does not look at what follows the word: in "truex" it accepts "true", and the caller then
    // rejects the "x". On a mismatch the cursor stays put, so the next word can be tried.
    bool Literal(std::string_view word) {
        if (m_text.substr(m_pos, word.size()) != word) return false;
        m_pos += word.size();
        return true;
    }

    bool Object(JsonNode& node, int depth) {
        node.kind = JsonNode::Kind::Object;
        ++m_pos;
        SkipSpace();
        // The empty object is handled before the loop, so that the loop can demand a name after
        // each comma; a trailing comma therefore fails.
        if (!AtEnd() && Peek() == '}') return ++m_pos, true;
        for (;;) {
            SkipSpace();
            if (AtEnd() || Peek() != '"') return Fail("expected a member name");
            // Names go through the same decoding as string values, so Find compares against the
            // unescaped name.
            std::string name;
            if (!String(name)) return false;
            SkipSpace();
            if (AtEnd() || Peek() != ':') return Fail("expected ':'");
            ++m_pos;
            JsonNode value;
            if (!Value(value, depth + 1)) return false;
            node.members.emplace_back(std::move(name), std::move(value));
            SkipSpace();
            if (AtEnd()) return Fail("unexpected end of text");
            if (Peek() == '}') return ++m_pos, true;
            if (Peek() != ',') return Fail("expected ',' or '}'");
            ++m_pos;
        }
    }

    bool Array(JsonNode& node, int depth) {
        node.kind = JsonNode::Kind::Array;
        ++m_pos;
        SkipSpace();
        // As with objects, only an empty array may close here; after a comma Value must succeed,
        // so "[1,]" fails.
        if (!AtEnd() && Peek() == ']') return ++m_pos, true;
        for (;;) {
            JsonNode value;
            if (!Value(value, depth + 1)) return false;
            node.items.push_back(std::move(value));
            SkipSpace();
            if (AtEnd()) return Fail("unexpected end of text");
            if (Peek() == ']') return ++m_pos, true;
            if (Peek() != ',') return Fail("expected ',' or ']'");
            ++m_pos;
        }
    }

    // Checks the shape and keeps the text without converting it, so long numbers lose no digits
    // and cannot overflow. Leading zeros are accepted and kept.
    bool Number(JsonNode& node) {
        const std::size_t start = m_pos;
        auto digits = [&] {
            const std::size_t from = m_pos;
            while (!AtEnd() && Peek() >= '0' && Peek() <= '9') ++m_pos;
            // At least one digit is required in each place, which makes "-", "1." and "1e" fail.
            return m_pos > from;
        };
        if (Peek() == '-') ++m_pos;
        if (!digits()) return Fail("expected a digit");
        if (!AtEnd() && Peek() == '.') {
            ++m_pos;
            if (!digits()) return Fail("expected a digit");
        }
        if (!AtEnd() && (Peek() == 'e' || Peek() == 'E')) {
            ++m_pos;
            if (!AtEnd() && (Peek() == '+' || Peek() == '-')) ++m_pos;
            if (!digits()) return Fail("expected a digit");
        }
        node.kind = JsonNode::Kind::Number;
        node.text = std::string(m_text.substr(start, m_pos - start));
        return true;
    }

    // Splits the code point into six-bit groups behind a lead byte that tells the length. For
    // example, 0x20AC takes the three-byte branch and gives E2 82 AC.
    static void AppendUtf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    bool Hex4(std::uint32_t& value) {
        // The subtraction cannot wrap, because the cursor never passes the end of the text.
        if (m_text.size() - m_pos < 4) return Fail("expected four hex digits");
        value = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = m_text[m_pos++];
            value <<= 4;
            if (h >= '0' && h <= '9') value |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') value |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') value |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return Fail("expected four hex digits");
        }
        return true;
    }

    bool Unicode(std::string& out) {
        std::uint32_t cp = 0;
        if (!Hex4(cp)) return false;
        // A high surrogate needs a second escape to complete it. At the end of the text substr
        // gives an empty view, so the test is simply false.
        if (cp >= 0xD800 && cp <= 0xDBFF && m_text.substr(m_pos, 2) == "\\u") {
            const std::size_t back = m_pos;
            m_pos += 2;
            std::uint32_t low = 0;
            if (!Hex4(low)) return false;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // Each half carries ten bits: D83D and DE00 give 0x10000 + (0x3D << 10) + 0x200 =
                // 0x1F600.
                AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00));
                return true;
            }
            // The second escape is not a low surrogate, so the cursor goes back and String decodes
            // it on its own. It may itself begin a valid pair.
            m_pos = back;
        }
        AppendUtf8(out, cp >= 0xD800 && cp <= 0xDFFF ? 0xFFFD : cp);
        return true;
    }

    // Starts on the opening quote and appends to `out`. Multi-byte UTF-8 passes through unchanged,
    // since its bytes are all 0x80 or above and cannot be taken for a quote or backslash.
    bool String(std::string& out) {
        ++m_pos;
        for (;;) {
            if (AtEnd()) return Fail("unterminated string");
            const char c = m_text[m_pos++];
            if (c == '"') return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (AtEnd()) return Fail("unterminated string");
            switch (m_text[m_pos++]) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u':
                    if (!Unicode(out)) return false;
                    break;
                default: return Fail("unknown escape");
            }
        }
    }
};

}  // namespace

std::optional<JsonNode> LenientJsonReader::Parse(std::string_view text, std::string& error) {
    return Parser(text).Document(error);
}

}  // namespace QvTool
