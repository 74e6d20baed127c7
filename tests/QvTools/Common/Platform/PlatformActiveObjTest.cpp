/*
 * Checks a component that, on waking, shows the object assigned to the running platform class and
 * hides those of the other classes. A test first fixes the platform with RunAs, then uses Wake to
 * fill the fields on an inactive holder and activate it. The order matters because the component
 * acts as it wakes, so later changes to platform or fields would come too late.
 */
#include "QvTools/Common/Platform/PlatformActiveObj.h"

#include <gtest/gtest.h>

#include "QvTools/Common/Platform/PlatformTest.h"

using Engine::RuntimePlatform;
using Engine::SceneObject;

class PlatformActiveObj : public PlatformTest {
protected:
    /// A PlatformActiveObj that wakes (and acts) once its fields are set by `setUp`.
    template <class F>
    static QvTool::PlatformActiveObj* Wake(F setUp) {
        SceneObject* holder = SceneObject::Create("Holder");
        holder->SetActive(false);
        auto* component = holder->AddComponent<QvTool::PlatformActiveObj>();
        setUp(*component);
        holder->SetActive(true);
        return component;
    }
};

TEST_F(PlatformActiveObj, ShowsTheObjectOfTheClassAndHidesTheOthers) {
    // The number is the index into the objects array below: 0 for PC, 1 for mobile, 2 for console.
    const struct {
        RuntimePlatform platform;
        int shown;
    } cases[] = {{RuntimePlatform::LinuxPlayer, 0}, {RuntimePlatform::Android, 1}, {RuntimePlatform::PS5, 2}};
    for (const auto& c : cases) {
        RunAs(c.platform);
        SceneObject* objects[] = {SceneObject::Create("Pc"), SceneObject::Create("Mobile"), SceneObject::Create("Console")};
        // The expected object starts hidden and the other two start visible, so the component has
        // to change all three to pass.
        objects[c.shown]->SetActive(false);
        auto* component = Wake([&](QvTool::PlatformActiveObj& p) {
            p.goPC = objects[0];
            p.goMobiles = objects[1];
            p.goConsole = objects[2];
        });

        EXPECT_EQ(component->curShowGo(), objects[c.shown]) << objects[c.shown]->name;
        for (int i = 0; i < 3; ++i) EXPECT_EQ(objects[i]->activeSelf(), i == c.shown) << objects[c.shown]->name << " " << i;
    }
}

// The phone belongs to the mobile class, yet the same object is also listed for PC, a class to be
// hidden. Being shown must win whatever order the fields are handled in.
TEST_F(PlatformActiveObj, AnObjectSharedByTwoClassesStaysShown) {
    RunAs(RuntimePlatform::IPhonePlayer);
    SceneObject* shared = SceneObject::Create("Touch");
    SceneObject* console = SceneObject::Create("Console");

    auto* component = Wake([&](QvTool::PlatformActiveObj& p) {
        p.goPC = shared;
        p.goMobiles = shared;
        p.goConsole = console;
    });

    EXPECT_EQ(component->curShowGo(), shared);
    EXPECT_TRUE(shared->activeSelf());
    EXPECT_FALSE(console->activeSelf());
}

TEST_F(PlatformActiveObj, MissingObjectsAreSkipped) {
    RunAs(RuntimePlatform::Android);
    SceneObject* pc = SceneObject::Create("Pc");

    // Only the PC object is set while a mobile platform runs: there is nothing to show, but the PC
    // object must still be hidden.
    auto* component = Wake([&](QvTool::PlatformActiveObj& p) { p.goPC = pc; });

    EXPECT_EQ(component->curShowGo(), nullptr);
    EXPECT_FALSE(pc->activeSelf());
}
