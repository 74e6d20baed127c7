#pragma once
// ObjectFileErrors: the error lines of one file being loaded, and JSON pointers to say where.
//
// Every line reads "<file>: <JSON pointer>: <message>", for example
// "Assets/Scenes/Game.scene.json: /roots/0/children/2/components/0/speed: expected a number, got string",
// with "/" for the whole document. Pointers follow RFC 6901: keys are escaped ("~1" for '/').
// Main thread only.

#include <cstddef>
#include <string>
#include <utility>

namespace Engine {

class ObjectFileErrors {
public:
    /// `file` is the label lines start with (Resources::Label of the file).
    explicit ObjectFileErrors(std::string file) : m_file(std::move(file)) {}

    /// Logs one error line.
    void Report(const std::string& pointer, const std::string& message);
    /// Logs a line about the file as a whole ("<file>: <message>"): it cannot be read or parsed.
    void ReportFile(const std::string& message);
    /// Logs a field's FromJson error, whose leading steps (".weight", "[2]") become pointer steps.
    void ReportField(const std::string& pointer, const std::string& fieldError);

    const std::string& file() const { return m_file; }
    /// Lines reported so far.
    int count() const { return m_count; }

    /// A field error's place and message: its leading steps (".weight", "[2]") appended to `pointer`
    /// as pointer steps, and the message after them.
    static std::pair<std::string, std::string> SplitFieldError(const std::string& pointer, const std::string& fieldError);
    /// `pointer` extended by an object key or an array index.
    static std::string Key(const std::string& pointer, const std::string& key);
    static std::string Index(const std::string& pointer, std::size_t index);

private:
    std::string m_file;
    int m_count = 0;
};

}  // namespace Engine
