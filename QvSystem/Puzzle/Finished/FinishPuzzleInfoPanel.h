#pragma once
// FinishPuzzleInfoPanel: the score lines shown with a finished puzzle — the best so far and this
// run's — and the record notice when this run beat the best. Main thread only.

#include <string>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace QvPuzzle {

class FinishPuzzleInfoPanel : public Engine::Behaviour {
    ENGINE_TYPE(FinishPuzzleInfoPanel, "QvPuzzle.FinishPuzzleInfoPanel", Engine::Behaviour)
public:
    Engine::Ref<Engine::Text> txtHisData;
    Engine::Ref<Engine::Text> txtCurData;
    /// Raised two frames after a ShowPanel whose current value is above the best.
    Engine::EventList<> onRecord;

    /// Writes both numbers (a missing text is skipped), activates this object and, when curData is
    /// above hisData, raises `onRecord` two frames later.
    void ShowPanel(int hisData, int curData);
    void RefreshHisData(int data);
    void RefreshCurData(int data);
    /// Writes `data` in decimal into `txt`; nothing for nullptr.
    static void RefreshData(Engine::Text* txt, int data);

    static void Reflect(Engine::Reflector<FinishPuzzleInfoPanel>& r);
};

}  // namespace QvPuzzle
