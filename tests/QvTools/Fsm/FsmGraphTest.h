#pragma once
// Fixture of tests that load state graphs from files: the state-machine fixture, with Resources on
// tests/QvTools/Fsm/Assets (graphs under Resources/Fsm/<Family>/), the global-variables asset
// forgotten before and after each test, and helpers that wake hosts on a graph.

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalVariables.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"
#include "QvTools/Fsm/Core/QvFsm.h"
#include "QvTools/Fsm/FsmTest.h"

class FsmGraphTest : public FsmTest {
protected:
    void SetUp() override {
        FsmTest::SetUp();
        QvTool::Fsm::FsmGlobalVariables::Reset();
        Engine::Resources::SetAssetsFolder(RULO_TEST_SOURCE_DIR "/QvTools/Fsm/Assets");
    }
    void TearDown() override {
        QvTool::Fsm::FsmGlobalVariables::Reset();
        FsmTest::TearDown();
        Engine::Resources::SetAssetsFolder("");
    }

    /// The graph at resource path `path` ("Fsm/Flow/Wait"); nullptr when it does not load.
    static QvTool::Fsm::FsmGraph* Graph(const std::string& path) { return Engine::Resources::Load<QvTool::Fsm::FsmGraph>(path); }

    /// A new host object `name` whose QvFsm runs the graph at `path`. `prepare` may add children and
    /// components before the host wakes (and builds its machine from the graph).
    static QvTool::Fsm::QvFsm* LoadGraph(const std::string& path, const std::string& name = "Host",
                                         const std::function<void(Engine::SceneObject&)>& prepare = {}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        auto* host = object->AddComponent<QvTool::Fsm::QvFsm>();
        host->graph = Graph(path);
        if (prepare) prepare(*object);
        object->SetActive(true);
        return host;
    }

    /// A graph read from JSON text, checked as at load; error lines name the file "Test.fsm.json".
    static std::unique_ptr<QvTool::Fsm::FsmGraph> ParseGraph(const std::string& json) {
        return QvTool::Fsm::FsmGraph::FromJson(nlohmann::json::parse(json), "Test.fsm.json");
    }

    /// A child `name` of `parent`.
    static Engine::SceneObject* AddChild(Engine::SceneObject& parent, const std::string& name) {
        Engine::SceneObject* child = Engine::SceneObject::Create(name);
        child->transform()->SetParent(parent.transform());
        return child;
    }
};
