/*
 * Checks the asset that stores easing curves by name, both the one shared instance and assets
 * built in a test. The static lookup uses the shared instance, while the calls with a leading
 * underscore work on the asset they are called on. AddFormulaCurves fills in the named curves, and
 * a trip through JSON has to bring them back with the same names and shape.
 */
#include "QvTools/Curves/QvCurvesObj.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "QvTools/Curves/QvCurves.h"
#include "QvTools/QvToolsTest.h"

namespace {

using QvTool::QvCurvesObj;

class QvCurvesObjFixture : public QvToolsTest {};

TEST_F(QvCurvesObjFixture, AssetHoldsEveryNamedCurve) {
    ASSERT_NE(QvCurvesObj::instance(), nullptr);
    for (QvTool::QvCurveType type : QvTool::QvCurves::Curves()) {
        SCOPED_TRACE(std::string(Engine::EnumName(type)));
        EXPECT_NE(QvTool::QvCurves::GetAnimationCurve(type), nullptr);
    }
    EXPECT_EQ(QvTool::QvCurves::Curves().size(), 38u);
    const Engine::AnimationCurve* quadIn = QvCurvesObj::GetAnimationCurve("QuadEaseIn");
    ASSERT_NE(quadIn, nullptr);
    EXPECT_NEAR(quadIn->Evaluate(0.5f), 0.25f, 1e-4f);
    EXPECT_EQ(QvCurvesObj::GetAnimationCurve("quadeasein"), nullptr);
}

TEST_F(QvCurvesObjFixture, LookupsOnAnAuthoredAsset) {
    QvCurvesObj asset;
    asset.infos.emplace_back("Dip", Engine::AnimationCurve::Constant(0, 1, 0.5f));
    asset.infos.emplace_back("Dip", Engine::AnimationCurve::Constant(0, 1, 0.9f));
    asset.AddFormulaCurves();
    ASSERT_NE(asset._GetAnimationCurve("Dip"), nullptr);
    EXPECT_FLOAT_EQ(asset._GetAnimationCurve("Dip")->Evaluate(0.3f), 0.5f);  // the first wins
    EXPECT_EQ(asset._GetAnimationCurve("Missing"), nullptr);
    // The two authored entries plus the 38 named curves make 40. The second call below finds the
    // names present and adds none.
    EXPECT_EQ(asset.infos.size(), 40u);
    asset.AddFormulaCurves();
    EXPECT_EQ(asset.infos.size(), 40u);
    // Just outside either end of the valid range 0 to 39; the result is an empty entry, not a
    // failure.
    for (int index : {-1, 40}) {
        const QvCurvesObj::ObjInfo info = asset._GetCurveInfo(index);
        EXPECT_TRUE(info.name.empty());
        EXPECT_EQ(info.curve.length(), 0);
    }
    // By index the second Dip can be reached, although a lookup by name stops at the first.
    EXPECT_EQ(asset._GetCurveInfo(1).name, "Dip");
}

TEST_F(QvCurvesObjFixture, NamesAndCurvesSurviveAJsonRoundTrip) {
    for (QvTool::QvCurveType type : QvTool::QvCurves::Curves())
        EXPECT_EQ(Engine::EnumFromName<QvTool::QvCurveType>(Engine::EnumName(type)), type);
    QvCurvesObj asset;
    asset.AddFormulaCurves();
    nlohmann::json json;
    Engine::FieldTraits<std::vector<QvCurvesObj::ObjInfo>>::ToJson(asset.infos, json);
    std::vector<QvCurvesObj::ObjInfo> back;
    std::string error;
    ASSERT_TRUE(Engine::FieldTraits<std::vector<QvCurvesObj::ObjInfo>>::FromJson(back, json, error)) << error;
    ASSERT_EQ(back.size(), asset.infos.size());
    for (std::size_t i = 0; i < back.size(); ++i) {
        SCOPED_TRACE(asset.infos[i].name);
        EXPECT_EQ(back[i].name, asset.infos[i].name);
        for (float t : {0.1f, 0.45f, 0.8f}) EXPECT_NEAR(back[i].curve.Evaluate(t), asset.infos[i].curve.Evaluate(t), 1e-5f);
    }
}

}  // namespace
