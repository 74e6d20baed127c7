/*
 * Collects animated values as flat lists of path, property and value, with sprites kept apart, and
 * writes them to the transforms, renderers and UI components under a root. Sampling replaces
 * entries in place and blending mixes a second pose into this one. Applying regroups the numbers
 * by path, so that the channels of one vector or colour reach the object in a single write. The
 * lists hold one entry for each binding, in the order they first appeared, and every lookup is a
 * linear scan.
 */
#include "Engine/Animation/AnimationPose.h"

#include <algorithm>
#include <cstring>

#include "Engine/Core/SceneObject.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"

namespace Engine {

namespace {

// A flag has no halfway value, so Blend switches it whole instead of interpolating it.
bool IsDiscrete(ClipProperty property) { return property == ClipProperty::Active; }

// Gives a channel's index in its group, which holds only while a group's enumerators stand side by
// side in ClipProperty in channel order: the one two places after PositionX gives 2, the z
// channel.
int Axis(ClipProperty property, ClipProperty first) { return static_cast<int>(property) - static_cast<int>(first); }

bool InRange(ClipProperty property, ClipProperty first, ClipProperty last) { return property >= first && property <= last; }

/// Writes the channels a group sets, keeping the others as they are.
template <class V, class Get, class Set>
void WriteChannels(const std::vector<std::pair<ClipProperty, float>>& values, ClipProperty first, ClipProperty last, Get get,
                   Set set) {
    // The present value is read only when the first matching channel turns up, so a group the clip
    // does not touch is neither read nor written. With a position of (1, 2, 3) and only x animated
    // to 5, the write is (5, 2, 3).
    bool any = false;
    V v{};
    for (const auto& [property, value] : values) {
        if (!InRange(property, first, last)) continue;
        if (!any) v = get();
        any = true;
        v[Axis(property, first)] = value;
    }
    if (any) set(v);
}

// Colour channels in the shape WriteChannels needs: default constructible and indexed by an int.
struct ColorChannels {
    float c[4] = {1, 1, 1, 1};
    float& operator[](int i) { return c[i]; }
};

// Returns before any component lookup when no colour is animated. A Graphic takes precedence; the
// SpriteRenderer is looked up only when there is none.
void ApplyColor(SceneObject& object, const std::vector<std::pair<ClipProperty, float>>& values) {
    if (std::none_of(values.begin(), values.end(),
                     [](const auto& v) { return InRange(v.first, ClipProperty::ColorR, ClipProperty::ColorA); }))
        return;
    auto* graphic = object.GetComponent<Graphic>();
    auto* sprite = graphic ? nullptr : object.GetComponent<SpriteRenderer>();
    if (!graphic && !sprite) return;
    WriteChannels<ColorChannels>(
        values, ClipProperty::ColorR, ClipProperty::ColorA,
        [&] {
            const Color c = graphic ? graphic->color() : sprite->color;
            return ColorChannels{{c.r, c.g, c.b, c.a}};
        },
        [&](ColorChannels v) {
            const Color c(v[0], v[1], v[2], v[3]);
            if (graphic) graphic->SetColor(c);
            else sprite->color = c;
        });
}

template <class T>
bool SameBits(const T& a, const T& b) {
    // An exact comparison without tolerance: 0.0 and -0.0 differ and cause a write, while a NaN
    // with the same bits counts as equal. T must have no padding bytes, as they would be compared
    // too.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

void ApplyGroup(Transform& target, const std::vector<std::pair<ClipProperty, float>>& values) {
    // A value the transform already holds is not written again: an animator at rest then costs no
    // rect maths, and the transform ends as it would have.
    WriteChannels<Vector3>(values, ClipProperty::PositionX, ClipProperty::PositionZ, [&] { return target.localPosition(); },
                           [&](const Vector3& v) {
                               if (!SameBits(v, target.localPosition())) target.SetLocalPosition(v);
                           });
    WriteChannels<Vector3>(values, ClipProperty::RotationX, ClipProperty::RotationZ, [&] { return target.localEulerAngles(); },
                           [&](const Vector3& v) {
                               // The test is on the normalized quaternion and not on the angles,
                               // so it is the resulting rotation that has to match.
                               if (!SameBits(Quaternion::Euler(v).normalized(), target.localRotation())) target.SetLocalEulerAngles(v);
                           });
    WriteChannels<Vector3>(values, ClipProperty::ScaleX, ClipProperty::ScaleZ, [&] { return target.localScale(); },
                           [&](const Vector3& v) {
                               if (!SameBits(v, target.localScale())) target.SetLocalScale(v);
                           });
    SceneObject& object = *target.sceneObject();
    ApplyColor(object, values);
    for (const auto& [property, value] : values) {
        if (property == ClipProperty::CanvasGroupAlpha) {
            if (auto* group = object.GetComponent<CanvasGroup>()) group->alpha = value;
        }
    }
    // Last: switching the object off may run hooks that touch it.
    for (const auto& [property, value] : values)
        if (property == ClipProperty::Active) object.SetActive(value > 0.5f);
}

// An empty path means the root itself. The result may be null, which Apply skips.
Transform* Resolve(Transform& root, const std::string& path) { return path.empty() ? &root : root.Find(path); }

}  // namespace

// The pointer returned goes into m_values, so it is good only until the next entry is added.
AnimationPose::Value* AnimationPose::Find(const std::string& path, ClipProperty property) {
    for (Value& v : m_values)
        if (v.property == property && v.path == path) return &v;
    return nullptr;
}

void AnimationPose::Set(const std::string& path, ClipProperty property, float value) {
    if (Value* found = Find(path, property)) found->value = value;
    else m_values.push_back({path, property, value});
}

void AnimationPose::SetSprite(const std::string& path, const Ref<Sprite>& sprite) {
    for (SpriteValue& s : m_sprites)
        if (s.path == path) {
            s.sprite = sprite;
            return;
        }
    m_sprites.push_back({path, sprite});
}

void AnimationPose::Sample(const AnimationClip& clip, float clipTime) {
    for (const ClipCurveBinding& binding : clip.curves) Set(binding.path, binding.property, binding.curve.Evaluate(clipTime));
    for (const ClipSpriteBinding& binding : clip.sprites) {
        if (binding.keys.empty()) continue;
        // Needs the keys sorted by time. This finds the first key later than clipTime, and the one
        // before it is shown: with keys at 0, 0.5 and 1, both 0.5 and 0.7 show the key at 0.5. A
        // time before the first key shows the first key.
        auto after = std::upper_bound(binding.keys.begin(), binding.keys.end(), clipTime,
                                      [](float t, const SpriteKey& k) { return t < k.time; });
        SetSprite(binding.path, after == binding.keys.begin() ? after->sprite : (after - 1)->sprite);
    }
}

// With 2 here, 6 in the other pose and a weight of 0.25, the result is 2 + 4 * 0.25 = 3. A value
// that only one of the poses has is kept or taken at full strength, whatever the weight.
void AnimationPose::Blend(const AnimationPose& other, float weight) {
    for (const Value& v : other.m_values) {
        Value* mine = Find(v.path, v.property);
        if (!mine) m_values.push_back(v);
        else if (IsDiscrete(v.property)) {
            if (weight >= 0.5f) mine->value = v.value;
        } else mine->value += (v.value - mine->value) * weight;
    }
    for (const SpriteValue& s : other.m_sprites) {
        auto mine = std::find_if(m_sprites.begin(), m_sprites.end(), [&](const SpriteValue& m) { return m.path == s.path; });
        if (mine == m_sprites.end()) m_sprites.push_back(s);
        else if (weight >= 0.5f) mine->sprite = s.sprite;
    }
}

void AnimationPose::Apply(Transform& root) const {
    // Switching an object off may run hooks that destroy the root, so this reference is tested
    // again before each lookup through it.
    Ref<Transform> rootRef(&root);
    std::vector<std::pair<ClipProperty, float>> values;
    // Each path once, in the order it first appears, with its values in their order.
    for (auto first = m_values.begin(); first != m_values.end(); ++first) {
        const std::string& path = first->path;
        // An earlier entry with this path has already gathered the values of all later ones.
        if (std::any_of(m_values.begin(), first, [&](const Value& v) { return v.path == path; })) continue;
        if (!rootRef) return;
        Transform* target = Resolve(root, path);
        if (!target) continue;
        values.clear();
        for (auto v = first; v != m_values.end(); ++v)
            if (v->path == path) values.emplace_back(v->property, v->value);
        ApplyGroup(*target, values);
    }
    // Sprites follow the numeric values, so an object may already have been switched off when its
    // sprite is set. An Image is preferred to a SpriteRenderer.
    for (const SpriteValue& s : m_sprites) {
        if (!rootRef) return;
        Transform* target = Resolve(root, s.path);
        if (!target) continue;
        if (auto* image = target->sceneObject()->GetComponent<Image>()) image->SetSprite(s.sprite.Get());
        else if (auto* renderer = target->sceneObject()->GetComponent<SpriteRenderer>()) renderer->sprite = s.sprite;
    }
}

}  // namespace Engine
