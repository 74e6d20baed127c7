#pragma once
// Whole-file reads and writes for the binary object files. Failures throw Engine::IOException
// naming the file. Main thread (or any one thread per file).

#include <cstdint>
#include <string>
#include <vector>

namespace QvTool::BinaryFile {

/// Creates or truncates the file and writes `bytes` to it. The folder must exist.
void Write(const std::string& path, const std::vector<std::uint8_t>& bytes);
/// The file's bytes; a file larger than kNrbfMaxFileBytes is refused unread.
std::vector<std::uint8_t> Read(const std::string& path);

}  // namespace QvTool::BinaryFile
