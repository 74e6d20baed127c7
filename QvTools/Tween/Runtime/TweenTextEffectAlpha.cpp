/*
 * Fades runs of characters by rewriting vertex alpha while the text mesh is rebuilt. A new tween
 * value is stored first and then triggers a rebuild; ModifyMesh picks the stored value up and
 * passes it to the table's rows. The vertex list is static and shared between instances, so a
 * ModifyMesh call leaves it empty for the next one.
 */
#include "QvTools/Tween/Runtime/TweenTextEffectAlpha.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Engine/Core/Debug.h"
#include "Engine/UI/VertexHelper.h"

namespace QvTool {
namespace {

// Two triangles of three vertices for each character's quad.
constexpr int kVertsPerChar = 6;

}  // namespace

void TweenTextEffectAlpha::EffectParam::Reflect(Engine::Reflector<EffectParam>& r) {
    r.Field("startIndex", &EffectParam::startIndex)
        .Field("lenght", &EffectParam::lenght)
        .Field("durationRange", &EffectParam::durationRange);
}

void TweenTextEffectAlpha::Reflect(Engine::Reflector<TweenTextEffectAlpha>& r) {
    r.Field("from", &TweenTextEffectAlpha::from)
        .Field("to", &TweenTextEffectAlpha::to)
        .Field("tableEffect", &TweenTextEffectAlpha::tableEffect);
}

void TweenTextEffectAlpha::EffectParam::SetVh(std::vector<Engine::UIVertex>& verts, float percent) const {
    const int count = static_cast<int>(verts.size());
    // startIndex 2 with lenght 3 covers vertices 12 to 29. A negative startIndex is cut at 0 but
    // still shortens the run: -1 with lenght 3 covers vertices 0 to 11.
    const int begin = std::max(0, startIndex * kVertsPerChar);
    const int end = std::min(count, (startIndex + lenght) * kVertsPerChar);
    for (int i = begin; i < end; ++i) {
        Engine::UIVertex& v = verts[static_cast<std::size_t>(i)];
        // Testing both ends first means the division below runs only with min < percent < max, so
        // the length is above zero. With min equal to max the fade becomes a step, still 0 at that
        // exact value.
        if (percent <= durationRange.min) {
            v.color.a = 0;
        } else if (percent >= durationRange.max) {
            v.color.a = 255;
        } else {
            // With a range of 0 to 0.5, a value of 0.25 gives t = 0.5 and 127.5, floored to alpha
            // 127.
            const float t = std::clamp((percent - durationRange.min) / durationRange.Length(), 0.0f, 1.0f);
            const int alpha = static_cast<int>(std::floor(255.0f * t));
            v.color.a = static_cast<std::uint8_t>(alpha);
            Engine::Debug::Log(std::to_string(i) + " 设置为" + std::to_string(alpha));
        }
    }
}

void TweenTextEffectAlpha::SetValue(const float& v) {
    mValue = v;
    RefreshEffect(v);
}

void TweenTextEffectAlpha::RefreshEffect(float percent) {
    // Stored before the rebuild because ModifyMesh reads the value from here.
    mValue = percent;
    if (!m_built) return;
    if (Engine::Text* text = cachedScript()) text->Rebuild();
}

void TweenTextEffectAlpha::ModifyMesh(Engine::VertexHelper& vh) {
    m_built = true;
    vh.GetUIVertexStream(s_TempVerts);
    // Cleared after the copy is taken, so the stream added below replaces the original triangles
    // instead of doubling them.
    vh.Clear();
    // Rows run in table order, so where two overlap the later one decides the alpha.
    if (tableEffect)
        for (int i = 0; i < tableEffect.Count(); ++i) tableEffect[i].SetVh(s_TempVerts, mValue);
    vh.AddUIVertexTriangleStream(s_TempVerts);
    s_TempVerts.clear();
}

}  // namespace QvTool
