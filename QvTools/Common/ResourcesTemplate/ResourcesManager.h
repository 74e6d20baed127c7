#pragma once
// ResourcesManager: the resource registry, a component on the template "QvPrefab/ResourcesManager"
// that maps a key (normally a type's full name) to the resource path of that type's template.
//
//     {"components": [{"type": "QvTool.ResourcesManager",
//                      "templates": [{"name": "Rulo.DemoManager", "path": "Managers/DemoManager"}]}]}
//
// Keys are exact, case-sensitive; the first item of a key wins. The static calls load the registry
// template on every call (the resource cache makes that cheap) and never log a missing template.
// Changes made through them change the loaded template in memory, never the file. Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Behaviour.h"
#include "Engine/Core/Reflector.h"
#include "Engine/Core/SceneObject.h"

namespace QvTool {

class ResourcesManager : public Engine::Behaviour {
    ENGINE_TYPE(ResourcesManager, "QvTool.ResourcesManager", Engine::Behaviour)
public:
    /// The resource path of the registry template.
    static constexpr const char* thisTemplate = "QvPrefab/ResourcesManager";

    struct TemplateItem {
        std::string name;
        std::string path;
        static void Reflect(Engine::Reflector<TemplateItem>& r);
    };

    std::vector<TemplateItem> templates;

    /// The registry template's ResourcesManager; nullptr when the template or its component is missing.
    static ResourcesManager* instance();
    /// The path registered for `key`: `key` itself when there is no registry template (the key then
    /// serves as the path), "" when the registry lacks the component or the key, else the first
    /// matching item's path.
    static std::string GetPath(std::string_view key);
    /// Add(key, path) on the registry and the info line "add key " + key + " \npath:" + path; nothing
    /// without a registry. For tooling: the running game never calls it.
    static void AddItem(const std::string& key, const std::string& path);
    /// The root of the template at resource path `path`; nullptr, without a line, when nothing or
    /// something other than a template is there (a broken file has logged its own errors).
    static Engine::SceneObject* LoadTemplate(std::string_view path);

    bool ContainsKey(std::string_view key) const;
    /// The first item named `key`; nullptr when there is none. Valid until `templates` changes.
    TemplateItem* GetTemplateItem(std::string_view key);
    /// Sets the path of the first item named `key`; nothing when there is none.
    void SetPath(std::string_view key, const std::string& path);
    /// SetPath when `key` is listed, else appends {key, path}.
    void Add(const std::string& key, const std::string& path);

    /// Field "templates".
    static void Reflect(Engine::Reflector<ResourcesManager>& r);
};

}  // namespace QvTool
