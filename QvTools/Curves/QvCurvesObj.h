#pragma once
// QvCurvesObj: the easing-curve data asset ("QvCurvesObject" under Assets/Resources/), one named
// curve per entry, looked up by exact (case-sensitive) name; the first entry of a name wins.
//
//     {"type": "QvTool.QvCurvesObj",
//      "infos": [{"name": "Popup", "curve": [[0, 0, 0, 3], [0.7, 1.1], [1, 1]]}]}
//
// When the asset is first found, every QvCurveType name that no entry holds is appended with its
// curve built from the easing formula (QvEasing), so the file only lists the curves it reshapes.
// Tweens step those built curves by the formula itself; a tween's record shares the asset's keys.
// A missing asset is looked for again on every access and is not logged; lookups then give none
// (nullptr) and callers run linearly. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Scene/Asset.h"
#include "QvTools/Curves/QvCurveType.h"

namespace QvTool {

class QvCurvesObj : public Engine::Asset {
    ENGINE_TYPE(QvCurvesObj, "QvTool.QvCurvesObj", Engine::Asset)
public:
    /// The resource path of the asset.
    static constexpr const char* PATH = "QvCurvesObject";

    struct ObjInfo {
        std::string name;
        Engine::AnimationCurve curve;

        ObjInfo() = default;
        ObjInfo(std::string n, Engine::AnimationCurve c) : name(std::move(n)), curve(std::move(c)) {}
        /// Fields "name", "curve".
        static void Reflect(Engine::Reflector<ObjInfo>& r);
    };

    std::vector<ObjInfo> infos;

    /// The loaded asset (its formula curves added), or nullptr while "QvCurvesObject" is missing or
    /// is not a QvCurvesObj.
    static QvCurvesObj* instance();

    /// The curve of the first entry named `name`; nullptr without an asset or such an entry.
    static const Engine::AnimationCurve* GetAnimationCurve(std::string_view name);
    static const Engine::AnimationCurve* GetAnimationCurve(QvCurveType tp);
    /// The entry at `index`; an empty entry (no name, no keys) outside 0 .. count - 1 or without asset.
    static ObjInfo GetCurveInfo(int index);

    /// The same lookups on this asset.
    const Engine::AnimationCurve* _GetAnimationCurve(std::string_view name) const;
    ObjInfo _GetCurveInfo(int index) const;

    /// Appends a formula curve for each QvCurveType name no entry holds; a repeat call adds nothing.
    void AddFormulaCurves();

    /// Field "infos".
    static void Reflect(Engine::Reflector<QvCurvesObj>& r);

private:
    static inline Engine::Ref<QvCurvesObj> mInstance;
};

}  // namespace QvTool
