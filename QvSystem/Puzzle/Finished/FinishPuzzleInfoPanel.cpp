/*
 * Fills in two score texts and, when the current score beats the earlier one, announces a record a
 * little later. ShowPanel does both writes through RefreshData before activating the object, so it
 * appears with its new numbers.
 */
#include "QvSystem/Puzzle/Finished/FinishPuzzleInfoPanel.h"

#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/UI/Text.h"
#include "QvTools/Tools/Extension/QvExtensionLaunch.h"

namespace QvPuzzle {

void FinishPuzzleInfoPanel::ShowPanel(int hisData, int curData) {
    RefreshHisData(hisData);
    RefreshCurData(curData);
    sceneObject()->SetActive(true);
    // The comparison is strict: 120 against a best of 120 raises nothing, 121 does.
    if (curData > hisData) {
        // The callback holds a Ref and tests it, because this component may be destroyed during
        // the two-frame wait.
        QvTool::QvExtension::LaunchAfterFrames(this, 2, [self = Engine::Ref(this)] {
            if (self) self->onRecord.Invoke();
        });
    }
}

void FinishPuzzleInfoPanel::RefreshHisData(int data) { RefreshData(txtHisData.Get(), data); }

void FinishPuzzleInfoPanel::RefreshCurData(int data) { RefreshData(txtCurData.Get(), data); }

void FinishPuzzleInfoPanel::RefreshData(Engine::Text* txt, int data) {
    if (txt) txt->SetText(std::to_string(data));
}

void FinishPuzzleInfoPanel::Reflect(Engine::Reflector<FinishPuzzleInfoPanel>& r) {
    r.Field("txtHisData", &FinishPuzzleInfoPanel::txtHisData)
        .Field("txtCurData", &FinishPuzzleInfoPanel::txtCurData)
        .Field("onRecord", &FinishPuzzleInfoPanel::onRecord);
    r.Method("RefreshHisData", &FinishPuzzleInfoPanel::RefreshHisData)
        .Method("RefreshCurData", &FinishPuzzleInfoPanel::RefreshCurData);
}

}  // namespace QvPuzzle
