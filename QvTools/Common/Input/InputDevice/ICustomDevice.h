#pragma once
// ICustomDevice: a probe that tells whether one kind of device shows input right now. The input
// mode falls back to the probes when the device that started an action is of no known kind.

#include "QvTools/Common/Input/InputDevice/InputMode.h"

namespace QvTool {

class ICustomDevice {
public:
    virtual ~ICustomDevice() = default;
    /// The mode this probe's device stands for.
    virtual InputMode Mode() const = 0;
    /// Whether the device shows input now; false when the device is missing.
    virtual bool IsUpdated() const = 0;
};

}  // namespace QvTool
