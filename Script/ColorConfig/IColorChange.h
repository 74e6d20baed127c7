#pragma once
// IColorChange: a listener of ColorConfigManager, told a new colour pair.

#include "Script/ColorConfig/ColorUnit.h"

namespace Rulo {

class IColorChange {
public:
    virtual ~IColorChange() = default;
    virtual void RefreshColor(const ColorUnit& unit) = 0;
};

}  // namespace Rulo
