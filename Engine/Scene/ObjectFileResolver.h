#pragma once
// ObjectFileResolver: how object files name objects, components and assets in reference fields.
//
//   {"ref": "Board/Cell"}                          the object at that path in this file
//   {"ref": "Board/Cell", "component": "Rulo.Cell"} its first component of that type
//   {"asset": "Sprites/hex"}                       the resource at that path (Resources)
// Paths follow Transform::Find (the first child of each name). In a template they are relative to
// its root ("" names the root itself); in a scene their first name picks a root. Without
// "component", a field of a component type takes the object's first component of that type, and a
// field of Transform its transform; an asset that is a template gives its root, or for a component
// field the root's first component of that type. Data assets have no objects: only "asset" works
// there. Main thread only.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldTraits.h"

namespace Engine {

class SceneObject;

class ObjectFileResolver final : public ReferenceResolver {
public:
    /// `roots`: the file's root objects; `scene`: whether paths start with a root's name.
    ObjectFileResolver(std::vector<SceneObject*> roots, bool scene) : m_roots(std::move(roots)), m_scene(scene) {}

    Object* Resolve(const nlohmann::json& value, const TypeInfo& wanted, std::string& error) override;
    nlohmann::json Write(const Object& target) override;

    /// Installs a resolver as ReferenceResolver::current while it lives, then puts back the one before.
    class Scope {
    public:
        explicit Scope(ReferenceResolver& resolver) : m_previous(ReferenceResolver::current) { ReferenceResolver::current = &resolver; }
        ~Scope() { ReferenceResolver::current = m_previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReferenceResolver* m_previous;
    };

private:
    SceneObject* FindPath(const std::string& path) const;
    /// The root of `object` among the file's roots; nullptr when it lies outside the file.
    SceneObject* FileRootOf(const SceneObject& object) const;

    std::vector<SceneObject*> m_roots;
    bool m_scene;
};

}  // namespace Engine
