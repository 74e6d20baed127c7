#pragma once
// ItemPoolBase: what every sequential pool shares, the choice whether its template serves as item 0.
//
// Pools are plain values held as fields of the components that use them and set up by scene data
// ("useSource"). Main thread only.

#include "Engine/Core/Reflector.h"

namespace QvTool {

class ItemPoolBase {
public:
    virtual ~ItemPoolBase() = default;

    /// The template itself is item 0 (when the pool's UseSource() follows this flag).
    bool useSource = true;

    /// Whether the template serves as item 0; `useSource` here, fixed by some pools.
    virtual bool UseSource() const { return useSource; }
    /// Stores the flag, then runs OnSetSource(). Setting the same value runs OnSetSource() again.
    void SetUseSource(bool value);
    /// True when the template stays outside the items.
    bool IsTemplateItem() const { return !UseSource(); }

    /// Field "useSource". A template so that every pool class, down to the small named ones scenes
    /// declare, is a reflected value without a Reflect of its own.
    template <class S>
    static void Reflect(Engine::Reflector<S>& r) {
        r.Field("useSource", &ItemPoolBase::useSource);
    }

protected:
    /// Runs after SetUseSource; nothing here.
    virtual void OnSetSource() {}
};

}  // namespace QvTool
