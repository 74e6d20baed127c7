// rulo: the game, in a window or headless.

#include <cstdio>
#include <string>
#include <vector>

#include "Engine/Platform/LaunchSettings.h"
#include "Engine/Platform/Runtime.h"
#include "Script/RuloTypes.h"

// Parses the command line, registers the script types, then hands the settings to the engine
// runtime, whose result becomes the exit code; a bad command line exits with 2, a help request
// with 0.
int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto settings = Engine::LaunchSettings::Parse(args, error);
    if (!settings) {
        std::fprintf(stderr, "rulo: %s\n%s", error.c_str(), Engine::LaunchSettings::Usage());
        return 2;
    }
    if (settings->help) {
        std::fputs(Engine::LaunchSettings::Usage(), stdout);
        return 0;
    }
    Rulo::RegisterTypes();
    return Engine::Runtime::Run(*settings);
}
