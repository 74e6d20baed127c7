#pragma once
// RuloItem: the view of one board cell. It draws the cell's number and state overlay, links to the
// tile under it, plays its animator states by name ("bear", "default", "die", "holdStart",
// "otherWait", "otherRelease", "jump") and turns pointer events into the board's drag and bomb
// operations. One pointer drives a drag: while a path runs, the events of any other pointer are
// ignored.
//
// Animation requests: PlayAnim records the name in prePlayName and plays it from the start on layer
// 0 when the animator's object is active; a name equal to the last one is not replayed unless asked;
// pauseOnce swallows exactly one request. The NoRecord forms leave both alone.
//
// Fields: "goParent", "txtNumber", "stateInfo", "animator", "onRefreshNumber". Main thread only.

#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/EventList.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Events/EventHandlers.h"
#include "Engine/UI/Text.h"
#include "QvSystem/Puzzle/PuzzleItemBase.h"
#include "Script/GamePlay/Data/RuloElement.h"
#include "Script/GamePlay/RuloStateItem.h"
#include "Script/GamePlay/RuloTile.h"

namespace Rulo {

class RuloCtrl;

class RuloItem : public QvPuzzle::PuzzleItemBase<RuloElement>,
                 public Engine::IPointerDownHandler,
                 public Engine::IPointerUpHandler,
                 public Engine::IPointerEnterHandler,
                 public Engine::IPointerClickHandler,
                 public Engine::IBeginDragHandler,
                 public Engine::IDragHandler,
                 public Engine::IEndDragHandler,
                 public Engine::IDropHandler {
    ENGINE_TYPE(RuloItem, "Rulo.RuloItem", QvPuzzle::PuzzleItemBase<RuloElement>)
public:
    /// The visible part; hidden for a hole, so a hole cannot be hit either.
    Engine::Ref<Engine::SceneObject> goParent;
    Engine::Ref<Engine::Text> txtNumber;
    Engine::Ref<RuloStateItem> stateInfo;
    Engine::Ref<Engine::Animator> animator;
    /// Raised with every number the view shows, drag numbers included.
    Engine::EventList<int> onRefreshNumber;

    /// The number shown during a drag.
    int markNumber = 0;
    /// Skip the next animation request.
    bool pauseOnce = false;
    /// The last animation requested and recorded; empty whenever the view is enabled.
    std::string prePlayName;

    /// The board panel's instance (nullptr when there is none).
    static RuloCtrl* Ctrl();
    RuloTile* Tile() const { return m_tile.Get(); }

    /// The board takes input and the cell can be dragged.
    bool CanInput() const;
    bool CanMove() const { return curElement && curElement->CanMove(); }
    /// A cell is shown and it is not a hole.
    bool HasCell() const { return curElement && !curElement->IsInvalid(); }

    // SECTION drawing
    /// The text shows the cell's number ("" for 0); onRefreshNumber(number).
    void RefreshNumber();
    /// The cell's Number = number, then RefreshNumber().
    void SetNumber(int number);
    /// Shows `num` without changing the cell.
    void SetToMoveNumber(int num);
    /// RefreshNumber(), then "bear" (a piece) or "default", replayed.
    void SetToDefaultNumber();
    /// SetNumber(markNumber), then "bear", not replayed.
    void SetNumberToMark();
    /// The overlay shows the cell's State and StateParam.
    void RefreshState();
    /// The view follows `tile`: the tile listens to onRefreshNumber and is set at once.
    void SetTile(RuloTile* tile);

    // SECTION animation
    void PlayAnim(std::string_view name, bool isReplay = false);
    void PlayAnimIs(std::string_view name, std::initializer_list<std::string_view> names);
    void PlayAnimIsNot(std::string_view name, std::initializer_list<std::string_view> names);
    void PlayNoRecord(std::string_view name);
    void PlayAnimIsNotNoRecord(std::string_view name, std::initializer_list<std::string_view> names);
    bool PrePlayIs(std::initializer_list<std::string_view> names) const;

    // SECTION clearing and state
    /// The graph's clearing of one piece: effect (not for ice), "eliminate01"/"eliminate02", hit.
    void OnMerge();
    /// The hit: a state other than None goes to the board, None plays "die"; then redraws.
    void DoTrigger();
    /// The clearing without a graph: hit, sound, effect and "die" at once.
    void DoTriggerAndEffect();
    /// Sets the cell's state; a bomb is hit at once (DoTriggerBomb), anything else redraws the overlay.
    void SetState(RuloState state, int param);
    /// A blast hit on this cell.
    void DoTriggerBomb();

    // SECTION debug
    /// "" for a hole, else the cell's log text and the local scales of the view, its first child and
    /// that child's first child ("f1"); a missing child is written "-".
    std::string GetScaleInfo() const;
    /// "" for a hole, else the cell's log text and prePlayName.
    std::string GetAnimInfo() const;

    // SECTION pointer events
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnBeginDrag(Engine::PointerEventData&) override {}
    void OnDrag(Engine::PointerEventData&) override {}
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnDrop(Engine::PointerEventData& eventData) override;

    static void Reflect(Engine::Reflector<RuloItem>& r);

protected:
    void OnEnable() override { prePlayName.clear(); }
    void OnRefresh() override;

private:
    /// A hit on ice or a bomb tells the board; true when it was ice, whose piece stays (only redrawn).
    bool TriggerState(RuloState state);
    void PlayEliminateSound() const;
    Engine::Ref<RuloTile> m_tile;
};

}  // namespace Rulo
