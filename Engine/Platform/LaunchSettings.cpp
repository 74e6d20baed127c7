/*
 * Turns the command line into a LaunchSettings value, or into an error message naming the
 * offending option or value. Parse walks the arguments once, left to right, and uses ParseNumber
 * and ParseSize to check text before accepting it. It only records what was asked for; acting on
 * the settings is left to the caller.
 */
#include "Engine/Platform/LaunchSettings.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "Engine/Time/Time.h"

namespace Engine {
namespace {

// "0.333": the largest --dt, rounded down so that the figure shown is itself accepted.
std::string MaximumDt() {
    char text[16];
    // Rounds down first because %.3f alone rounds to nearest: a limit of 0.3336 would be shown as
    // 0.334, which the --dt check refuses.
    std::snprintf(text, sizeof text, "%.3f", std::floor(Time::kDefaultMaximumDeltaTime * 1000.0) / 1000.0);
    return text;
}

// Succeeds only if the whole text is one number that fits T. The end check refuses "12x", while
// from_chars itself refuses empty text, leading spaces, a plus sign and values out of range.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH", both sides from 1 to kMaxSize.
bool ParseSize(const std::string& text, int& width, int& height) {
    // Splits at the first x: "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
    // height, which ParseNumber refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    int w = 0;
    int h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > LaunchSettings::kMaxSize || h > LaunchSettings::kMaxSize) return false;
    // Assigned only once both sides have passed, so a refused size leaves the caller's values
    // alone.
    width = w;
    height = h;
    return true;
}

}  // namespace

const char* LaunchSettings::Usage() {
    return "usage: rulo [--headless] [--frames N] [--dt SECONDS] [--seed N] [--data-dir DIR] [--assets DIR]\n"
           "            [--size WxH] [--script FILE] [--screenshot FILE.png] [--audio-out FILE.wav]\n"
           "       rulo --check-assets [--assets DIR]\n";
}

// The first bad argument ends the parse with nullopt, and the settings gathered so far are
// dropped. Options may come in any order, and when one is repeated the last value wins.
std::optional<LaunchSettings> LaunchSettings::Parse(const std::vector<std::string>& args, std::string& error) {
    LaunchSettings settings;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the argument after the option and moves i onto it, so the loop does not read it
        // again as an option. The text is taken as it stands: "--script --headless" names a script
        // called "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string text;
        if (arg == "--headless") {
            settings.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            settings.help = true;
        } else if (arg == "--frames") {
            if (!value(text)) return std::nullopt;
            if (!ParseNumber(text, settings.frames) || settings.frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--dt") {
            // from_chars also reads "inf" and "nan". The finite test is needed for nan, since each
            // comparison with it is false and it would slip past both range checks.
            if (!value(text)) return std::nullopt;
            // A longer frame would be clamped, and game time would fall behind the virtual clock.
            if (!ParseNumber(text, settings.dt) || !std::isfinite(settings.dt) || settings.dt <= 0 ||
                settings.dt > Time::kDefaultMaximumDeltaTime) {
                error = "--dt needs seconds above 0 and at most " + MaximumDt() +
                        " (the longest frame the engine accounts for), not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--seed") {
            if (!value(text)) return std::nullopt;
            // The type sets the range: 4294967296 does not fit, and from_chars takes no minus sign
            // for an unsigned number.
            std::uint32_t seed = 0;
            if (!ParseNumber(text, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + text + "'";
                return std::nullopt;
            }
            settings.seed = seed;
        } else if (arg == "--data-dir") {
            if (!value(settings.dataDir)) return std::nullopt;
            // A shell can pass "" as a value. It is refused because DataDir::Resolve takes an
            // empty string to mean that no folder was named.
            if (settings.dataDir.empty()) {
                error = "--data-dir needs a folder";
                return std::nullopt;
            }
        } else if (arg == "--assets") {
            if (!value(settings.assetsDir)) return std::nullopt;
            if (settings.assetsDir.empty()) {
                error = "--assets needs a folder";
                return std::nullopt;
            }
        } else if (arg == "--size") {
            if (!value(text)) return std::nullopt;
            if (!ParseSize(text, settings.width, settings.height)) {
                error = "--size needs WIDTHxHEIGHT, each from 1 to " + std::to_string(kMaxSize) + ", not '" + text + "'";
                return std::nullopt;
            }
        } else if (arg == "--script") {
            if (!value(settings.script)) return std::nullopt;
            if (settings.script.empty()) {
                error = "--script needs a file";
                return std::nullopt;
            }
        } else if (arg == "--screenshot") {
            if (!value(settings.screenshot)) return std::nullopt;
            if (settings.screenshot.empty()) {
                error = "--screenshot needs a file";
                return std::nullopt;
            }
        } else if (arg == "--audio-out") {
            if (!value(settings.audioOut)) return std::nullopt;
            if (settings.audioOut.empty()) {
                error = "--audio-out needs a file";
                return std::nullopt;
            }
        } else if (arg == "--check-assets") {
            settings.checkAssets = true;
        } else {
            error = "unknown option '" + arg + "'";
            return std::nullopt;
        }
    }
    // Options are not checked against each other, so a mix such as --check-assets with --size is
    // accepted.
    return settings;
}

}  // namespace Engine
