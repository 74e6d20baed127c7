/*
 * Checks a row of signal lights made from one template through a pool. InitCount sets how many
 * lights are shown and the light operations switch them through their own on and off events, which
 * here activate or deactivate a child object. The tests read the result back from the scene
 * objects, so they cover the path from controller to pool to event to child.
 */
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/EventList.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Common/Effect/SignalLightCtrl.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;
using QvTool::SignalLight;

namespace {

// A light as scenes author it: its events switch a child "Lit" on and off.
Engine::PersistentCall SwitchLit(SceneObject* lit, bool on) {
    // The call is stored as data: a target, a method name and a bool argument, as a saved scene
    // would hold it.
    Engine::PersistentCall call;
    call.target = lit;
    call.method = "SetActive";
    call.argument = on;
    return call;
}

class SignalLightCtrl : public QvToolsTest {
protected:
    void SetUp() override {
        QvToolsTest::SetUp();
        SceneObject* row = SceneObject::Create("Row");
        SceneObject* light = SceneObject::Create("Light");
        light->transform()->SetParent(row->transform());
        SceneObject* lit = SceneObject::Create("Lit");
        lit->transform()->SetParent(light->transform());
        auto* templateLight = light->AddComponent<SignalLight>();
        // The calls target the template's own child. Lights made from it must switch their own
        // child instead, or the states read by Lights would not differ from light to light.
        templateLight->lightOn.persistentCalls.push_back(SwitchLit(lit, true));
        templateLight->lightOff.persistentCalls.push_back(SwitchLit(lit, false));
        ctrl = row->AddComponent<QvTool::SignalLightCtrl>();
        ctrl->poolItem.item01 = templateLight;
        templateObject = light;
    }

    // -1 hidden, 0 shown and off, 1 shown and on; for every light the pool holds.
    std::vector<int> Lights() {
        std::vector<int> states;
        // Count includes hidden lights, so a shortened row still reports them as -1.
        for (int i = 0; i < ctrl->poolItem.Count(); ++i) {
            SceneObject* light = ctrl->poolItem.GetItemSafe(i)->sceneObject();
            const bool lit = light->transform()->GetChild(0)->sceneObject()->activeSelf();
            states.push_back(light->activeSelf() ? (lit ? 1 : 0) : -1);
        }
        return states;
    }

    QvTool::SignalLightCtrl* ctrl = nullptr;
    SceneObject* templateObject = nullptr;
};

TEST_F(SignalLightCtrl, InitCountShowsTheRowOffAndHidesTheRest) {
    ctrl->InitCount(5);
    ctrl->LightOnCount(5);
    // Shrinking from 5 to 3 also switches the lit ones off. The two spare lights stay in the pool,
    // hidden.
    ctrl->InitCount(3);

    EXPECT_EQ(Lights(), (std::vector<int>{0, 0, 0, -1, -1}));
    EXPECT_EQ(ctrl->totalCount, 3);
    EXPECT_FALSE(templateObject->activeSelf()) << "the template is never one of the lights";
    EXPECT_EQ(ctrl->poolItem.IndexOf(templateObject->GetComponent<SignalLight>()), -1);

    // A negative count is treated as 0: the whole row is hidden and the pool keeps its five
    // lights.
    ctrl->InitCount(-2);
    EXPECT_EQ(ctrl->totalCount, 0);
    EXPECT_EQ(Lights(), (std::vector<int>{-1, -1, -1, -1, -1}));
}

TEST_F(SignalLightCtrl, LightOperationsStayInsideTheRow) {
    ctrl->InitCount(4);
    struct Row {
        void (*act)(QvTool::SignalLightCtrl&);
        std::vector<int> expected;
    };
    // The rows build on each other, so their order matters: LightOn(3) leaves the first two lit
    // from LightOnCount(2). Indices 4 and -1 are ignored, while a count of 9 lights all four
    // without lengthening the row.
    const std::vector<Row> rows = {
        {[](QvTool::SignalLightCtrl& c) { c.LightOnCount(2); }, {1, 1, 0, 0}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOn(3); }, {1, 1, 0, 1}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOn(4); c.LightOn(-1); }, {1, 1, 0, 1}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOff(0); }, {0, 1, 0, 1}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOnCount(0); }, {0, 0, 0, 0}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOnCount(9); }, {1, 1, 1, 1}},
        {[](QvTool::SignalLightCtrl& c) { c.LightOffAll(); }, {0, 0, 0, 0}},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        rows[i].act(*ctrl);
        EXPECT_EQ(Lights(), rows[i].expected);
        EXPECT_EQ(ctrl->totalCount, 4);
    }
}

}  // namespace
