/*
 * Copies whole files between disk and memory and turns a failed step into an exception. Read asks
 * for the size first, so the limit is checked before the buffer is allocated.
 */
#include "QvTools/Tools/Load/BinaryFile.h"

#include <filesystem>
#include <fstream>

#include "Engine/Core/Exceptions.h"
#include "QvTools/Tools/Load/NrbfFormat.h"

namespace QvTool::BinaryFile {

void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw Engine::IOException("cannot create the file " + path);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the stream's buffer, so an error such as a full disk may show only now. The
    // check after it covers both the write and the close.
    out.close();
    if (!out) throw Engine::IOException("cannot write the file " + path);
}

std::vector<std::uint8_t> Read(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw Engine::IOException("cannot open the file " + path + ": " + error.message());
    if (size > kNrbfMaxFileBytes) throw NrbfError("binary object file: " + path + " is too large");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Engine::IOException("cannot open the file " + path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A file that shrank after its size was taken gives a short count and fails here; an empty
    // file passes.
    if (in.gcount() != static_cast<std::streamsize>(bytes.size()))
        throw Engine::IOException("cannot read the file " + path);
    return bytes;
}

}  // namespace QvTool::BinaryFile
