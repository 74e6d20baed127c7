#include "QvTools/Tools/Utility/QvTools.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"

namespace {

// Instantiate has given the clone its template's local values under `parent`; this leaves the
// ones the caller asked for. Interface rectangles will need their own branch here (the template's
// layout offsets) once the engine has them.
void Place(Engine::SceneObject& clone, const Engine::Transform& parent, bool changeLayer, bool resetLocalPR,
           bool keepLocalScale) {
    Engine::Transform* t = clone.transform();
    if (resetLocalPR) {
        t->SetLocalPosition(Engine::Vector3::zero());
        t->SetLocalRotation(Engine::Quaternion::identity());
    }
    if (!keepLocalScale) t->SetLocalScale(Engine::Vector3::one());
    if (changeLayer) QvTools::SetLayer(&clone, parent.sceneObject()->layer);
}

}  // namespace

Engine::SceneObject* QvTools::AddSceneObj(Engine::SceneObject* parent, const Engine::SceneObject* tmpl,
                                          bool changeLayer, bool keepLocalScale) {
    if (!tmpl) return nullptr;
    if (!parent) return Engine::Instantiate(*tmpl);
    Engine::SceneObject* clone = Engine::Instantiate(*tmpl, parent->transform(), false);
    if (clone) Place(*clone, *parent->transform(), changeLayer, true, keepLocalScale);
    return clone;
}

Engine::SceneObject* QvTools::AddSceneObj(Engine::SceneObject* parent) {
    Engine::SceneObject* obj = Engine::SceneObject::Create();
    if (!parent) return obj;
    // The plain-transform case; an interface rectangle parent will give the new object a rectangle.
    obj->transform()->SetParent(parent->transform(), true);
    Engine::Transform* t = obj->transform();
    t->SetLocalPosition(Engine::Vector3::zero());
    t->SetLocalRotation(Engine::Quaternion::identity());
    t->SetLocalScale(Engine::Vector3::one());
    SetLayer(obj, parent->layer);
    return obj;
}

void QvTools::SetLayer(Engine::SceneObject* go, int layer) {
    if (!go) return;
    go->layer = layer;
    const Engine::Transform* t = go->transform();
    for (int i = 0; i < t->childCount(); ++i) SetLayer(t->GetChild(i)->sceneObject(), layer);
}

Engine::Component* QvTools::CloneUnder(Engine::Transform* parent, const Engine::Component* tmpl, bool changeLayer,
                                       bool resetLocalPR, bool keepLocalScale) {
    if (!tmpl) return nullptr;
    if (!parent) return Engine::Instantiate(*tmpl);
    Engine::Component* clone = Engine::Instantiate(*tmpl, parent, false);
    if (clone) Place(*clone->sceneObject(), *parent, changeLayer, resetLocalPR, keepLocalScale);
    return clone;
}

// SECTION binary object files, files and folders, path clean-up ---------------------------------

bool QvTools::HasFile(const std::string& pathFileName) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(pathFileName, ignored);
}

bool QvTools::HasDir(const std::string& dirPath) {
    std::error_code ignored;
    return std::filesystem::is_directory(dirPath, ignored);
}

void QvTools::CreateDir(const std::string& dirPath) {
    if (HasDir(dirPath)) return;
    std::error_code error;
    std::filesystem::create_directories(dirPath, error);
    if (error || !HasDir(dirPath))
        throw Engine::IOException("cannot create the folder " + dirPath + (error ? ": " + error.message() : ""));
}

std::string QvTools::GetPath(std::string_view path) {
    std::string slashed(path);
    std::ranges::replace(slashed, '\\', '/');
    const std::string& assets = Engine::Resources::assetsFolder();
    if (assets.empty()) return slashed;
    // One left-to-right pass, so a removal never joins its neighbours into a new occurrence.
    std::string out;
    size_t from = 0;
    for (size_t at = slashed.find(assets); at != std::string::npos; at = slashed.find(assets, from)) {
        out.append(slashed, from, at - from);
        from = at + assets.size();
    }
    out.append(slashed, from);
    return out;
}

std::string QvTools::GetAssetsPathFolder(std::string_view path) {
    const std::string clean = GetPath(path);
    const size_t slash = clean.rfind('/');
    return "Assets/" + (slash == std::string::npos ? std::string() : clean.substr(0, slash + 1));
}
// END SECTION binary object files, files and folders, path clean-up -----------------------------
