/*
 * Checks the component that switches a list of objects on one after another and then fires an
 * event. Each target carries a Watch that writes its name and the frame number to a shared log,
 * and the event writes to the same log, so one list shows both order and timing.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/Time/Time.h"
#include "QvTools/Common/Utils/OrderActiveSceneObjects.h"
#include "QvTools/QvToolsTest.h"

using Engine::SceneObject;

namespace {

class OrderActiveSceneObjects : public QvToolsTest {
protected:
    // Records the frame in which each target comes on and the event fires.
    struct Watch : Engine::Behaviour {
        ENGINE_TYPE(Watch, "Tests.OrderWatch", Engine::Behaviour)
    public:
        std::vector<std::string>* log = nullptr;

    protected:
        void OnEnable() override {
            if (log) log->push_back(name() + "@" + std::to_string(Engine::Time::frameCount));
        }
    };

    SceneObject* Target(const std::string& name, bool active) {
        SceneObject* object = SceneObject::Create(name);
        // Inactive first, so that Watch has its log before OnEnable can run.
        object->SetActive(false);
        object->AddComponent<Watch>()->log = &log;
        if (active) object->SetActive(true);
        // An object switched on here has logged itself already; the log is to hold only what the
        // orderer does.
        log.clear();
        return object;
    }
    QvTool::OrderActiveSceneObjects* Orderer(std::vector<SceneObject*> targets) {
        auto* orderer = SceneObject::Create("Orderer")->AddComponent<QvTool::OrderActiveSceneObjects>();
        for (SceneObject* target : targets) orderer->targets.emplace_back(target);
        orderer->onLoadEvent.AddListener([this] { log.push_back("event@" + std::to_string(Engine::Time::frameCount)); });
        return orderer;
    }

    std::vector<std::string> log;
};

TEST_F(OrderActiveSceneObjects, TargetsComeOnSixThenEveryFiveFramesAndTheEventFollowsTheLast) {
    SceneObject* a = Target("A", false);
    SceneObject* b = Target("B", false);
    SceneObject* c = Target("C", false);
    Orderer({a, b, c});
    Frames(30);
    // Started in frame 1.
    EXPECT_EQ(log, (std::vector<std::string>{"A@7", "B@12", "C@17", "event@17"}));
}

TEST_F(OrderActiveSceneObjects, ActiveAndMissingTargetsCostNoWaitAndASecondStartDoesNothing) {
    SceneObject* a = Target("A", false);
    SceneObject* b = Target("B", true);
    SceneObject* c = Target("C", false);
    SceneObject* gone = Target("Gone", false);
    // B is already on and Gone is destroyed before the first frame. If each cost a wait of five
    // frames, C would come on in frame 22 instead of 7 + 5 = 12.
    QvTool::OrderActiveSceneObjects* orderer = Orderer({a, b, gone, c});
    Engine::DestroyImmediate(gone);
    Frames(1);
    // The orderer has already started in frame 1; a second run would write more entries to the
    // log.
    orderer->DoStart();
    Frames(30);
    EXPECT_EQ(log, (std::vector<std::string>{"A@7", "C@12", "event@12"}));
}

}  // namespace
