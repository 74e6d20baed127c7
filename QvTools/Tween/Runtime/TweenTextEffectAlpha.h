#pragma once
// TweenTextEffectAlpha: fades characters of a text in by the tween value, a mesh modifier of that
// text. Each row of `tableEffect` names a run of characters (`startIndex`, `lenght`; six vertices
// per character in the triangle stream) and the span of the value over which it fades in
// (`durationRange`): alpha 0 at or below min, 255 at or above max, and in between the whole part
// of 255 x (value - min) / (max - min), with the info line "<vertex index> 设置为<alpha>" for each
// vertex in the span. Characters outside every row keep their alpha; rows reaching past the text
// stop at its last vertex.
//
// The effect is applied when the text's mesh is rebuilt while this component is enabled. Setting
// the value rebuilds the text at once, once the text has been built with this modifier at least
// once; before that, it only stores the value. Main thread only.

#include <vector>

#include "Engine/UI/IMeshModifier.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIVertex.h"
#include "QvTools/Common/DataStructure/RangeFloat.h"
#include "QvTools/Tween/Core/QvTweener2.h"
#include "QvTools/_Editor/PropertyAttribute/DataTable.h"

namespace QvTool {

class TweenTextEffectAlpha : public QvTweenerFloat<Engine::Text>, public Engine::IMeshModifier {
    ENGINE_TYPE(TweenTextEffectAlpha, "QvTool.TweenTextEffectAlpha", QvTweenerFloat<Engine::Text>)
public:
    struct EffectParam {
        int startIndex = 0;
        int lenght = 0;
        RangeFloat durationRange;

        /// Writes the alpha for `percent` into this row's vertices of `verts`.
        void SetVh(std::vector<Engine::UIVertex>& verts, float percent) const;
        /// Fields "startIndex", "lenght", "durationRange".
        static void Reflect(Engine::Reflector<EffectParam>& r);
    };
    struct TableEffect : DataTable<EffectParam> {};

    TableEffect tableEffect;

    void SetValue(const float& v) override;
    /// Rebuilds the text with the effect at `percent` (stored as the value); nothing before the
    /// text's first rebuild with this modifier.
    void RefreshEffect(float percent);
    /// Applies the rows at the current value to a rebuild's vertices.
    void ModifyMesh(Engine::VertexHelper& vh) override;

    /// Fields "from", "to", "tableEffect".
    static void Reflect(Engine::Reflector<TweenTextEffectAlpha>& r);

private:
    bool m_built = false;
    /// Scratch list shared by every instance, emptied after each use.
    static inline std::vector<Engine::UIVertex> s_TempVerts;
};

}  // namespace QvTool
