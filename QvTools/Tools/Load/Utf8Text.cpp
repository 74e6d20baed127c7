#include "QvTools/Tools/Load/Utf8Text.h"

namespace QvTool::Utf8Text {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

struct Lead {
    int continuation;    // bytes after the lead; -1: never a lead
    unsigned char low;   // range of the first continuation byte, which rules out overlong forms,
    unsigned char high;  // surrogates and values past U+10FFFF
};

Lead LeadOf(unsigned char b) {
    if (b >= 0xC2 && b <= 0xDF) return {1, 0x80, 0xBF};
    if (b == 0xE0) return {2, 0xA0, 0xBF};
    if (b == 0xED) return {2, 0x80, 0x9F};
    if (b >= 0xE1 && b <= 0xEF) return {2, 0x80, 0xBF};
    if (b == 0xF0) return {3, 0x90, 0xBF};
    if (b >= 0xF1 && b <= 0xF3) return {3, 0x80, 0xBF};
    if (b == 0xF4) return {3, 0x80, 0x8F};
    return {-1, 0, 0};
}

}  // namespace

std::string Repaired(std::string_view bytes) {
    std::string out;
    size_t copied = 0;  // well-formed bytes before i not yet in `out`, copied in one go
    size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            ++i;
            continue;
        }
        const Lead lead = LeadOf(b);
        size_t j = i + 1;
        int taken = 0;
        unsigned char low = lead.low, high = lead.high;
        while (taken < lead.continuation && j < bytes.size()) {
            const auto c = static_cast<unsigned char>(bytes[j]);
            if (c < low || c > high) break;
            low = 0x80;
            high = 0xBF;
            ++j;
            ++taken;
        }
        if (lead.continuation <= 0 || taken < lead.continuation) {
            if (out.empty()) out.reserve(bytes.size() + 2);
            out.append(bytes.substr(copied, i - copied));
            out += kReplacement;
            copied = j;
        }
        i = j;
    }
    if (copied == 0) return std::string(bytes);
    out.append(bytes.substr(copied));
    return out;
}

}  // namespace QvTool::Utf8Text
