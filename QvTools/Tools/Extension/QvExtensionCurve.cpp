/*
 * Reads curve keys with clamped indexes and splits the widest gaps between keys. The splitting
 * works on a sorted copy of the key times.
 */
#include "QvTools/Tools/Extension/QvExtensionCurve.h"

#include <vector>

#include "QvTools/Tools/Utility/QvTools.h"

namespace QvTool::QvExtension {

Engine::Keyframe GetKeyframe(const Engine::AnimationCurve& curve, int index) {
    const std::vector<Engine::Keyframe>& keys = curve.keys();
    // Must come first, because front and back need at least one key.
    if (keys.empty()) return Engine::Keyframe(0.0f, 0.0f);
    if (index < 0) return keys.front();
    if (index >= static_cast<int>(keys.size())) return keys.back();
    return keys[static_cast<std::size_t>(index)];
}

void InsertKeyFrame(Engine::AnimationCurve& ac, int len) {
    std::vector<float> times;
    for (const Engine::Keyframe& key : ac.keys()) times.push_back(key.time);
    for (int i = 0; i < len; ++i) {
        int index = 0;
        const float center = QvTools::GetCenterForMaxDis(times, index);
        // Index 0 means no gap wider than 0 was found.
        if (index <= 0) return;
        ac.AddKey(center, ac.Evaluate(center));
        // Keeps the times sorted, so the next round measures the new halves: 0, 4, 6 becomes 0, 2,
        // 4, 6.
        times.insert(times.begin() + index, center);
    }
}

}  // namespace QvTool::QvExtension
