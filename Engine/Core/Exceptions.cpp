/*
 * Turns a caught exception into its log text by testing its runtime type against the engine's and
 * the standard library's classes, the first match winning.
 */
#include "Engine/Core/Exceptions.h"

#include <filesystem>
#include <ios>

namespace Engine {

std::string ExceptionName(const std::exception& e) {
    if (dynamic_cast<const NullReferenceException*>(&e)) return "NullReferenceException";
    if (dynamic_cast<const std::out_of_range*>(&e)) return "IndexOutOfRangeException";
    if (dynamic_cast<const IOException*>(&e) || dynamic_cast<const std::ios_base::failure*>(&e) ||
        dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return "IOException";
    // ArgumentException has std::invalid_argument as its base, so this cast catches it too.
    if (dynamic_cast<const std::invalid_argument*>(&e)) return "ArgumentException";
    return "Exception";
}

std::string ExceptionText(const std::exception& e) { return ExceptionName(e) + ": " + e.what(); }

}  // namespace Engine
