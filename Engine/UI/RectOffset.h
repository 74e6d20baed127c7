#pragma once
// RectOffset: distances in whole pixels from the four edges of a rectangle (a layout group's
// padding). Object files write it {"left": 0, "right": 0, "top": 0, "bottom": 0}. Pure.

namespace Engine {

template <class T>
class Reflector;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    bool operator==(const RectOffset&) const = default;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }

    static void Reflect(Reflector<RectOffset>& r);
};

}  // namespace Engine
