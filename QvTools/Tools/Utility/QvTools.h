#pragma once
// QvTools: the toolkit's global static helpers, in sections: instancing a template under a parent
// with a clean local transform and recursive layer changes; numbers, chances, sprite sheets, object
// and misc helpers; renderer materials, camera conversions and captures; binary object files, files
// and folders.
//
// Instancing wakes the clone (Awake, OnEnable) inside the call, under its parent, when it ends up
// active in the hierarchy; a clone copies its template's own active flag. Every form gives nullptr
// for a missing template (or a clone destroyed while it woke). Main thread only.

#include <array>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Rect.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Scene/FindObjects.h"
#include "Engine/Scene/Transform.h"
#include "QvTools/Tools/Enum/EnumTools.h"
#include "QvTools/Tools/Extension/QvExtensionSelection.h"
#include "QvTools/Tools/Load/BinaryFile.h"
#include "QvTools/Tools/Load/BinaryObject.h"
#include "QvTools/Tools/Load/NrbfFormat.h"

namespace Engine {
class AudioSource;
class Camera;
class Material;
class Renderer;
}  // namespace Engine

struct QvTools {
    /// A clone of `tmpl` under `parent`: local position zero, rotation identity, local scale the
    /// template's own with `keepLocalScale`, else one; with `changeLayer` the whole clone tree takes
    /// the parent's layer. An interface rectangle clone keeps its template's anchors, pivot and
    /// offsets (so a stretched one keeps its margins inside the new parent) before its position is
    /// reset. Without a parent the clone is a root of the active scene with the template's local
    /// values, unchanged.
    static Engine::SceneObject* AddSceneObj(Engine::SceneObject* parent, const Engine::SceneObject* tmpl,
                                            bool changeLayer, bool keepLocalScale);
    /// A new empty object ("New Game Object") under `parent`, with local position zero, rotation
    /// identity, scale one and the parent's layer, and an interface rectangle (default values) for
    /// transform when the parent's is one; without a parent a root of the active scene.
    static Engine::SceneObject* AddSceneObj(Engine::SceneObject* parent);

    /// A clone of the template component's object under `parent`, placed as AddSceneObj places it
    /// (`isPreSize` keeps the template's local scale); returns the clone's counterpart of `tmpl`.
    template <std::derived_from<Engine::Component> T>
    static T* AddChild(Engine::Transform* parent, const T* tmpl, bool isChangeLayer, bool isPreSize) {
        return static_cast<T*>(CloneUnder(parent, tmpl, isChangeLayer, true, isPreSize));
    }
    /// The same, resetting the local position and rotation when `resetLocalPR` and otherwise keeping
    /// the template's.
    template <std::derived_from<Engine::Component> T>
    static T* AddChild(Engine::Transform* parent, const T* tmpl, bool changeLayer, bool resetLocalPR,
                       bool keepLocalScale) {
        return static_cast<T*>(CloneUnder(parent, tmpl, changeLayer, resetLocalPR, keepLocalScale));
    }
    /// A sibling clone: under the template's own parent, with the template's local position and
    /// rotation (and local scale with `keepLocalScale`, else one). Pools make their items so.
    template <std::derived_from<Engine::Component> T>
    static T* AddChildByClone(const T* tmpl, bool changeLayer, bool keepLocalScale) {
        if (!tmpl) return nullptr;
        return static_cast<T*>(CloneUnder(tmpl->transform()->parent(), tmpl, changeLayer, false, keepLocalScale));
    }

    /// Sets the layer of `go` and, depth first in sibling order, of every descendant. Nothing for
    /// nullptr.
    static void SetLayer(Engine::SceneObject* go, int layer);

    // SECTION numbers, chances, sprite sheets, objects and misc ------------------------------------
    // Implemented in QvToolsNumbers.cpp, QvToolsObjects.cpp, QvToolsMisc.cpp and QvToolsCipher.cpp.
    // Random draws come from the engine's shared generator (Engine::Random), which nothing here
    // re-seeds, so a run started with a fixed seed repeats; the forms taking a `draw` give the
    // outcome for that draw. Number text is culture-invariant. Main thread only.

