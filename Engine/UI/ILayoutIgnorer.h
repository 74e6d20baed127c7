#pragma once
// ILayoutIgnorer: a component that can take its object out of its parent group's layout. While
// ignoreLayout() is true (on an active, enabled component) the parent group neither places nor
// counts the object. Main thread only.

namespace Engine {

class ILayoutIgnorer {
public:
    virtual ~ILayoutIgnorer() = default;

    virtual bool ignoreLayout() const = 0;
};

}  // namespace Engine
