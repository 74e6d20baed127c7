/*
 * Makes graphs and global-variable assets known to the type registry and the resource loaders by
 * file suffix, adds a check of each graph's actions, and fills the table of variable type names.
 */
#include "QvTools/QvToolsTypes.h"

#include "Engine/Core/TypeRegistry.h"
#include "Engine/Platform/AssetCheck.h"
#include "Engine/Scene/Resources.h"
#include "QvTools/Fsm/Core/Global/FsmGlobalVariables.h"
#include "QvTools/Fsm/Core/Graph/FsmGraph.h"
#include "QvTools/Fsm/Core/Variables/FsmVariableTypes.h"

namespace QvTool {

void RegisterFsmGraphTypes() {
    using namespace QvTool::Fsm;
    Engine::TypeRegistry::Register<FsmGraph>();
    Engine::TypeRegistry::Register<FsmGlobalVariables>();
    FsmVariableTypes::RegisterBuiltins();
    Engine::Resources::AddLoader(".fsm.json", &FsmGraph::Load);
    // The static_cast does no runtime test; it relies on this callback being registered under
    // FsmGraph's own type.
    Engine::AssetCheck::AddCheck(FsmGraph::StaticType(),
                                 [](const Engine::Object& graph) { static_cast<const FsmGraph&>(graph).CheckActions(); });
    Engine::Resources::AddLoader(".fsmvars.json", &FsmGlobalVariables::Load);
}

}  // namespace QvTool
