#pragma once
// QvFsm: the component that hosts a state machine on a scene object.
//
// Awake builds the machine from `graph` when one is set (replacing what the machine held), binds it
// to this host and calls its OnAwake; the engine callbacks then forward to the machine's steps
// (see Fsm.h). Code switches it by state name (SetState, or DynamicCallbackExtension::SetState for a
// switch with a continuation) and reads its variables by name. Main thread only.

#include <string_view>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Fsm/Core/Fsm.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"

namespace QvTool::Fsm {

class QvFsm : public Engine::Behaviour {
    ENGINE_TYPE(QvFsm, "QvTool.Fsm.QvFsm", Engine::Behaviour)
public:
    Fsm fsm;
    bool isInitFsm = false;  ///< the machine has been bound to this host
    /// The graph file the machine is built from (reflected "graph": {"asset": "Fsm/LevelComplete"}).
    Engine::Ref<FsmGraph> graph;

    /// The machine; the first access binds it to this host.
    Fsm& GetFsm();
    /// Schedules a switch to the state of exactly that name; nothing when there is none.
    void SetState(std::string_view stateName);

    FsmVariable* GetVariable(std::string_view name) { return fsm.GetVariable(name); }
    template <class T>
    FsmVariable1<T>* GetVariable(std::string_view name) {
        return fsm.GetVariable<T>(name);
    }

    static void Reflect(Engine::Reflector<QvFsm>& r) { r.Field("graph", &QvFsm::graph); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace QvTool::Fsm