    /// `param` rounded to `count` decimals, halves to the even neighbour, in double precision (so
    /// large values keep their size); `param` unchanged when `count` < 0 or the scaled value is not
    /// finite.
    static float RoundToDecimal(float param, int count);
    /// A chance of `odds` percent in steps of 0.01 percent: false for `odds` <= 0 and true for
    /// `odds` >= 100 without a draw; otherwise draws r in [0, 10000) and gives `odds` x 100 > r.
    static bool OddsByFloat(float odds);
    static bool OddsByFloat(float odds, int draw);
    /// The same with the chance given as a fraction: false for <= 0, true for >= 1, else
    /// `percent` x 10000 > r.
    static bool OddsByPercent(float percent);
    static bool OddsByPercent(float percent, int draw);
    /// A weighted pick: draws r in [0, sum of weights] (both ends) and gives the first index whose
    /// running sum exceeds r. A draw of the whole sum gives the last index with a positive weight;
    /// 0 when no weight is positive or there are none (nothing is drawn for an empty list).
    static int Odds(std::span<const float> odds);
    static int Odds(std::span<const float> odds, float draw);
    /// `min` when `max` - `min` < 2 (`preRange` untouched); otherwise a draw in [min, max) that
    /// differs from `preRange`, which it also stores there.
    static int RangeNoRepeat(int min, int max, int& preRange);
    /// The next number, over the whole 32-bit range, of a private generator seeded once with 1337;
    /// the shared generator's state is left as it was.
    static int GenerateSeed();
    /// 0 .. max - 1 shuffled by `roll` swaps of two random positions (max / 2 when `roll` is
    /// negative). Empty for `max` 0; a negative `max` logs a warning and gives an empty list.
    static std::vector<int> GetRandomNum(int max, int roll);
    /// `count` indexes into `list`: the first uniform, each later one a weighted pick in which an
    /// index's weight (1 at first) halves each time it is drawn, so repeats grow less likely. Empty
    /// for an empty list or a count below 1.
    template <std::ranges::sized_range List>
    static std::vector<int> GenerateRandomIndexList(const List& list, int count) {
        return GenerateRandomIndexList(static_cast<int>(std::ranges::size(list)), count);
    }
    static std::vector<int> GenerateRandomIndexList(int size, int count);
    /// Appends `count` random whole parts of `sum`, each at least 1. `count` 1 appends `sum` as it
    /// is. A `count` of 0 or less, or a `sum` below `count`, appends nothing and logs a warning.
    static void SubsectionInt(std::vector<int>& list, int sum, int count);
    /// Over increasing values: the midpoint of the widest gap between neighbours (the earliest of
    /// equal gaps; only gaps wider than 0 count), with `index` set to the gap's upper neighbour.
    /// 0 with `index` 0 when no gap counts.
    static float GetCenterForMaxDis(std::span<const float> list, int& index);
    /// The n-th Fibonacci number by Binet's formula (Fibonacci(1) = Fibonacci(2) = 1), and the sum
    /// of the first n.
    static double Fibonacci(int n);
    static double FibonacciSum(int n);

    /// Texture scale of one cell of a sheet of `sumRow` x `sumCol` cells: (1 / sumRow, 1 / sumCol).
    static Engine::Vector2 CalcSpriteScale(int sumRow, int sumCol);
    /// Texture offset of cell (curRow, curCol), counted from 1: ((curRow - 1) / sumRow,
    /// (curCol - 1) / sumCol).
    static Engine::Vector2 CalcSpriteOffset(int sumRow, int sumCol, int curRow, int curCol);
    /// The same with the second axis counted from the top.
    static Engine::Vector2 CalcSpriteOffsetInGridFromLeftTop(int sumRow, int sumCol, int curRow, int curCol);
    /// A key between two: time, value, both tangents and both weights each interpolated linearly by
    /// `t` (clamped to 0..1); the weighted mode is that of the nearer key, so t 0 gives `from` and
    /// t 1 gives `to`.
    static Engine::Keyframe Lerp(const Engine::Keyframe& from, const Engine::Keyframe& to, float t);

