#include "Engine/Core/Exceptions.h"

namespace Engine {

std::string ExceptionName(const std::exception& e) {
    if (dynamic_cast<const NullReferenceException*>(&e)) return "NullReferenceException";
    if (dynamic_cast<const std::out_of_range*>(&e)) return "IndexOutOfRangeException";
    if (dynamic_cast<const IOException*>(&e)) return "IOException";
    if (dynamic_cast<const ArgumentException*>(&e)) return "ArgumentException";
    return "Exception";
}

std::string ExceptionText(const std::exception& e) { return ExceptionName(e) + ": " + e.what(); }

}  // namespace Engine
