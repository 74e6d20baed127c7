/*
 * Holds the non-template half of reading and writing reflected fields as JSON: error texts, a
 * shared float reader, and the colour and rectangle conversions. ReadFloats fills the caller's
 * buffer as it goes and may stop part-way, so callers give it a local array and build the value
 * only after it returns true. A failure assigns the error text and returns false in one comma
 * expression, with Nested adding the path step to the bad element.
 */
#include "Engine/Core/FieldTraits.h"

namespace Engine {

std::string FieldJson::Expected(const char* what, const nlohmann::json& in) {
    return std::string("expected ") + what + ", got " + in.type_name();
}

std::string FieldJson::Nested(const std::string& step, const std::string& childError) {
    // A child error that already starts with a path step is joined directly: ".a[2].b: ...".
    if (!childError.empty() && (childError[0] == '.' || childError[0] == '[')) return step + childError;
    // A plain message gets a colon: "[1]" and "expected a number, got string" become "[1]:
    // expected a number, got string".
    return step + ": " + childError;
}

bool FieldJson::ReadFloats(float* out, int count, const char* names, const nlohmann::json& in, std::string& error) {
    const std::string what = "an array of " + std::to_string(count) + " numbers";
    if (in.is_array()) {
        // The size must match exactly: two items where three are wanted give "expected an array of
        // 3 numbers, got array of 2".
        if (static_cast<int>(in.size()) != count) return error = FieldJson::Expected(what.c_str(), in) + " of " + std::to_string(in.size()), false;
        for (int i = 0; i < count; ++i) {
            if (!in[i].is_number()) return error = FieldJson::Nested("[" + std::to_string(i) + "]", FieldJson::Expected("a number", in[i])), false;
            out[i] = in[i].get<float>();
        }
        return true;
    }
    if (in.is_object()) {
        for (int i = 0; i < count; ++i) {
            const std::string key(1, names[i]);
            auto it = in.find(key);
            if (it == in.end() || !it->is_number()) return error = FieldJson::Nested("." + key, "expected a number"), false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return error = FieldJson::Expected(what.c_str(), in), false;
}

void FieldTraits<Color>::ToJson(const Color& value, nlohmann::json& out) {
    out = nlohmann::json::array({value.r, value.g, value.b, value.a});
}

bool FieldTraits<Color>::FromJson(Color& value, const nlohmann::json& in, std::string& error) {
    if (in.is_string()) {
        const std::string text = in.get<std::string>();
        if (ColorUtility::TryParseHtmlString(text, value)) return true;
        return error = text + " is not a colour", false;
    }
    // Alpha starts at 1 and survives a three-component read, so [1, 0, 0] becomes opaque red.
    float c[4] = {0, 0, 0, 1};
    const bool withAlpha = (in.is_array() && in.size() == 4) || (in.is_object() && in.contains("a"));
    if (!FieldJson::ReadFloats(c, withAlpha ? 4 : 3, "rgba", in, error)) return false;
    value = Color(c[0], c[1], c[2], c[3]);
    return true;
}

void FieldTraits<Rect>::ToJson(const Rect& value, nlohmann::json& out) {
    out = nlohmann::json::array({value.x, value.y, value.width, value.height});
}

bool FieldTraits<Rect>::FromJson(Rect& value, const nlohmann::json& in, std::string& error) {
    float f[4];
    // "width" and "height" are longer than the single-character keys ReadFloats looks up, so
    // objects are handled here.
    if (in.is_object()) {
        static const char* const keys[] = {"x", "y", "width", "height"};
        for (int i = 0; i < 4; ++i) {
            auto it = in.find(keys[i]);
            if (it == in.end() || !it->is_number()) return error = FieldJson::Nested(std::string(".") + keys[i], "expected a number"), false;
            f[i] = it->get<float>();
        }
    } else if (!FieldJson::ReadFloats(f, 4, "xywh", in, error)) {
        return false;
    }
    value = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

}  // namespace Engine