    /// True when `child` is `parent` or below it; false when either is missing.
    static bool IsChild(const Engine::Transform* parent, const Engine::Transform* child);
    /// Destroys every child's object now (the list is taken first). A missing parent logs the error
    /// "--------parent is null".
    static void DestroyChildren(Engine::Transform* parent);
    /// Activates the object and every descendant; Deactivate clears the object's own flag only.
    /// Nothing for a missing transform.
    static void Activate(Engine::Transform* t);
    static void Deactivate(Engine::Transform* t);
    /// Activate or Deactivate on the object's transform; on every direct child's for SetActiveChildren.
    static void SetActive(Engine::SceneObject* go, bool state);
    static void SetActiveChildren(Engine::SceneObject* go, bool state);
    /// Sets the object's own active flag. Nothing for a missing object.
    static void SetActiveSelf(Engine::SceneObject* go, bool state);
    /// True when the object is alive and active in the hierarchy.
    static bool GetActive(const Engine::Ref<Engine::SceneObject>& go);
    /// The `T` on the object or its nearest ancestor that has one, active or not; nullptr when none
    /// has one or the object is missing.
    template <class T>
    static T* FindInParents(const Engine::SceneObject* go) {
        return go ? go->GetComponentInParent<T>(true) : nullptr;
    }
    /// Every `T` on objects active in the hierarchy of the loaded scenes.
    template <class T>
    static std::vector<T*> FindActive() {
        return Engine::FindObjectsOfType<T>();
    }
    /// "Name -> Parent -> Root"; "" for a missing transform.
    static std::string GetFullName(const Engine::Transform* t);
    /// Each component of the local position, Euler angles or scale rounded to a whole number (halves
    /// to even); RoundToDecByObj does all three. Nothing for a missing object.
    static void RoundLocalPosition(Engine::SceneObject* go);
    static void RoundLocalEulerAngles(Engine::SceneObject* go);
    static void RoundLocalScale(Engine::SceneObject* go);
    static void RoundToDecByObj(Engine::SceneObject* go);
    /// Sets the local position's z. Nothing for a missing transform.
    static void ChangeZOfLocalPosition(Engine::Transform* t, float zPos);
    /// Moves the children (only those whose own active flag is set, with `onlyActiveObj`) so that
    /// the mean of their local positions is the origin. Nothing when no child counts.
    static void SetChildrenToCenter(Engine::Transform* parent, bool onlyActiveObj);
    /// The signed distance of `pos` ahead of `trans` along its forward direction; 0 for a missing
    /// transform or a point (nearly) at its position.
    static float GetDisForPointToTrans(const Engine::Vector3& pos, const Engine::Transform* trans);
    /// Readies a source for positional sound: it does not play when created, is heard fully within
    /// 0.5 and fades linearly to nothing at 10, effects bypassed. Its spatial blend is left as it is.
    /// Nothing for nullptr.
    static void SetAudioTo3D(Engine::AudioSource* audio);

    /// Appends every item of `addList` to `per`.
    template <class T, std::ranges::input_range List>
    static void AddRange(std::vector<T>& per, const List& addList) {
        per.insert(per.end(), std::ranges::begin(addList), std::ranges::end(addList));
    }
    template <class T>
    static void Swap(T& lhs, T& rhs) {
        std::swap(lhs, rhs);
    }
    /// The live component of the list (pointers or Refs) whose transform is nearest to `checkPos`,
    /// made the current selection (QvExtension::SetToSelection); nullptr, selecting nothing, when
    /// the list holds none.
    template <std::ranges::input_range List>
    static auto DoRecentSelection(const List& list, const Engine::Vector3& checkPos) {
        const auto get = [](const auto& item) {
            if constexpr (requires { item.Get(); }) {
                return item.Get();
            } else {
                return item;
            }
        };
        decltype(get(*std::ranges::begin(list))) nearest = nullptr;
        float best = 0.0f;
        for (const auto& item : list) {
            auto* component = get(item);
            if (!component) continue;
            const float distance = Engine::Vector3::Distance(component->transform()->position(), checkPos);
            if (!nearest || distance < best) {
                nearest = component;
                best = distance;
            }
        }
        if (nearest) QvTool::QvExtension::SetToSelection(nearest->sceneObject());
        return nearest;
    }
    /// The enum value named (or numbered) by `str`; otherwise logs an error and gives the value 0
    /// (see EnumTools::ConvertStringToEnum).
    template <class E>
    static E StringToEnum(std::string_view str) {
        return QvTool::EnumTools::ConvertStringToEnum<E>(str);
    }
    /// The vector of a text such as "(1, 2.5, -3)": the first and last characters are dropped and
    /// the rest split at ","; the first three parts are read as numbers (blanks around allowed).
    /// Anything else logs an error naming the text and gives zero.
    static Engine::Vector3 StringToVector3(std::string_view rString);
    /// The object's type full name (the part after its last "/" when that is not the first
    /// character), then "/" + `method` when `method` is not empty; "<null>" for a missing object.
    static std::string GetFuncName(const Engine::Object* obj, std::string_view method);
    /// Whole seconds as "hh:mm:ss", with "d." in front from one day on and "-" when negative.
    static std::string ConvertTimeToString(int second);
    /// Runs `act` `count` times, then logs "<addLog> use total seconds <s> s use memory size is
    /// <growth> (<bytes> byte)", the seconds coloured "#fc5633" and the growth of the process's
    /// resident memory coloured "#207245" (megabytes with " mb" when it grew, else kilobytes with
    /// " kb").
    static void LogTimer(const std::function<void()>& act, int count, std::string_view addLog);
    /// Nothing here records animations: always false.
    static bool IsAnimationMode() { return false; }

