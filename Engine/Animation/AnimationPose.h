#pragma once
// AnimationPose: the values one layer of an animator writes in a frame, gathered before they are
// written so that two states can be blended.
//
// Sample adds a clip's values at a time (replacing values already there for the same binding);
// Blend moves towards another pose; Apply writes everything to the objects below a root. Bindings
// whose object is missing, or lacks the component the property needs, are skipped silently: a clip
// may serve objects that lack some of its parts. Main thread only.

#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"

namespace Engine {

class Transform;

class AnimationPose {
public:
    void Sample(const AnimationClip& clip, float clipTime);
    /// Numeric values shared by both poses are interpolated by `weight` (0 keeps this pose, 1 takes
    /// `other`); values only `other` has are taken; flags and sprites come from `other` from weight 0.5.
    void Blend(const AnimationPose& other, float weight);
    void Apply(Transform& root) const;
    bool empty() const { return m_values.empty() && m_sprites.empty(); }

private:
    struct Value {
        std::string path;
        ClipProperty property;
        float value;
    };
    struct SpriteValue {
        std::string path;
        Ref<Sprite> sprite;
    };

    void Set(const std::string& path, ClipProperty property, float value);
    void SetSprite(const std::string& path, const Ref<Sprite>& sprite);
    Value* Find(const std::string& path, ClipProperty property);

    std::vector<Value> m_values;
    std::vector<SpriteValue> m_sprites;
};

}  // namespace Engine
