#pragma once
// VerticalLayoutGroup: lays its children out in a column, top to bottom (see
// HorizontalOrVerticalLayoutGroup for the sizing rules). Main thread only.

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(VerticalLayoutGroup, "Engine.VerticalLayoutGroup", HorizontalOrVerticalLayoutGroup)
public:
    VerticalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
