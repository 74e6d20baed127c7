#pragma once
// VariableResolver: how parameters read from a file find the local variable they bind ({"var": "x"}).
//
// The graph builder installs one over the machine it fills while it reads actions; without one a
// local binding cannot be read (an error for that field). Main thread only.

#include <string_view>

namespace QvTool::Fsm {

class FsmVariable;

class VariableResolver {
public:
    virtual ~VariableResolver() = default;
    /// The first variable named `name`; nullptr when there is none.
    virtual FsmVariable* Find(std::string_view name) const = 0;

    /// The resolver in use; set and cleared by the builder around its work.
    static inline const VariableResolver* current = nullptr;

    /// Installs a resolver as `current` while it lives, then puts back the one before.
    class Scope {
    public:
        explicit Scope(const VariableResolver& resolver) : m_previous(current) { current = &resolver; }
        ~Scope() { current = m_previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const VariableResolver* m_previous;
    };
};

}  // namespace QvTool::Fsm
