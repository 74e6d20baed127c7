#pragma once
// _ModelBase: the base of row views, each standing for one template id of a static table and
// reading that row's cells by column title. Views derive from ModelBase<T>; see there.

#include <string>

namespace QvTool {

class _StaticJson;

class _ModelBase {
public:
    virtual ~_ModelBase() = default;

    /// The template id this view reads.
    std::string mId;
    const std::string& templateID() const { return mId; }

    virtual void SetTemplateID(const std::string& id) { mId = id; }
    virtual int GetInt(const std::string& name) = 0;
    virtual float GetFloat(const std::string& name) = 0;
    virtual std::string GetStr(const std::string& name) = 0;
    virtual _StaticJson& GetStaticData() = 0;
};

}  // namespace QvTool
