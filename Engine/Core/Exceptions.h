#pragma once
// The exception classes the engine throws, and the text a caught exception is logged with.
//
// Anything thrown out of a hook, routine step or callback is caught by the frame loop and logged as
// "<Name>: <what>", where Name is the engine's name for the kind of failure.

#include <exception>
#include <stdexcept>
#include <string>

namespace Engine {

/// A dead or empty Ref was dereferenced.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A file could not be read or written.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An argument was outside what the operation accepts.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

/// The engine name of an exception: NullReferenceException, IndexOutOfRangeException (any
/// std::out_of_range, as checked indexing throws), IOException (also the standard library's stream
/// and file-system failures), ArgumentException (any std::invalid_argument), else Exception.
std::string ExceptionName(const std::exception& e);

/// "<Name>: <what>".
std::string ExceptionText(const std::exception& e);

}  // namespace Engine
