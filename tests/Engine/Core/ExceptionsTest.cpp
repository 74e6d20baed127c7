/*
 * Runs failing code of several kinds and checks that ExceptionName maps each exception to an
 * engine name and that ExceptionText puts this name before the what() text.
 */
#include "Engine/Core/Exceptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ios>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {
namespace {

// what labels the row in failure messages, fail must throw, and name is the expected result.
struct NameCase {
    const char* what;
    std::function<void()> fail;
    const char* name;
};

TEST(Exceptions, NamesFollowTheKindOfFailure) {
    // The standard I/O errors derive from std::runtime_error, and out_of_range and
    // invalid_argument from std::logic_error. The specific types must therefore be tested before
    // the plain "Exception" fallback, which the last two rows check.
    const NameCase cases[] = {
        {"dead Ref", [] { Ref<Object>().operator->(); }, "NullReferenceException"},
        {"checked index", [] { (void)std::vector<int>().at(3); }, "IndexOutOfRangeException"},
        {"IOException", [] { throw IOException("disk"); }, "IOException"},
        {"stream failure", [] { throw std::ios_base::failure("stream"); }, "IOException"},
        {"file-system error", [] { (void)std::filesystem::file_size("/nonexistent/rulo"); }, "IOException"},
        {"ArgumentException", [] { throw ArgumentException("arg"); }, "ArgumentException"},
        {"invalid_argument", [] { (void)std::stoi("x"); }, "ArgumentException"},
        {"runtime_error", [] { throw std::runtime_error("other"); }, "Exception"},
        {"logic_error", [] { throw std::logic_error("other"); }, "Exception"},
    };
    for (const NameCase& c : cases) {
        try {
            c.fail();
            ADD_FAILURE() << c.what << " did not throw";
        } catch (const std::exception& e) {
            EXPECT_EQ(ExceptionName(e), c.name) << c.what;
            EXPECT_EQ(ExceptionText(e), std::string(c.name) + ": " + e.what()) << c.what;
        }
    }
}

}  // namespace
}  // namespace Engine
