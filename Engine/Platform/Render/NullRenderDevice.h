#pragma once
// NullRenderDevice: accepts frames and draws nothing; counts what it was given, for tests.

#include "Engine/Render/RenderDevice.h"

namespace Engine {

class NullRenderDevice final : public RenderDevice {
public:
    const char* name() const override { return "null"; }
    void Begin(int, int, Color) override { ++frames; }
    void Draw(const DrawCommand& command) override { triangles += command.triangleCount(); }
    void End() override {}
    /// Keeps no pixels: always false.
    bool ReadPixels(std::vector<Color32>&, int&, int&) override { return false; }

    int frames = 0;
    long long triangles = 0;
};

}  // namespace Engine
