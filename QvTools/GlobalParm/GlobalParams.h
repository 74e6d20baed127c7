#pragma once
// GlobalParams: the named-parameter data asset ("GlobalParams" under Assets/Resources/), read
// through static getters for the whole run: per-class log levels, the tutorial switch, sound names.
//
//     {"type": "QvTool.GlobalParams",
//      "intParams": [{"name": "OpenGuide", "value": 1}],
//      "floatParams": [], "stringParams": [{"name": "soundDiable_Puzzle", "value": "disabled"}]}
//
// Integers, floats and strings are separate name spaces; names are exact, case-sensitive keys, and
// the first row of a name wins (a later one logs "has key " + name when the asset loads). The tables
// are built once, when the asset is first found; editing the rows afterwards changes nothing.
// A missing asset or name never fails a reader: the getters log one info line per call and return a
// neutral value, so readers that test "not zero" see a missing switch (-1) as on. Main thread only.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Scene/Asset.h"

namespace QvTool {

class GlobalParams : public Engine::Asset {
    ENGINE_TYPE(GlobalParams, "QvTool.GlobalParams", Engine::Asset)
public:
    /// The resource path of the asset.
    static constexpr const char* PATH = "GlobalParams";

    struct ParamsInt {
        std::string name;
        int value = 0;
        static void Reflect(Engine::Reflector<ParamsInt>& r);
    };
    struct ParamsFloat {
        std::string name;
        float value = 0;
        static void Reflect(Engine::Reflector<ParamsFloat>& r);
    };
    struct ParamsString {
        std::string name;
        std::string value;
        static void Reflect(Engine::Reflector<ParamsString>& r);
    };

    /// The authored rows, in file order.
    std::vector<ParamsInt> intParams;
    std::vector<ParamsFloat> floatParams;
    std::vector<ParamsString> stringParams;

    /// The lookup tables Init builds from the rows.
    std::map<std::string, int, std::less<>> dictInt;
    std::map<std::string, float, std::less<>> dictFloat;
    std::map<std::string, std::string, std::less<>> dictString;

    /// The asset, loaded on first use and kept while it lives (its tables built then); nullptr when
    /// "GlobalParams" is missing or is not a GlobalParams. While it is missing every call tries again;
    /// a missing file is not logged here (the getters say so).
    static GlobalParams* instance();

    /// The integer named `name`; -1, after the info line "Don't find instance" (no asset) or
    /// "Don't find int with " + name, when there is none.
    static int GetInt(std::string_view name);
    /// The same for floats ("Don't find float with " + name; -1).
    static float GetFloat(std::string_view name);
    /// The same for strings ("Don't find str with " + name; "").
    static std::string GetString(std::string_view name);
    /// GetString(name) read as a decimal number in the C locale (point as decimal mark, optional sign
    /// and exponent, surrounding blanks allowed, no digit grouping); 0 when it is missing or does not
    /// parse as a whole.
    static double GetDouble(std::string_view name);
    /// Whether the asset exists and holds the name in that table. Never logs.
    static bool HasInt(std::string_view name);
    static bool HasFloat(std::string_view name);
    static bool HasString(std::string_view name);

    /// The lookups behind the static getters, with the same results and lines.
    int GetIntParm(std::string_view name) const;
    float GetFloatParm(std::string_view name) const;
    std::string GetStringParm(std::string_view name) const;
    /// Rebuilds the three tables from the rows; a repeat call builds them afresh.
    void Init();

    /// Fields "intParams", "floatParams", "stringParams".
    static void Reflect(Engine::Reflector<GlobalParams>& r);

private:
    static inline Engine::Ref<GlobalParams> mInstance;
};

}  // namespace QvTool
