/*
 * Sorts the engine's platform value into three classes and caches the answer in static fields
 * shared by all callers. The simulated class is read from the global parameters on each request
 * and does not enter that cache.
 */
#include "QvTools/Common/Platform/PlatformUtils.h"

#include "Engine/Platform/Application.h"
#include "QvTools/GlobalParm/GlobalParams.h"

namespace QvTool {
namespace {

PlatformType Classify(Engine::RuntimePlatform platform) {
    using Engine::RuntimePlatform;
    switch (platform) {
        case RuntimePlatform::OSXEditor:
        case RuntimePlatform::OSXPlayer:
        case RuntimePlatform::WindowsPlayer:
        case RuntimePlatform::WindowsEditor:
        case RuntimePlatform::LinuxPlayer:
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::WebGLPlayer:
            return PlatformType::PC;
        case RuntimePlatform::IPhonePlayer:
        case RuntimePlatform::Android:
            return PlatformType::Mobiles;
        default:
            return PlatformType::Console;
    }
}

}  // namespace

PlatformType PlatformUtils::CurPlatformType() {
    // A separate flag is needed because mType starts as PC, which is also a valid answer.
    if (!isInit) {
        mType = Classify(Engine::Application::platform());
        isInit = true;
    }
    return mType;
}

PlatformType PlatformUtils::customPlatform() {
    // The stored number follows the enum's values, so 2 means Mobiles.
    return static_cast<PlatformType>(GlobalParams::GetInt("SimulationPlatform"));
}

bool PlatformUtils::isSimulationCustom() { return GlobalParams::HasInt("SimulationPlatform"); }

void PlatformUtils::Reset() {
    mType = PlatformType::PC;
    isInit = false;
}

}  // namespace QvTool
