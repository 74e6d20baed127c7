/*
 * Checks how a runtime platform is sorted into PC, mobile or console. The class is worked out on
 * the first query and then kept, so the tests go through RunAs, which changes the platform and
 * clears the kept result together. A simulated class, read from a parameter asset, is tested as a
 * separate value that leaves the running class alone.
 */
#include "QvTools/Common/Platform/PlatformUtils.h"

#include <gtest/gtest.h>

#include "Engine/Scene/AssetFolder.h"
#include "QvTools/Common/Platform/PlatformTest.h"

using Engine::RuntimePlatform;
using QvTool::PlatformType;

class PlatformUtils : public PlatformTest {};

TEST_F(PlatformUtils, ClassifiesEveryRuntimePlatform) {
    const struct {
        RuntimePlatform platform;
        PlatformType type;
    } cases[] = {
        {RuntimePlatform::OSXEditor, PlatformType::PC},       {RuntimePlatform::OSXPlayer, PlatformType::PC},
        {RuntimePlatform::WindowsPlayer, PlatformType::PC},   {RuntimePlatform::WindowsEditor, PlatformType::PC},
        {RuntimePlatform::LinuxPlayer, PlatformType::PC},     {RuntimePlatform::LinuxEditor, PlatformType::PC},
        {RuntimePlatform::WebGLPlayer, PlatformType::PC},     {RuntimePlatform::IPhonePlayer, PlatformType::Mobiles},
        {RuntimePlatform::Android, PlatformType::Mobiles},    {RuntimePlatform::PS4, PlatformType::Console},
        {RuntimePlatform::PS5, PlatformType::Console},        {RuntimePlatform::Switch, PlatformType::Console},
        {RuntimePlatform::XboxOne, PlatformType::Console},
    };
    for (const auto& c : cases) {
        // Needed on each pass: without the reset in RunAs, the class of the first platform would
        // be returned for the rest.
        RunAs(c.platform);
        const int platform = static_cast<int>(c.platform);
        EXPECT_EQ(QvTool::PlatformUtils::CurPlatformType(), c.type) << "platform " << platform;
        // The three predicates are compared with the same expected class, so exactly one of them
        // may be true per platform.
        EXPECT_EQ(QvTool::PlatformUtils::IsPc(), c.type == PlatformType::PC) << "platform " << platform;
        EXPECT_EQ(QvTool::PlatformUtils::IsMobiles(), c.type == PlatformType::Mobiles) << "platform " << platform;
        EXPECT_EQ(QvTool::PlatformUtils::IsConsole(), c.type == PlatformType::Console) << "platform " << platform;
    }
}

TEST_F(PlatformUtils, OurBuildIsPcAndTheClassIsSettledOnce) {
    // Without an override the build's own platform is used.
    RunAs(std::nullopt);
    EXPECT_TRUE(QvTool::PlatformUtils::IsPc());
    EXPECT_TRUE(QvTool::PlatformUtils::isInit);

    // Set directly and not through RunAs, so the settled class is not cleared; a fresh lookup
    // would answer mobile here.
    Engine::Application::platformOverride = RuntimePlatform::Android;
    EXPECT_TRUE(QvTool::PlatformUtils::IsPc()) << "fixed for the run once settled";
}

TEST_F(PlatformUtils, TheSimulatedClassComesFromTheNamedParameter) {
    AssetFolder assets;
    // The value 2 stands for PlatformType::Mobiles. The asset has to be written before the first
    // read of the parameter.
    assets.Write("Resources/GlobalParams.asset.json",
                 R"({"type": "QvTool.GlobalParams", "intParams": [{"name": "SimulationPlatform", "value": 2}]})");
    EXPECT_TRUE(QvTool::PlatformUtils::isSimulationCustom());
    EXPECT_EQ(QvTool::PlatformUtils::customPlatform(), PlatformType::Mobiles);
    EXPECT_TRUE(QvTool::PlatformUtils::IsPc()) << "the running class never follows the simulated one";
}
