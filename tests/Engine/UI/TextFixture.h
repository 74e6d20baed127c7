#pragma once
// Text tests run on a font without a file, drawn by the built-in monospace face, so every size is
// known exactly: at pixel size s the advance is round(0.6 s), the ascent round(0.8 s), the line
// height s, and a glyph's box spans x 1 .. advance - 1, y 0 .. round(0.7 s) from the pen.

#include <memory>

#include "Engine/UI/Font.h"
#include "Engine/UI/TextGenerationSettings.h"
#include "Engine/UI/UITest.h"

class TextFixture : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        mono = std::make_unique<Engine::Font>();
        mono->name = "Mono";
    }
    void TearDown() override {
        mono.reset();
        UITest::TearDown();
    }

    /// Size 10 (advance 6, ascent 8, line height 10) in a rect of `extents` with its pivot at the
    /// top-left, so the output's origin is the rect's top-left corner.
    Engine::TextGenerationSettings Settings(Engine::Vector2 extents = {100.0f, 50.0f}) const {
        Engine::TextGenerationSettings s;
        s.font = mono.get();
        s.fontSize = 10;
        s.generationExtents = extents;
        s.pivot = {0.0f, 1.0f};
        return s;
    }

    std::unique_ptr<Engine::Font> mono;
};