    /// The settings of Encrypt and Decrypt. Both sides must use the same initialisation vector;
    /// change it before the first use, from the main thread.
    struct DesSettings {
        static inline std::array<std::uint8_t, 8> iv = {0x12, 0x34, 0x56, 0x78, 0x90, 0xAB, 0xCD, 0xEF};
    };
    /// Single DES in CBC mode with PKCS#7 padding; the key is the first 8 characters of the key
    /// text, which must be single-byte (ASCII) and not a known weak DES key. Gives the Base64 text
    /// of the cipher bytes. This is obfuscation, not protection: never use it for secrets. On any
    /// failure (bad key, bad Base64, bad length or padding) it logs the reason as information and
    /// gives nothing. Decrypt gives the plain bytes as they were encrypted.
    static std::optional<std::string> Encrypt(std::string_view inputString, std::string_view encryptKey);
    static std::optional<std::string> Decrypt(std::string_view inputString, std::string_view decryptKey);
    // END SECTION numbers, chances, sprite sheets, objects and misc --------------------------------

    // SECTION renderers, cameras and captures -------------------------------------------------------
    // Implemented in QvToolsRender.cpp. Main thread only.

    /// Appends `mat` to the renderer's materials (the material itself, not a copy). A missing one
    /// logs "mat or ren is null -----  " as information.
    static void AddMaterial(Engine::Renderer* ren, Engine::Material* mat);
    /// Removes the renderer's last material when it has two or more; one material always stays,
    /// whatever `keepOne` says. Nothing for a missing renderer.
    static void RemoveLastMaterial(Engine::Renderer* ren, bool keepOne);
    /// `fromPos` as camera `from` sees it (its viewport point, with its depth), taken back to the
    /// world through camera `to`, with z replaced by `z`. `fromPos` unchanged when a camera is
    /// missing.
    static Engine::Vector3 ConvertPosByCam(const Engine::Camera* from, const Engine::Camera* to,
                                           const Engine::Vector3& fromPos, float z);
    /// The same keeping a distance: d = GetDisForPointToTrans(prePos, to's transform); the point
    /// `fromPos` + d x `from`'s forward direction taken to `from`'s viewport and back to the world
    /// through `to`. `fromPos` unchanged when a camera is missing.
    static Engine::Vector3 ConvertPosByCamKeepDis(const Engine::Camera* from, const Engine::Camera* to,
                                                  const Engine::Vector3& fromPos, const Engine::Vector3& prePos);
    /// Renders `camera` into an off-screen texture of the rectangle's size (whole pixels), writes it
    /// as PNG to the data folder + "/" + `fileName` + ".png" and returns that path. The camera's own
    /// target is left as it was. `fileName` names a file in the data folder itself: an empty one, or
    /// one holding "/", "\" or "..", is refused. A refused name, a missing camera, an empty
    /// rectangle or a failed write logs an error naming the culprit and returns "".
    static std::string Capture(Engine::Camera* camera, const Engine::Rect& rect, std::string_view fileName);
    // END SECTION renderers, cameras and captures ---------------------------------------------------

    // SECTION binary object files, files and folders, path clean-up -------------------------------
    // Implemented at the end of QvTools.cpp. Failures go to the caller as exceptions: IOException
    // for a file or folder that cannot be made, opened, read or written, NrbfError (an IOException)
    // for a file that does not hold T's shape. Main thread only.

    /// Writes `data` as one MS-NRBF object graph (BinaryObject<T>) to the file, created when missing
    /// and truncated when present. The folder must exist.
    template <class T>
    static void BinarySaveTo(const T& data, const std::string& pathName) {
        QvTool::BinaryFile::Write(pathName, QvTool::BinaryObject<T>::Write(data));
    }
    /// The T stored in the file; T{} at once, without creating anything, when there is no file.
    template <class T>
    static T BinaryReadOf(const std::string& pathName) {
        if (!HasFile(pathName)) return T{};
        const std::vector<std::uint8_t> bytes = QvTool::BinaryFile::Read(pathName);
        try {
            return QvTool::BinaryObject<T>::Read(bytes);
        } catch (const QvTool::NrbfError& e) {
            throw QvTool::NrbfError(pathName + ": " + e.what());
        }
    }
    /// Whether a file (not a folder) exists at the path.
    static bool HasFile(const std::string& pathFileName);
    /// Whether a folder exists at the path.
    static bool HasDir(const std::string& dirPath);
    /// Creates the folder and any missing parents; nothing when it exists. Throws IOException when
    /// it cannot be made (a file in the way, no permission).
    static void CreateDir(const std::string& dirPath);
    /// Every "\" replaced by "/", then every occurrence of the assets folder's path removed.
    static std::string GetPath(std::string_view path);
    /// GetPath, cut after its last "/" (kept; nothing kept when there is none), with "Assets/" in
    /// front.
    static std::string GetAssetsPathFolder(std::string_view path);
    // END SECTION binary object files, files and folders, path clean-up ---------------------------

private:
    static Engine::Component* CloneUnder(Engine::Transform* parent, const Engine::Component* tmpl,
                                         bool changeLayer, bool resetLocalPR, bool keepLocalScale);
};
