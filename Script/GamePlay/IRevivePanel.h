#pragma once
// IRevivePanel: what the board needs of its revive popup. The popup shows itself in Init and later
// runs exactly one of the two continuations: `revive` once a rewarded video granted the revive,
// `close` when the player gives up. The board finds it as the component set in its "revivePanel".

#include <functional>

namespace Rulo {

class IRevivePanel {
public:
    virtual ~IRevivePanel() = default;
    virtual void Init(std::function<void()> revive, std::function<void()> close) = 0;
};

}  // namespace Rulo
