#pragma once
// ColorConfigManager: the colour pairs of the run: a background pair and a piece pair, each drawn
// at random from its ColorConfig once: when the manager wakes with both configs set (a scene's
// manager, before any piece is tinted), else when it starts, and the listeners told of a new pair by
// editor-bound controls (OnColorValueChange, OnColorBackChange).
//
// Pieces are tinted by their number between 1 and the endless level's largest number, read from
// maxNumSource: the main menu plugs in its default endless level. While nothing is plugged in (no
// main menu, as in the tutorial) or it gives 0 or less, the largest number is 9. The listener lists
// are static and live for the run; listeners add themselves when they start and leave when they
// are destroyed, and dead ones are skipped. Main thread only.

#include <functional>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "Script/ColorConfig/ColorConfig.h"
#include "Script/ColorConfig/IColorChange.h"

namespace Rulo {

class ColorConfigManager : public QvTool::Singleton<ColorConfigManager> {
    ENGINE_TYPE(ColorConfigManager, "Rulo.ColorConfigManager", QvTool::Singleton<ColorConfigManager>)
public:
    /// The largest number when no level says otherwise.
    static constexpr int DefaultMaxNum = 9;

    struct Listener {
        Engine::Ref<Engine::Component> owner;
        IColorChange* change = nullptr;
    };

    Engine::Ref<ColorConfig> backgroundConfig;
    Engine::Ref<ColorConfig> itemBGConfig;
    ColorUnit curItemColorUnit;
    ColorUnit curBackColorUnit;

    static inline std::vector<Listener> listItems;
    static inline std::vector<Listener> listBgs;
    /// The largest number of the playing endless level.
    static inline std::function<int()> maxNumSource;

    /// Draws the piece pair, then the background pair (a missing config gives the default pair
    /// with an error line). The listeners are not told.
    void RefreshColorConfig();
    /// The tint of a piece numbered `num`.
    Engine::Color GetItemBgColor(int num) const;
    ColorUnit GetBackColorUnit() const { return curBackColorUnit; }
    void OnColorValueChange();
    void OnColorBackChange();

    /// maxNumSource's answer, or DefaultMaxNum.
    static int MaxNum();
    static void AddListener(std::vector<Listener>& list, Engine::Component* owner, IColorChange* change);
    static void RemoveListener(std::vector<Listener>& list, const IColorChange* change);
    /// Forgets the listeners and the level source (tests start runs).
    static void ResetRun();

    /// Fields "backgroundConfig", "itemBGConfig"; methods "OnColorValueChange", "OnColorBackChange".
    static void Reflect(Engine::Reflector<ColorConfigManager>& r);

    void Init() override;

protected:
    void Start() override;

private:
    bool m_drawn = false;

    static void Notify(const std::vector<Listener>& list, const ColorUnit& unit);
};

}  // namespace Rulo
