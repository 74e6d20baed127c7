/*
 * Checks which folder is chosen for the player's data, given a command line value and the
 * environment, and how that folder is created. The environment belongs to the whole process, so
 * the precedence test changes it through an EnvironmentOverride, which restores it when the test
 * leaves its scope. Creation is tried on a real temporary folder, removed at the end.
 */
#include "Engine/Platform/DataDir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>

namespace Engine {
namespace {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvironmentOverride {
public:
    // A variable that did not exist before is removed again, not left empty, so its absence is
    // restored exactly.
    ~EnvironmentOverride() {
        for (auto& [name, value] : m_saved) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }
    void Set(const std::string& name, const std::optional<std::string>& value) {
        // Only the first Set of a name saves the old value. A later one would save a value this
        // test had set, and the destructor would then restore the wrong one.
        if (!m_saved.count(name)) {
            const char* old = std::getenv(name.c_str());
            // The text is copied before setenv runs, since that call may invalidate the pointer
            // getenv returned.
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }

private:
    // A nullopt value marks a name that was not set at all.
    std::map<std::string, std::optional<std::string>> m_saved;
};

struct ResolveCase {
    const char* what;
    std::string commandLine;
    std::optional<std::string> ruloDataDir;
    std::optional<std::string> xdgDataHome;
    std::string expected;
};

TEST(DataDir, ResolvesInOrderOfPrecedence) {
    const std::optional<std::string> unset;
    const ResolveCase cases[] = {
        {"command line wins", "/cli/data", "/env/rulo", "/xdg", "/cli/data"},
        {"then RULO_DATA_DIR", "", "/env/rulo", "/xdg", "/env/rulo"},
        {"then XDG_DATA_HOME", "", unset, "/xdg", "/xdg/rulo"},
        {"empty variables count as unset", "", "", "", "/home/player/.local/share/rulo"},
        {"a relative XDG_DATA_HOME is ignored", "", unset, "relative/xdg", "/home/player/.local/share/rulo"},
        {"else the home folder", "", unset, unset, "/home/player/.local/share/rulo"},
        {"trailing slash dropped", "/cli/data/", unset, unset, "/cli/data"},
    };
    EnvironmentOverride env;
    // A fixed home folder makes the fallback path the same on every machine.
    env.Set("HOME", "/home/player");
    // Each row sets or clears both variables, so nothing carries over from the row before.
    for (const ResolveCase& c : cases) {
        env.Set("RULO_DATA_DIR", c.ruloDataDir);
        env.Set("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DataDir::Resolve(c.commandLine), c.expected) << c.what;
    }
}

TEST(DataDir, RelativeFolderIsMadeAbsolute) {
    EXPECT_EQ(DataDir::Resolve("saves"), (std::filesystem::current_path() / "saves").string());
}

TEST(DataDir, CreateMakesParentsAndReportsAFileInTheWay) {
    auto root = std::filesystem::temp_directory_path() / ("rulo-datadir-" + std::to_string(getpid()));
    std::string error;
    EXPECT_TRUE(DataDir::Create((root / "a" / "b").string(), error)) << error;
    EXPECT_TRUE(std::filesystem::is_directory(root / "a" / "b"));
    EXPECT_TRUE(DataDir::Create((root / "a" / "b").string(), error)) << "an existing folder is fine";

    // The temporary stream closes at the end of the statement, so a finished file is in the way
    // when Create is called.
    std::ofstream(root / "file") << "x";
    EXPECT_FALSE(DataDir::Create((root / "file").string(), error));
    EXPECT_FALSE(error.empty());
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Engine
