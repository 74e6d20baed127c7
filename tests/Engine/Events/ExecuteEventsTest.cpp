/*
 * Checks how ExecuteEvents delivers an event, without input, raycasts or frames. Each test builds
 * objects by hand, passes a handler method to Execute or ExecuteHierarchy, and compares the return
 * value and the shared call list. Two small handlers misbehave on purpose, one by throwing and one
 * by destroying a component in the middle of the dispatch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Debug.h"
#include "Engine/Events/ExecuteEvents.h"
#include "Engine/Events/EventsTestFixture.h"

using namespace Engine;

namespace {

class ExecuteEventsTest : public EventsTestFixture {
protected:
    // Made without an event system, as the handlers used here do not read it.
    PointerEventData data{nullptr};
};

class Thrower : public Behaviour, public IPointerClickHandler {
    ENGINE_TYPE(Thrower, "Tests.Thrower", Behaviour)
public:
    void OnPointerClick(PointerEventData&) override { throw std::runtime_error("click failed"); }
};

class DestroyNext : public Behaviour, public IPointerClickHandler {
    ENGINE_TYPE(DestroyNext, "Tests.DestroyNext", Behaviour)
public:
    void OnPointerClick(PointerEventData&) override {
        EventRecorder::calls.push_back("DestroyNext.Click");
        // Destroys at once, not at the end of the frame, so the recorder vanishes while Execute is
        // still working through the object. The object must have at least one EventRecorder, or
        // front() has nothing to return.
        DestroyImmediate(GetComponents<EventRecorder>().front());
    }
};

TEST_F(ExecuteEventsTest, EveryEnabledHandlerOnTheObjectInComponentOrder) {
    SceneObject* a = SceneObject::Create("A");
    auto* first = a->AddComponent<EventRecorder>();
    auto* disabled = a->AddComponent<EventRecorder>();
    auto* last = a->AddComponent<EventRecorder>();
    first->label = "first";
    disabled->label = "disabled";
    last->label = "last";
    // The disabled recorder sits between two enabled ones, which shows that skipping it does not
    // stop the dispatch.
    disabled->SetEnabled(false);

    EXPECT_TRUE(ExecuteEvents::Execute(a, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"first.Click", "last.Click"}));

    a->SetActive(false);
    // False means that no handler ran; an inactive object and a null object both give that answer.
    EXPECT_FALSE(ExecuteEvents::Execute(a, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_FALSE(ExecuteEvents::Execute(nullptr, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(ExecuteEventsTest, HierarchyBubblesToTheFirstObjectWithAHandler) {
    SceneObject* root = SceneObject::Create("Root");
    root->AddComponent<EventRecorder>();
    SceneObject* middle = SceneObject::Create("Middle");
    middle->transform()->SetParent(root->transform());
    middle->AddComponent<ClickOnly>();
    SceneObject* leaf = SceneObject::Create("Leaf");
    leaf->transform()->SetParent(middle->transform());

    // The leaf has no handler, so the click stops at Middle. Middle takes only clicks, so the drag
    // below goes on to Root.
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, data, &IPointerClickHandler::OnPointerClick), middle);
    EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(leaf, data, &IDragHandler::OnDrag), root);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"Middle.Click", "Root.Drag"}));

    middle->GetComponent<ClickOnly>()->SetEnabled(false);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(leaf), root) << "a disabled handler is passed by";
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(nullptr), nullptr);
    // Asks about the leaf alone and does not look at its parents, although Root would take the
    // click.
    EXPECT_FALSE(ExecuteEvents::CanHandleEvent<IPointerClickHandler>(leaf));
}

TEST_F(ExecuteEventsTest, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    SceneObject* a = SceneObject::Create("A");
    a->AddComponent<Thrower>();
    a->AddComponent<EventRecorder>();
    Debug::ScopedCapture log;
    // A handler that throws still counts as handled, and the exception goes to the log instead of
    // the caller.
    EXPECT_TRUE(ExecuteEvents::Execute(a, data, &IPointerClickHandler::OnPointerClick));
    EXPECT_TRUE(log.Contains(LogType::Exception, "click failed"));
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"A.Click"}));
}

TEST_F(ExecuteEventsTest, AHandlerDestroyedByAnEarlierOneIsSkipped) {
    SceneObject* a = SceneObject::Create("A");
    // Must be added before the recorder: handlers run in component order, so only then is the
    // recorder destroyed before its turn.
    a->AddComponent<DestroyNext>();
    a->AddComponent<EventRecorder>();
    ExecuteEvents::Execute(a, data, &IPointerClickHandler::OnPointerClick);
    EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"DestroyNext.Click"}));
}

}  // namespace
