/*
 * Checks which components a type search returns and in what order. Objects with one-letter names
 * are spread over two scenes and the kept-alive set, so a result can be compared as a short string
 * such as "ABDK".
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Core/SceneObject.h"
#include "Engine/HookRecorder.h"
#include "Engine/Scene/FindObjects.h"

using Engine::SceneObject;

namespace {

class FindObjects : public RecorderTest {
protected:
    static HookRecorder* Make(const std::string& name, Engine::Scene scene, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, scene);
        if (parent) object->transform()->SetParent(parent->transform());
        return object->AddComponent<HookRecorder>();
    }
    static std::string Names(const std::vector<HookRecorder*>& found) {
        std::string names;
        for (const HookRecorder* r : found) names += r->name();
        return names;
    }
};

}  // namespace

TEST_F(FindObjects, FollowSceneOrderThenDepthFirstAndSkipInactive) {
    Engine::Scene first = Engine::SceneManager::CreateScene("First");
    Engine::Scene second = Engine::SceneManager::CreateScene("Second");
    // D is created first but in the second scene, so finding it after A and B shows that scene
    // order counts, not creation order.
    Make("D", second);
    HookRecorder* a = Make("A", first);
    Make("B", first, a->sceneObject());
    Make("C", first)->sceneObject()->SetActive(false);
    HookRecorder* kept = Make("K", first);
    // K starts in the first scene and moves out here, which is why it comes last, after D.
    Engine::SceneManager::DontDestroyOnLoad(kept);
    a->SetEnabled(false);

    EXPECT_EQ(Names(Engine::FindObjectsOfType<HookRecorder>()), "ABDK") << "disabled behaviours are found";
    EXPECT_EQ(Names(Engine::FindObjectsOfType<HookRecorder>(true)), "ABCDK");
    EXPECT_EQ(Engine::FindObjectOfType<HookRecorder>(), a);
    // Searching by a base type also finds components of derived types.
    EXPECT_EQ(Engine::FindObjectOfType(Engine::Behaviour::StaticType()), a);
    // Five objects have one Transform each: A, B, C, D and K, with inactive C included by the
    // flag.
    EXPECT_EQ(Engine::FindObjectsOfType(Engine::Transform::StaticType(), true).size(), 5u);
    EXPECT_EQ(Engine::FindObjectOfType<Engine::Transform>(), a->transform());
}
