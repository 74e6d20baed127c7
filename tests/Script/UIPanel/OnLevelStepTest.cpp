/*
 * Checks two listener components that turn game state into UI events: one follows the step
 * counter, the other the switch between menu and game.
 */
#include <vector>

#include "Script/Flow/AppTest.h"
#include "Script/UIPanel/OnGameingListener.h"
#include "Script/UIPanel/OnLevelStep.h"

namespace {

class Listeners : public AppTest {};

TEST_F(Listeners, OnLevelStepFiresAtTheMultiplesOfItsStepAndNeverForZero) {
    for (int every : {3, 0, -2}) {
        auto* listener = Engine::SceneObject::Create("Steps")->AddComponent<Rulo::OnLevelStep>();
        listener->updateStep = every;
        std::vector<int> fired;
        listener->onLevelStepRefresh.AddListener([&fired] { fired.push_back(Ctrl::curStep()); });
        Frames(1);
        // Zero is a multiple of 3 as well but must stay silent, which leaves 3 and 6.
        for (int step = 0; step <= 7; ++step) Ctrl::curStep(step);
        Ctrl::Data().BombCount(3);
        EXPECT_EQ(fired, every == 3 ? (std::vector<int>{3, 6}) : std::vector<int>{}) << "every " << every;
        // Destroyed at once, because its callback refers to this round's local vector.
        Engine::DestroyImmediate(listener->sceneObject());
    }
}

TEST_F(Listeners, OnGameingListenerRaisesTheCurrentViewAtStartThenFollowsTheMenu) {
    Menu* menu = MakeMenu();
    // Play comes before the listener exists, so the 'g' can only come from its Start. The second
    // ShowMenu changes no view and raises nothing.
    menu->OnClickPlay();
    auto* listener = Engine::SceneObject::Create("Views")->AddComponent<Rulo::OnGameingListener>();
    std::vector<char> raised;
    listener->onGameing.AddListener([&raised] { raised.push_back('g'); });
    listener->onMenu.AddListener([&raised] { raised.push_back('m'); });
    Frames(1);
    menu->ShowMenu();
    menu->ShowMenu();
    EXPECT_EQ(raised, (std::vector<char>{'g', 'm'}));
}

}  // namespace
