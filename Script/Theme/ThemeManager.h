#pragma once
// ThemeManager: keeps the current colour theme for the run and tells the recolourers when it
// changes (onThemeChange, raised after every change). It picks a random theme when it is set up;
// the step schedule (ThemeLevelStepRefresh) sets themes by index; ThemeRefresh in a state graph
// asks for a new random theme per game, the first request of a run excepted.
//
// The theme state is static and lives for the run: no theme until a manager is set up, then always
// one. A random pick never repeats the previous random pick (curIndex); a theme set by index does
// not count as a pick. Main thread only.

#include "Engine/Core/Event.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/Ref.h"
#include "QvTools/Common/Singleton/Singleton.h"
#include "Script/Theme/ThemeConfig.h"
#include "Script/Theme/ThemeInfo.h"

namespace Rulo {

class ModelTheme;

class ThemeManager : public QvTool::Singleton<ThemeManager> {
    ENGINE_TYPE(ThemeManager, "Rulo.ThemeManager", QvTool::Singleton<ThemeManager>)
public:
    /// The per-theme records; without it every change logs "Don't find " + id through no config.
    Engine::Ref<ThemeConfig> config;

    static inline Engine::Event<> onThemeChange;
    static inline ModelTheme* curTheme = nullptr;
    /// The current theme's record from `config` (empty when it has none).
    static inline ThemeInfo CurInfo;
    /// The next RefreshTheme call is the run's first.
    static inline bool isFirstGame = true;

    /// Index of the last random pick, the one the next random pick avoids.
    int curIndex = -1;
    bool isInitTheme = false;

    void Init() override;
    /// Picks the first random theme when none was chosen yet; otherwise nothing.
    void ReLoadTheme();
    /// Makes the theme at table index `index` (0 .. 16) current; another index logs an error and
    /// changes nothing. curIndex is left alone.
    void Refresh(int index);
    /// Makes a random theme current, never the last random pick.
    void _Refresh();
    /// The run's first call only clears isFirstGame; each later call picks a random theme.
    static void RefreshTheme();
    /// Makes the theme of curIndex current again, when it is a valid index.
    void TestTheme();

    /// Makes sure a manager exists (instance()), then gives the current theme (nullptr: none).
    static ModelTheme* CurTheme();

    /// Forgets the theme state of the run (tests start runs).
    static void ResetRun();

    /// Fields "config"; methods "TestTheme", "Refresh".
    static void Reflect(Engine::Reflector<ThemeManager>& r);

private:
    void MakeCurrent(int index);
};

}  // namespace Rulo
