/*
 * Serves named ints, floats and strings from one asset that is loaded on demand. The static
 * getters fetch it through instance(), which builds the lookup tables right after loading, and
 * then search the table of their type. The Has functions take the same route without the getters'
 * log lines.
 */
#include "QvTools/GlobalParm/GlobalParams.h"

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Tools/Utility/InvariantNumber.h"

namespace QvTool {
namespace {

/// Adds each row's name -> value unless the name is there already (the first row wins).
template <class Rows, class Table>
void Fill(const Rows& rows, Table& table) {
    // Emptying first lets Init run again: old entries would otherwise count as first rows and
    // block the new values.
    table.clear();
    for (const auto& row : rows) {
        // Rows {"a", 1} and {"a", 2} leave a = 1 and log "has key a".
        if (table.contains(row.name)) Engine::Debug::Log("has key " + row.name);
        else table.emplace(row.name, row.value);
    }
}

/// The asset for a getter, or nullptr after the getter's line.
const GlobalParams* InstanceOrLog() {
    const GlobalParams* params = GlobalParams::instance();
    if (!params) Engine::Debug::Log("Don't find instance");
    return params;
}

/// The value of `name` in `table`, or `missing` after the info line `line` + name.
template <class Table, class Value>
Value Lookup(const Table& table, std::string_view name, const char* line, const Value& missing) {
    // The maps compare with std::less<>, so find takes the string_view without building a
    // std::string.
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    Engine::Debug::Log(line + std::string(name));
    return missing;
}


}  // namespace

void GlobalParams::ParamsInt::Reflect(Engine::Reflector<ParamsInt>& r) {
    r.Field("name", &ParamsInt::name).Field("value", &ParamsInt::value);
}

void GlobalParams::ParamsFloat::Reflect(Engine::Reflector<ParamsFloat>& r) {
    r.Field("name", &ParamsFloat::name).Field("value", &ParamsFloat::value);
}

void GlobalParams::ParamsString::Reflect(Engine::Reflector<ParamsString>& r) {
    r.Field("name", &ParamsString::name).Field("value", &ParamsString::value);
}

void GlobalParams::Reflect(Engine::Reflector<GlobalParams>& r) {
    r.Field("intParams", &GlobalParams::intParams)
        .Field("floatParams", &GlobalParams::floatParams)
        .Field("stringParams", &GlobalParams::stringParams);
}

GlobalParams* GlobalParams::instance() {
    // The Ref reads as null once the asset is destroyed, so the next call loads it again and
    // builds new tables.
    if (GlobalParams* stored = mInstance.Get()) return stored;
    // TryLoad: a missing asset is normal for a reader, and each getter reports it in its own line.
    std::string error;
    // The cast gives nullptr for an asset of another type, which is then treated like a missing
    // one.
    mInstance = dynamic_cast<GlobalParams*>(Engine::Resources::TryLoad(PATH, error));
    GlobalParams* loaded = mInstance.Get();
    // Lookups read only the tables, never the rows, so Init has to run before the asset is handed
    // out.
    if (loaded) loaded->Init();
    return loaded;
}

void GlobalParams::Init() {
    Fill(intParams, dictInt);
    Fill(floatParams, dictFloat);
    Fill(stringParams, dictString);
}

int GlobalParams::GetIntParm(std::string_view name) const { return Lookup(dictInt, name, "Don't find int with ", -1); }

float GlobalParams::GetFloatParm(std::string_view name) const {
    return Lookup(dictFloat, name, "Don't find float with ", -1.0f);
}

std::string GlobalParams::GetStringParm(std::string_view name) const {
    // Value is deduced from the last argument, so it must be a std::string; a plain "" would
    // deduce a char array, which can't be returned.
    return Lookup(dictString, name, "Don't find str with ", std::string());
}

int GlobalParams::GetInt(std::string_view name) {
    const GlobalParams* params = InstanceOrLog();
    // A stored -1 looks the same as a missing name here; HasInt tells them apart.
    return params ? params->GetIntParm(name) : -1;
}

float GlobalParams::GetFloat(std::string_view name) {
    const GlobalParams* params = InstanceOrLog();
    return params ? params->GetFloatParm(name) : -1.0f;
}

std::string GlobalParams::GetString(std::string_view name) {
    const GlobalParams* params = InstanceOrLog();
    return params ? params->GetStringParm(name) : std::string();
}

double GlobalParams::GetDouble(std::string_view name) {
    // "2.5" gives 2.5, while "2.5x" gives 0. A missing name still logs its line through GetString.
    return InvariantNumber::ParseDouble(GetString(name)).value_or(0);
}

bool GlobalParams::HasInt(std::string_view name) {
    // Uses instance() instead of InstanceOrLog so that probing for a name stays quiet when the
    // asset is missing; it can still trigger the load.
    const GlobalParams* params = instance();
    return params && params->dictInt.contains(name);
}

bool GlobalParams::HasFloat(std::string_view name) {
    const GlobalParams* params = instance();
    return params && params->dictFloat.contains(name);
}

bool GlobalParams::HasString(std::string_view name) {
    const GlobalParams* params = instance();
    return params && params->dictString.contains(name);
}

}  // namespace QvTool
