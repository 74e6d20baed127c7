/*
 * Formats and counts the error lines of one file. Field errors first pass through SplitFieldError,
 * which moves their leading path into the JSON pointer, and then take the same route as the
 * others.
 */
#include "Engine/Scene/ObjectFileErrors.h"

#include "Engine/Core/Debug.h"

namespace Engine {

void ObjectFileErrors::Report(const std::string& pointer, const std::string& message) {
    ++m_count;
    Debug::LogError(m_file + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
}

void ObjectFileErrors::ReportFile(const std::string& message) {
    ++m_count;
    Debug::LogError(m_file + ": " + message);
}

void ObjectFileErrors::ReportField(const std::string& pointer, const std::string& fieldError) {
    const auto [at, message] = SplitFieldError(pointer, fieldError);
    Report(at, message);
}

std::pair<std::string, std::string> ObjectFileErrors::SplitFieldError(const std::string& pointer,
                                                                      const std::string& fieldError) {
    // FieldJson::Nested writes ".key[3].other: message"; peel the steps off the front.
    std::string at = pointer;
    std::size_t i = 0;
    // With pointer "/a", ".key[3].other: bad" yields "/a/key/3/other" and "bad".
    while (i < fieldError.size() && (fieldError[i] == '.' || fieldError[i] == '[')) {
        const bool index = fieldError[i] == '[';
        const std::size_t end = index ? fieldError.find(']', i) : fieldError.find_first_of(".[:", i + 1);
        // An unfinished step stays in the message.
        if (end == std::string::npos) break;
        at = Key(at, fieldError.substr(i + 1, end - i - 1));
        // An index ends past its ']', while a name stops on the delimiter, which may open the next
        // step.
        i = index ? end + 1 : end;
    }
    if (fieldError.compare(i, 2, ": ") == 0) i += 2;
    return {at, fieldError.substr(i)};
}

std::string ObjectFileErrors::Key(const std::string& pointer, const std::string& key) {
    std::string escaped;
    // A single pass keeps the '~' of an inserted "~1" from being escaped again: "a/b~c" becomes
    // "a~1b~0c".
    for (char c : key) {
        if (c == '~') escaped += "~0";
        else if (c == '/') escaped += "~1";
        else escaped += c;
    }
    return pointer + "/" + escaped;
}

std::string ObjectFileErrors::Index(const std::string& pointer, std::size_t index) {
    return pointer + "/" + std::to_string(index);
}

}  // namespace Engine
