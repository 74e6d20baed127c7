#pragma once
// Components that set rectangles during the layout rebuild. SetLayoutHorizontal runs for every
// controller of a layout root (parents before children) before any SetLayoutVertical.
//   ILayoutGroup:          drives its children's rectangles;
//   ILayoutSelfController: drives its own rectangle (runs before the groups of the same object,
//                          so a group lays its children out in the fitted size).
// Main thread only.

namespace Engine {

class ILayoutController {
public:
    virtual ~ILayoutController() = default;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class ILayoutGroup : public ILayoutController {};

class ILayoutSelfController : public ILayoutController {};

}  // namespace Engine
