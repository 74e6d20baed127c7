#pragma once
// OnClickDoClosePopPanel: hides the popup stack's current window on its action. Main thread only.

#include "QvTools/Common/Input/KeyAction/OnClickKeyBase.h"

namespace QvTool {

class OnClickDoClosePopPanel : public OnClickKeyBase {
    ENGINE_TYPE(OnClickDoClosePopPanel, "QvTool.OnClickDoClosePopPanel", OnClickKeyBase)
public:

    void OnPerformed(const Context& context) override;

    /// Fields none of its own.
    static void Reflect(Engine::Reflector<OnClickDoClosePopPanel>& r);
};

}  // namespace QvTool
