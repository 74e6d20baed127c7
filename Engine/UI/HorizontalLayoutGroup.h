#pragma once
// HorizontalLayoutGroup: lays its children out in a row, left to right (see
// HorizontalOrVerticalLayoutGroup for the sizing rules). Main thread only.

#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
    ENGINE_TYPE(HorizontalLayoutGroup, "Engine.HorizontalLayoutGroup", HorizontalOrVerticalLayoutGroup)
public:
    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;
};

}  // namespace Engine
