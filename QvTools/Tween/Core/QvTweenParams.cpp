/*
 * Builds tween parameter records from a curve type and converts them to and from JSON. One cached
 * table of reflected fields drives both directions: writing walks the table, while reading walks
 * the keys of the input and looks each one up. A string under "animationCurve" is the exception
 * and goes through the curve name lookup instead of the field's own reader.
 */
#include "QvTools/Tween/Core/QvTweenParams.h"

#include <optional>

#include "Engine/Core/EnumTraits.h"
#include "QvTools/Curves/QvCurvesObj.h"

namespace QvTool {

QvTweenParams::QvTweenParams(QvCurveType curveType, float duration, float delay, bool ignoreTimeScale,
                             QvTweenStyle style, bool useFixedUpdate)
    : style(style), ignoreTimeScale(ignoreTimeScale), delay(delay), duration(duration), useFixedUpdate(useFixedUpdate) {
    const Engine::AnimationCurve* curve = QvCurvesObj::GetAnimationCurve(curveType);
    animationCurve = curve ? *curve : Engine::AnimationCurve();
}

void QvTweenParams::Reflect(Engine::Reflector<QvTweenParams>& r) {
    r.Field("style", &QvTweenParams::style)
        .Field("animationCurve", &QvTweenParams::animationCurve)
        .Field("ignoreTimeScale", &QvTweenParams::ignoreTimeScale)
        .Field("delay", &QvTweenParams::delay)
        .Field("duration", &QvTweenParams::duration)
        .Field("useFixedUpdate", &QvTweenParams::useFixedUpdate);
}

}  // namespace QvTool

namespace Engine {

namespace {

const ReflectionInfo& ParamsInfo() {
    // Built on the first call and kept for the life of the program, so the field pointers that
    // FindField hands out stay valid.
    static const ReflectionInfo info = [] {
        ReflectionInfo built;
        Reflector<QvTool::QvTweenParams> reflector(built);
        QvTool::QvTweenParams::Reflect(reflector);
        return built;
    }();
    return info;
}

// An unknown name leaves the curve untouched and fails. A known name whose curve cannot be found
// still succeeds, with a keyless curve.
bool ReadCurveName(AnimationCurve& curve, const std::string& name, std::string& error) {
    const std::optional<QvTool::QvCurveType> type = EnumFromName<QvTool::QvCurveType>(name);
    if (!type) return error = "unknown curve type '" + name + "'", false;
    const AnimationCurve* named = QvTool::QvCurvesObj::GetAnimationCurve(*type);
    curve = named ? *named : AnimationCurve();
    return true;
}

}  // namespace

void FieldTraits<QvTool::QvTweenParams>::ToJson(const QvTool::QvTweenParams& value, nlohmann::json& out) {
    out = nlohmann::json::object();
    for (const FieldInfo& f : ParamsInfo().fields) f.toJson(&value, out[f.name]);
}

bool FieldTraits<QvTool::QvTweenParams>::FromJson(QvTool::QvTweenParams& value, const nlohmann::json& in,
                                                   std::string& error) {
    if (!in.is_object()) return error = FieldJson::Expected("an object", in), false;
    bool ok = true;
    // Fields whose keys are absent keep their values, and a bad key does not stop the loop. A
    // false result can therefore leave the record partly updated: {"duration": 2, "foo": 1} sets
    // duration to 2 and fails on ".foo".
    for (auto it = in.begin(); it != in.end(); ++it) {
        std::string fieldError;
        bool read = false;
        if (it.key() == "animationCurve" && it.value().is_string()) {
            read = ReadCurveName(value.animationCurve, it.value().get<std::string>(), fieldError);
        } else if (const FieldInfo* f = ParamsInfo().FindField(it.key())) {
            read = f->fromJson(&value, it.value(), fieldError);
        } else {
            fieldError = "unknown field";
        }
        if (read) continue;
        // Only the first failure is reported, as ok is still true just that once.
        if (ok) error = FieldJson::Nested("." + it.key(), fieldError);
        ok = false;
    }
    return ok;
}

}  // namespace Engine
