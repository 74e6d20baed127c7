#pragma once
// ArrayRandomActive: switches a random choice of its targets on and the rest off.
//
// Lanuch with `count` at least the number of targets sets every target to `active`. Otherwise it
// draws `count` picks, each differing from the pick before it (an earlier pick may come back, so
// fewer than `count` distinct targets can end up on), and switches every present target on when
// picked and off when not, whatever `active` says. Missing targets are skipped. With launchOnStart it
// launches when it starts. Main thread only.

#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class ArrayRandomActive : public Engine::Behaviour {
    ENGINE_TYPE(ArrayRandomActive, "QvTool.ArrayRandomActive", Engine::Behaviour)
public:
    bool launchOnStart = false;
    bool active = true;
    int count = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;

    void Lanuch();
    /// Every present target's own active flag becomes `isActive`.
    void SetActiveAll(bool isActive);
    /// SetActiveAll with the opposite of `active`.
    void ReInit();

    static void Reflect(Engine::Reflector<ArrayRandomActive>& r);

protected:
    void Start() override;
};

}  // namespace QvTool
