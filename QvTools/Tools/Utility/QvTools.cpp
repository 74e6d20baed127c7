#include "QvTools/Tools/Utility/QvTools.h"

#include <algorithm>
#include <filesystem>

#include "Engine/Core/Exceptions.h"
#include "Engine/Scene/Instantiate.h"
#include "Engine/Scene/Resources.h"
#include "Engine/UI/RectTransform.h"

namespace {

// The layout offsets of an interface rectangle template, read before cloning: the clone's wake-up
// may destroy the template.
struct TemplateOffsets {
    bool isRect = false;
    Engine::Vector2 offsetMin;
    Engine::Vector2 offsetMax;

    explicit TemplateOffsets(const Engine::Transform* tmpl) {
        if (const auto* rect = dynamic_cast<const Engine::RectTransform*>(tmpl)) {
            isRect = true;
            offsetMin = rect->offsetMin();
            offsetMax = rect->offsetMax();
        }
    }
};

// Instantiate has given the clone its template's local values under `parent`; this leaves the
// ones the caller asked for. An interface rectangle takes its template's offsets again (the upper
// corner first) before the position is reset, so a stretched template keeps its margins.
void Place(Engine::SceneObject& clone, const TemplateOffsets& offsets, const Engine::Transform& parent,
           bool changeLayer, bool resetLocalPR, bool keepLocalScale) {
    Engine::Transform* t = clone.transform();
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(t); rect && offsets.isRect) {
        rect->SetOffsetMax(offsets.offsetMax);
        rect->SetOffsetMin(offsets.offsetMin);
    }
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
    const TemplateOffsets offsets(tmpl->transform());
    Engine::SceneObject* clone = Engine::Instantiate(*tmpl, parent->transform(), false);
    if (clone) Place(*clone, offsets, *parent->transform(), changeLayer, true, keepLocalScale);
    return clone;
}

Engine::SceneObject* QvTools::AddSceneObj(Engine::SceneObject* parent) {
    Engine::SceneObject* obj = Engine::SceneObject::Create();
    if (!parent) return obj;
    // Under an interface rectangle the new object is laid out as one too.
    if (dynamic_cast<const Engine::RectTransform*>(parent->transform())) obj->ReplaceTransform<Engine::RectTransform>();
    Engine::Transform* t = obj->transform();
    t->SetParent(parent->transform(), true);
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
    const TemplateOffsets offsets(tmpl->transform());
    Engine::Component* clone = Engine::Instantiate(*tmpl, parent, false);
    if (clone) Place(*clone->sceneObject(), offsets, *parent, changeLayer, resetLocalPR, keepLocalScale);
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
