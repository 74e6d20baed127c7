/*
 * Forwards curve lookups to the curve asset and picks random curve types from a shared list of the
 * enum's values.
 */
#include "QvTools/Curves/QvCurves.h"

#include "QvTools/Curves/QvCurvesObj.h"
#include "QvTools/Tools/Enum/EnumTools.h"
#include "QvTools/Tools/Extension/QvExtensionCollection.h"

namespace QvTool {

const std::vector<QvCurveType>& QvCurves::Curves() {
    // A local static: built on the first call, and the returned reference stays valid until
    // program exit.
    static const std::vector<QvCurveType> curves = EnumTools::EnumConvertArray<QvCurveType>();
    return curves;
}

QvCurveType QvCurves::GetRandomCurve() { return QvExtension::GetRandom(Curves()); }

const Engine::AnimationCurve* QvCurves::GetAnimationCurve(std::string_view name) {
    return QvCurvesObj::GetAnimationCurve(name);
}

const Engine::AnimationCurve* QvCurves::GetAnimationCurve(QvCurveType tp) { return QvCurvesObj::GetAnimationCurve(tp); }

}  // namespace QvTool
