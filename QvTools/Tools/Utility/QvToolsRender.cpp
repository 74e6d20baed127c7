/*
 * Edits a renderer's material list, carries positions from one camera's view to another's, and
 * saves a camera's view as a PNG. The material helpers change a copy of the list and hand it back
 * whole. Both conversions go from world to viewport with the source camera and back to world with
 * the target one, and differ in how they settle depth. Capture checks its arguments before it
 * creates anything and reports failure as an empty string.
 */
#include <cstdint>
#include <fstream>
#include <vector>

#include "Engine/Core/Debug.h"
#include "Engine/Platform/Application.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Material.h"
#include "Engine/Render/RenderAssets.h"
#include "Engine/Render/RenderPipeline.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Renderer.h"
#include "QvTools/Tools/Utility/QvTools.h"

namespace {

// A capture names a file of the data folder itself, never a path that could leave it.
bool IsPlainFileName(std::string_view name) {
    // Two dots in a row are refused anywhere, so "shot..1" fails too, while "shot.1" passes.
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this test reports that case as well.
    return static_cast<bool>(out);
}

}  // namespace

void QvTools::AddMaterial(Engine::Renderer* ren, Engine::Material* mat) {
    if (!ren || !mat) {
        Engine::Debug::Log("mat or ren is null -----  ");
        return;
    }
    std::vector<Engine::Material*> materials = ren->sharedMaterials();
    materials.push_back(mat);
    ren->SetSharedMaterials(materials);
}

void QvTools::RemoveLastMaterial(Engine::Renderer* ren, [[maybe_unused]] bool keepOne) {
    if (!ren) return;
    std::vector<Engine::Material*> materials = ren->sharedMaterials();
    // A list of one is left alone whatever keepOne says, so this call does not take a renderer's
    // only material.
    if (materials.size() < 2) return;
    materials.pop_back();
    ren->SetSharedMaterials(materials);
}

Engine::Vector3 QvTools::ConvertPosByCam(const Engine::Camera* from, const Engine::Camera* to,
                                         const Engine::Vector3& fromPos, float z) {
    if (!from || !to) return fromPos;
    Engine::Vector3 world = to->ViewportToWorldPoint(from->WorldToViewportPoint(fromPos));
    // Replaces the depth only after the conversion, so x and y still come from the depth the point
    // had in front of the source camera.
    world.z = z;
    return world;
}

Engine::Vector3 QvTools::ConvertPosByCamKeepDis(const Engine::Camera* from, const Engine::Camera* to,
                                                const Engine::Vector3& fromPos, const Engine::Vector3& prePos) {
    if (!from || !to) return fromPos;
    // The signed depth of prePos in front of the target camera. It is added to the depth fromPos
    // already has before the source camera: 2 and 8 put the point at 10.
    const float distance = GetDisForPointToTrans(prePos, to->transform());
    const Engine::Vector3 ahead = fromPos + from->transform()->forward() * distance;
    return to->ViewportToWorldPoint(from->WorldToViewportPoint(ahead));
}

std::string QvTools::Capture(Engine::Camera* camera, const Engine::Rect& rect, std::string_view fileName) {
    if (!IsPlainFileName(fileName)) {
        Engine::Debug::LogError("QvTools::Capture: refused the file name '" + std::string(fileName) +
                                "': it must name a file in the data folder");
        return "";
    }
    if (!camera) {
        Engine::Debug::LogError("QvTools::Capture: no camera for '" + std::string(fileName) + "'");
        return "";
    }
    // Fractions are cut off, so a width of 640.8 gives 640 and one of 0.9 gives 0, which is
    // refused below.
    const int width = static_cast<int>(rect.width);
    const int height = static_cast<int>(rect.height);
    if (width <= 0 || height <= 0) {
        Engine::Debug::LogError("QvTools::Capture: the rectangle for '" + std::string(fileName) + "' is empty",
                                camera->sceneObject());
        return "";
    }

    Engine::RenderTexture* texture = Engine::RenderTexture::Create(width, height);
    const Engine::Ref<Engine::RenderTexture> previous = camera->targetTexture;
    camera->targetTexture = texture;
    Engine::RenderPipeline::RenderToTexture(*camera);
    // Put back before the texture is released, so the camera is not left pointing at a released
    // target.
    camera->targetTexture = previous;
    std::vector<std::uint8_t> png;
    const bool encoded = texture->EncodeToPNG(png);
    // Comes after encoding, which needs the pixels, and before the failure return, so the texture
    // is released on both paths.
    Engine::RenderAssets::Release(texture);

    const std::string path = Engine::Application::persistentDataPath() + "/" + std::string(fileName) + ".png";
    // When encoding failed, WriteFile is not called, so an earlier capture of the same name is not
    // truncated.
    if (!encoded || !WriteFile(path, png)) {
        Engine::Debug::LogError("QvTools::Capture: cannot write '" + path + "'", camera->sceneObject());
        return "";
    }
    return path;
}
