/*
 * Finds easing curves by name in a data asset that is loaded on demand and kept in mInstance. The
 * static lookups go through instance() and fall back to an empty result without the asset; the
 * underscore versions search infos itself.
 */
#include "QvTools/Curves/QvCurvesObj.h"

#include "Engine/Scene/Resources.h"
#include "QvTools/Curves/QvEasing.h"

namespace QvTool {

void QvCurvesObj::ObjInfo::Reflect(Engine::Reflector<ObjInfo>& r) {
    r.Field("name", &ObjInfo::name).Field("curve", &ObjInfo::curve);
}

void QvCurvesObj::Reflect(Engine::Reflector<QvCurvesObj>& r) { r.Field("infos", &QvCurvesObj::infos); }

QvCurvesObj* QvCurvesObj::instance() {
    if (QvCurvesObj* stored = mInstance.Get()) return stored;
    // TryLoad: a missing asset is not an error here; tweens then run linearly.
    std::string error;
    mInstance = dynamic_cast<QvCurvesObj*>(Engine::Resources::TryLoad(PATH, error));
    QvCurvesObj* loaded = mInstance.Get();
    // Runs before the asset is handed out, so callers see the completed list; the early return
    // above skips it later.
    if (loaded) loaded->AddFormulaCurves();
    return loaded;
}

const Engine::AnimationCurve* QvCurvesObj::GetAnimationCurve(std::string_view name) {
    const QvCurvesObj* asset = instance();
    return asset ? asset->_GetAnimationCurve(name) : nullptr;
}

const Engine::AnimationCurve* QvCurvesObj::GetAnimationCurve(QvCurveType tp) {
    return GetAnimationCurve(Engine::EnumName(tp));
}

QvCurvesObj::ObjInfo QvCurvesObj::GetCurveInfo(int index) {
    const QvCurvesObj* asset = instance();
    return asset ? asset->_GetCurveInfo(index) : ObjInfo();
}

const Engine::AnimationCurve* QvCurvesObj::_GetAnimationCurve(std::string_view name) const {
    // The result points into infos, so appending entries can invalidate it.
    for (const ObjInfo& info : infos)
        if (info.name == name) return &info.curve;
    return nullptr;
}

QvCurvesObj::ObjInfo QvCurvesObj::_GetCurveInfo(int index) const {
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= static_cast<int>(infos.size())) return {};
    return infos[static_cast<std::size_t>(index)];
}

void QvCurvesObj::AddFormulaCurves() {
    // Entries from the file take precedence: one listing only "Popup" keeps it and gains the other
    // 37.
    for (const auto& [type, name] : Engine::EnumTraits<QvCurveType>::entries)
        if (!_GetAnimationCurve(name)) infos.emplace_back(std::string(name), QvEasing::BuildCurve(type));
}

}  // namespace QvTool
