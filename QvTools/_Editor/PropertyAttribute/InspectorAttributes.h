/*
 * Declares small value structs that describe how a field is to be presented in the editor. Most
 * build on MultiPropertyAttribute, while the table, foldout group and range limit ones derive
 * straight from the engine's base and so stand outside the stackable family. Methods and fields
 * are referred to by name as plain strings, which nothing here checks, so renaming a member means
 * updating these strings too. Colours given as text are resolved once, at construction.
 */
#pragma once
// The inspector attributes: annotations that editor-set fields carry for tools, listed with the
// field in its class's Reflect:
//
//     r.Field("duration", &Fade::duration, QvTool::KeyWidth(120), QvTool::LimitRangeFloatAttribute(0, 5));
//
// They hold their constructor values and do nothing at run time; tools find them through
// Engine::FieldInfo::Attribute<A>(). Attributes derived from MultiPropertyAttribute may stack on one
// field.

#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/ReflectionInfo.h"
#include "QvTools/Tools/Utility/ColorTools.h"

namespace QvTool {

// Adds no data; the type itself is what tells stackable attributes from the others.
struct MultiPropertyAttribute : Engine::FieldAttribute {};

struct TableAttribute : Engine::FieldAttribute {
    std::vector<std::string> subFieldNames;
    // Stays off unless the two-argument constructor turns it on.
    bool showSearch = false;
    TableAttribute() = default;
    explicit TableAttribute(std::vector<std::string> names) : subFieldNames(std::move(names)) {}
    TableAttribute(bool search, std::vector<std::string> names) : subFieldNames(std::move(names)), showSearch(search) {}
};

struct FoldoutGroupAttribute : Engine::FieldAttribute {
    bool forceOn = false;
    explicit FoldoutGroupAttribute(bool on = false) : forceOn(on) {}
};

struct ColorInfoAttribute : MultiPropertyAttribute {
    // Must stay declared before htmlColor: members are initialised in declaration order, and
    // GetColor has to read the text before it is moved into htmlColor.
    Engine::Color color = Engine::Color::white();
    std::string htmlColor;
    explicit ColorInfoAttribute(std::string html) : color(ColorTools::GetColor(html)), htmlColor(std::move(html)) {}
};

struct DisableEdit : MultiPropertyAttribute {};
struct DisableEditWhenPlaying : MultiPropertyAttribute {};
struct IndentAttribute : MultiPropertyAttribute {};

struct KeyWidth : MultiPropertyAttribute {
    float width = 100;
    explicit KeyWidth(float w = 100) : width(w) {}
};

struct MethodButton : MultiPropertyAttribute {
    // Runs parallel to showNames: both constructors fill the two lists to the same length, and
    // entry i of one captions entry i of the other.
    std::vector<std::string> methods;
    /// A caption left out is its method's name.
    std::vector<std::string> showNames;
    float buttonWidth = 80;
    bool isSerializeObjMethod = true;
    // Two strings select this constructor, so MethodButton("Play", "Stop") is one button that
    // calls Play and is captioned Stop.
    explicit MethodButton(std::string method, std::string caption = {}, float width = 80, bool serializeObjMethod = true)
        : methods{method}, showNames{caption.empty() ? method : caption}, buttonWidth(width),
          isSerializeObjMethod(serializeObjMethod) {}
    // Two buttons need all four strings; pass empty captions to show the method names. Width and
    // isSerializeObjMethod keep their defaults of 80 and true.
    MethodButton(std::string method1, std::string method2, std::string caption1, std::string caption2)
        : methods{method1, method2},
          showNames{caption1.empty() ? method1 : caption1, caption2.empty() ? method2 : caption2} {}
};

// Unlike ColorInfoAttribute it keeps only the resolved colour, not the text. The numeric form
// fixes alpha at 1.
struct ColorAttribute : MultiPropertyAttribute {
    Engine::Color Color;
    ColorAttribute(float r, float g, float b) : Color(r, g, b, 1) {}
    explicit ColorAttribute(const std::string& html) : Color(ColorTools::GetColor(html)) {}
};

struct IconAttribute : MultiPropertyAttribute {
    std::string iconName = "Prefab Icon";
    IconAttribute() = default;
    explicit IconAttribute(std::string name) : iconName(std::move(name)) {}
};

struct BoxAttribute : MultiPropertyAttribute {
    int m_Left = 4;
    int m_Right = 4;
    int m_Top = 4;
    int m_Bottom = 4;
    std::string GUIStyle;
    BoxAttribute() = default;
    // One padding value goes to all four sides: BoxAttribute(8) replaces each default 4 with 8 and
    // leaves the style name empty.
    explicit BoxAttribute(int padding, std::string style = {})
        : m_Left(padding), m_Right(padding), m_Top(padding), m_Bottom(padding), GUIStyle(std::move(style)) {}
};

struct PopupIDAttribute : MultiPropertyAttribute {
    std::string descMethodName;
    std::string idMethodName;
    // Both arguments are strings, so swapping them still compiles; the description method comes
    // first.
    PopupIDAttribute(std::string desc, std::string id) : descMethodName(std::move(desc)), idMethodName(std::move(id)) {}
};

enum class ConditionOperator { And = 0, Or = 1 };

// Holds the names and the operator without evaluating them; that is left to the tool reading the
// attribute, which also has to ask SetActive what a met condition means.
struct ShowConditionAttribute : MultiPropertyAttribute {
    std::vector<std::string> fieldOrMethod;
    ConditionOperator condition = ConditionOperator::And;
    explicit ShowConditionAttribute(std::vector<std::string> names, ConditionOperator op = ConditionOperator::And)
        : fieldOrMethod(std::move(names)), condition(op) {}
    /// Whether a met condition shows the field (true) or hides it (false).
    virtual bool SetActive() const { return true; }
};

// Takes the same arguments through the inherited constructors and differs only in SetActive, so
// code holding a ShowConditionAttribute reference gets the right answer through the virtual call.
struct HideConditionAttribute : ShowConditionAttribute {
    using ShowConditionAttribute::ShowConditionAttribute;
    bool SetActive() const override { return false; }
};

/// The bounds the editor offers for a RangeFloat field.
struct LimitRangeFloatAttribute : Engine::FieldAttribute {
    float min = 0;
    float max = 1;
    // The bounds are stored as given, neither sorted nor checked, so the lower one must come
    // first.
    LimitRangeFloatAttribute(float lo, float hi) : min(lo), max(hi) {}
};

}  // namespace QvTool
