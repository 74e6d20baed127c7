/*
 * Feeds one list of names to two expansions: PuzzleInputMap's class body declares the views and
 * its constructor resolves them, so an entry added here reaches both. The map list hands each name
 * to M, which pastes it onto QV_PUZZLE_INPUT_MAP_ to reach that map's action list. A map name must
 * therefore match its list macro's suffix as well as the asset.
 */
#pragma once
// The maps and actions of the "PuzzleInputMap" asset, which its typed wrapper is generated from.
// X(Map, Action) per action in asset order; S(Property, "scheme name") per control scheme.

#define QV_PUZZLE_INPUT_MAP_MAPS(M) M(ItemCtrl) M(Cursor) M(Camera) M(GamePlayButton) M(Puzzle) M(Illustration) M(Pause)

// X also receives the map name, which keeps equal action names apart, such as Move in Cursor,
// Camera and Pause.
#define QV_PUZZLE_INPUT_MAP_ItemCtrl(X) X(ItemCtrl, SelectItem) X(ItemCtrl, PickUpItem) X(ItemCtrl, CannelItem) \
    X(ItemCtrl, ToggleItemDesc) X(ItemCtrl, SelectItem1) X(ItemCtrl, SelectItem2) X(ItemCtrl, SelectItem3) \
    X(ItemCtrl, SelectItem4) X(ItemCtrl, SelectItem5) X(ItemCtrl, SelectItem6) X(ItemCtrl, TabItems) \
    X(ItemCtrl, TouchPointerUp)

// PuzzleInput::GetMoveValue reads Move as a Vector2.
#define QV_PUZZLE_INPUT_MAP_Cursor(X) X(Cursor, Move) X(Cursor, Cannel)

#define QV_PUZZLE_INPUT_MAP_Camera(X) X(Camera, Zoom) X(Camera, ZoomScroll) X(Camera, Move) \
    X(Camera, PrimaryFingerPosition) X(Camera, SecondaryFingerPosition) X(Camera, SecondaryTouchContact)

#define QV_PUZZLE_INPUT_MAP_GamePlayButton(X) X(GamePlayButton, PauseGame) X(GamePlayButton, PauseGuide) \
    X(GamePlayButton, Illustration) X(GamePlayButton, Achievement) X(GamePlayButton, Hint)

// PuzzlePanel1 takes the addresses of accessors such as Navigate and SwitchTab, so a rename here
// must be made there too.
#define QV_PUZZLE_INPUT_MAP_Puzzle(X) X(Puzzle, Esc) X(Puzzle, Skip) X(Puzzle, Navigate) \
    X(Puzzle, Navigate_Analog) X(Puzzle, TapClick) X(Puzzle, SelectDir_Axis) X(Puzzle, RotateStick) \
    X(Puzzle, ElementMove) X(Puzzle, BackPrevious) X(Puzzle, SwitchTab) X(Puzzle, SouthBtnPress) \
    X(Puzzle, WestBtnPress) X(Puzzle, EastBtnPress) X(Puzzle, NorthBtnPress) X(Puzzle, PreLevel) \
    X(Puzzle, NextLevel) X(Puzzle, Help) X(Puzzle, Restart) X(Puzzle, Pipa_Do) X(Puzzle, Pipa_Re) \
    X(Puzzle, Pipa_Mi) X(Puzzle, Pipa_Fa) X(Puzzle, Pipa_So) X(Puzzle, Pipa_La) X(Puzzle, Pipa_Si) \
    X(Puzzle, Pipa_Do_T) X(Puzzle, Pipa_Re_T) X(Puzzle, Pipa_Mi_T) X(Puzzle, Pipa_Fa_T) X(Puzzle, Pipa_So_T) \
    X(Puzzle, Pipa_La_T) X(Puzzle, Pipa_Si_T) X(Puzzle, Pipa_Do_B) X(Puzzle, Pipa_Re_B) X(Puzzle, Pipa_Mi_B) \
    X(Puzzle, Pipa_Fa_B) X(Puzzle, Pipa_So_B) X(Puzzle, Pipa_La_B) X(Puzzle, Pipa_Si_B)

#define QV_PUZZLE_INPUT_MAP_Illustration(X) X(Illustration, Esc) X(Illustration, TapClick) \
    X(Illustration, SwitchTab) X(Illustration, SelectSubTab)

#define QV_PUZZLE_INPUT_MAP_Pause(X) X(Pause, Esc) X(Pause, Move)

#define QV_PUZZLE_INPUT_MAP_SCHEMES(S) S(AllControl, "AllControl")
