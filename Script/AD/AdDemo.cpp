/*
 * Each button handler writes its request to the text and passes it to AdManager; reward and viewer
 * shows later overwrite that line through the continuations they were given. Without a manager
 * instance nothing is requested, and the first line stays.
 */
#include "Script/AD/AdDemo.h"

#include "Script/AD/AdManager.h"

namespace QvSystem {

void AdDemo::SetLog(const std::string& text) {
    if (txtLog) txtLog->SetText(text);
}

void AdDemo::OnClickReward() {
    SetLog("Show Reward");
    // A show can end after this panel has gone, so the continuations capture a Ref and test it
    // before each use instead of holding a bare this.
    Engine::Ref<AdDemo> self(this);
    if (AdManager* manager = AdManager::instance()) {
        manager->ShowReward(
            "DemoId", [self] { if (self) self->SetLog("Reward Show Done"); },
            [self] { if (self) self->SetLog("Reward Show Failed"); },
            [self] { if (self) self->SetLog("Reward Clicked"); });
    }
}

void AdDemo::OnClickViewer() {
    SetLog("Show Viewer");
    Engine::Ref<AdDemo> self(this);
    if (AdManager* manager = AdManager::instance()) {
        manager->ShowViewer(
            "DemoId", [self] { if (self) self->SetLog("View Show Done"); },
            [self] { if (self) self->SetLog("View Show Failed"); }, [self] { if (self) self->SetLog("View Clicked"); });
    }
}

void AdDemo::OnClickBanner() {
    SetLog("Show Banner");
    if (AdManager* manager = AdManager::instance()) manager->ShowBanner("DemoID");
}

void AdDemo::OnClickHideBanner() {
    SetLog("Hide Reward");
    if (AdManager* manager = AdManager::instance()) manager->HideBanner();
}

void AdDemo::Reflect(Engine::Reflector<AdDemo>& r) {
    r.Field("txtLog", &AdDemo::txtLog)
        .Method("OnClickReward", &AdDemo::OnClickReward)
        .Method("OnClickViewer", &AdDemo::OnClickViewer)
        .Method("OnClickBanner", &AdDemo::OnClickBanner)
        .Method("OnClickHideBanner", &AdDemo::OnClickHideBanner);
}

}  // namespace QvSystem
