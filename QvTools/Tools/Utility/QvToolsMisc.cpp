// QvTools: vector text, function names, time text and the timing log.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include "QvTools/Tools/Utility/QvTools.h"

#include "Engine/Core/Debug.h"
#include "Engine/Core/TypeInfo.h"
#include "QvTools/Tools/Extension/QvExtensionText.h"

namespace {

// Returns a view into the caller's characters, not a copy. Once a first non-blank is found, the
// search for the last one must succeed too, so the length cannot underflow.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

bool ParseFloat(std::string_view text, float& value) {
    text = Trimmed(text);
    // from_chars takes no '+' sign.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    // The whole text has to be consumed: " +1.5 " gives 1.5, but "1.5f" fails. In that second case
    // value has already been written, so callers must ignore it when the result is false.
    return !text.empty() && error == std::errc() && ptr == end;
}

// Without a precision argument, to_chars writes the shortest text that reads back as the same
// double, which fits in 32 characters. It adds no terminator, hence the string is built up to
// result.ptr.
std::string NumberText(double value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Expects a value of zero or more; a negative one would get its "0" in front of the minus sign.
std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The resident set of the process (C++ has no managed heap to measure); 0 when unreadable.
long long ResidentBytes() {
    std::FILE* file = std::fopen("/proc/self/statm", "r");
    if (!file) return 0;
    long long sizePages = 0;
    long long residentPages = 0;
    // Both fields are page counts, the second being the resident part, so it is multiplied by the
    // page size: 2560 pages of 4096 bytes are 10485760 bytes.
    const int read = std::fscanf(file, "%lld %lld", &sizePages, &residentPages);
    std::fclose(file);
    return read == 2 ? residentPages * sysconf(_SC_PAGESIZE) : 0;
}

}  // namespace

Engine::Vector3 QvTools::StringToVector3(std::string_view rString) {
    Engine::Vector3 vector;
    bool ok = rString.size() >= 2;
    // The first and last characters are dropped whatever they are, so "(1, 2, 3)" and "[1, 2, 3]"
    // read the same.
    std::string_view rest = ok ? rString.substr(1, rString.size() - 2) : std::string_view();
    for (int i = 0; ok && i < 3; ++i) {
        const std::size_t comma = rest.find(',');
        // The first two numbers need a comma after them and the third does not. With no comma
        // left, substr(0, npos) takes all the remaining text.
        ok = ParseFloat(rest.substr(0, comma), vector[i]) && (i == 2 || comma != std::string_view::npos);
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
    }
    if (ok) return vector;
    Engine::Debug::LogError("StringToVector3: not a vector text: \"" + std::string(rString) + "\"");
    return Engine::Vector3::zero();
}

std::string QvTools::GetFuncName(const Engine::Object* obj, std::string_view method) {
    if (!obj) return "<null>";
    std::string name = obj->GetType().fullName;
    const std::size_t slash = name.rfind('/');
    // Keeps what follows the last slash, so "A/B" becomes "B". A name whose only slash is its
    // first character stays whole.
    if (slash != std::string::npos && slash != 0) name.erase(0, slash + 1);
    if (!method.empty()) {
        name += "/";
        name += method;
    }
    return name;
}

std::string QvTools::ConvertTimeToString(int second) {
    // Widening before llabs lets even the smallest int be negated without overflow. 93784 seconds
    // become "1.02:03:04", and -5 becomes "-00:00:05".
    long long rest = second;
    std::string text = rest < 0 ? "-" : "";
    rest = std::llabs(rest);
    const long long days = rest / 86400;
    if (days > 0) text += std::to_string(days) + ".";
    text += TwoDigits(rest / 3600 % 24) + ":" + TwoDigits(rest / 60 % 60) + ":" + TwoDigits(rest % 60);
    return text;
}

void QvTools::LogTimer(const std::function<void()>& act, int count, std::string_view addLog) {
    // Memory is read before the clock starts and again after it stops, so reading /proc is not
    // counted in the time. An empty act skips the loop, and the log line is still written.
    const long long memoryBefore = ResidentBytes();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count && act; ++i) act();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long long growth = ResidentBytes() - memoryBefore;
    // Only growth is shown in mb; zero or shrinkage goes to the kb branch. A gain of 524288 bytes
    // prints "0.5 mb", a loss of 2048 prints "-2 kb".
    const std::string memory = growth > 0 ? NumberText(static_cast<double>(growth) / (1024.0 * 1024.0)) + " mb"
                                          : NumberText(static_cast<double>(growth) / 1024.0) + " kb";
    Engine::Debug::Log(std::string(addLog) + " use total seconds " +
                       QvTool::QvExtension::ToHtmlColor(NumberText(seconds), "#fc5633") + " s use memory size is " +
                       QvTool::QvExtension::ToHtmlColor(memory, "#207245") + " (" + std::to_string(growth) +
                       " byte)");
}
