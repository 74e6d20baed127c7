#pragma once
// PlatformBaseBehaviour: the base of components that act once, when they wake, on the platform class:
// Awake calls OnMobiles, OnPC or OnConsole. Starting, later enabling and destruction do nothing.
// A subclass that overrides Awake calls PlatformBaseBehaviour::Awake(). Main thread only.

#include "Engine/Core/Behaviour.h"
#include "QvTools/Common/Platform/PlatformUtils.h"

namespace QvTool {

class PlatformBaseBehaviour : public Engine::Behaviour {
    ENGINE_TYPE(PlatformBaseBehaviour, "QvTool.PlatformBaseBehaviour", Engine::Behaviour)
public:
    static PlatformType CurPlatformType() { return PlatformUtils::CurPlatformType(); }

protected:
    void Awake() override;
    virtual void OnMobiles() = 0;
    virtual void OnPC() = 0;
    virtual void OnConsole() = 0;
};

}  // namespace QvTool
