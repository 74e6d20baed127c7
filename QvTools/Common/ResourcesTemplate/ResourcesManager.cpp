/*
 * Turns keys into resource paths through a list of name/path items on the registry template's
 * component. The static calls fetch that template through LoadTemplate and then work through the
 * member methods, which share one front-to-back search, GetTemplateItem, for reading, changing and
 * adding items.
 */
#include "QvTools/Common/ResourcesTemplate/ResourcesManager.h"

#include <algorithm>

#include "Engine/Core/Debug.h"
#include "Engine/Scene/Resources.h"

namespace QvTool {

void ResourcesManager::TemplateItem::Reflect(Engine::Reflector<TemplateItem>& r) {
    r.Field("name", &TemplateItem::name).Field("path", &TemplateItem::path);
}

void ResourcesManager::Reflect(Engine::Reflector<ResourcesManager>& r) { r.Field("templates", &ResourcesManager::templates); }

Engine::SceneObject* ResourcesManager::LoadTemplate(std::string_view path) {
    // TryLoad: callers report a missing template in their own words.
    std::string error;
    // A null result or an object of another type both come out of the cast as nullptr; the error
    // text is dropped.
    return dynamic_cast<Engine::SceneObject*>(Engine::Resources::TryLoad(path, error));
}

ResourcesManager* ResourcesManager::instance() {
    Engine::SceneObject* registry = LoadTemplate(thisTemplate);
    return registry ? registry->GetComponent<ResourcesManager>() : nullptr;
}

std::string ResourcesManager::GetPath(std::string_view key) {
    // Loads the template directly because instance() gives nullptr both for a missing template and
    // for a missing component, and the two cases need different results here.
    Engine::SceneObject* registry = LoadTemplate(thisTemplate);
    // Without a registry the key itself serves as the path.
    if (!registry) return std::string(key);
    ResourcesManager* manager = registry->GetComponent<ResourcesManager>();
    const TemplateItem* item = manager ? manager->GetTemplateItem(key) : nullptr;
    return item ? item->path : std::string();
}

void ResourcesManager::AddItem(const std::string& key, const std::string& path) {
    ResourcesManager* manager = instance();
    if (!manager) return;
    manager->Add(key, path);
    Engine::Debug::Log("add key " + key + " \npath:" + path);
}

bool ResourcesManager::ContainsKey(std::string_view key) const {
    return std::any_of(templates.begin(), templates.end(), [key](const TemplateItem& item) { return item.name == key; });
}

ResourcesManager::TemplateItem* ResourcesManager::GetTemplateItem(std::string_view key) {
    auto it = std::find_if(templates.begin(), templates.end(), [key](const TemplateItem& item) { return item.name == key; });
    // Points into the vector, so a later push_back in Add can leave it dangling.
    return it == templates.end() ? nullptr : &*it;
}

void ResourcesManager::SetPath(std::string_view key, const std::string& path) {
    if (TemplateItem* item = GetTemplateItem(key)) item->path = path;
}

void ResourcesManager::Add(const std::string& key, const std::string& path) {
    // With items A=1, A=2, adding A=3 gives A=3, A=2, and lookups return 3.
    if (TemplateItem* item = GetTemplateItem(key)) item->path = path;
    else templates.push_back({key, path});
}

}  // namespace QvTool
