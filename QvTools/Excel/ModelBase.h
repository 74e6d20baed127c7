#pragma once
// ModelBase<T>: a view of one row (template id) of the static table T (a StaticJson<T>).
//
//     class ScoreRow : public QvTool::ModelBase<ScoreTable> {
//     public:
//         explicit ScoreRow(const std::string& id) { SetTemplateID(id); }
//         int score() { return GetInt("score"); }
//     };
//
// Reads go through to the shared table (with its warnings for an unknown id or title); the
// table is looked up once per view class and kept. Any thread, like the table.

#include <atomic>
#include <string>

#include "QvTools/Excel/StaticJson.h"
#include "QvTools/Excel/_ModelBase.h"

namespace QvTool {

template <class T>
class ModelBase : public _ModelBase {
public:
    /// The table, taken from StaticJson<T>::instance() on first read.
    static T& datas() {
        T* table = mDatas.load(std::memory_order_acquire);
        if (!table) {
            table = &T::instance();
            mDatas.store(table, std::memory_order_release);
        }
        return *table;
    }

    int GetInt(const std::string& name) override { return datas().GetInt(mId, name); }
    float GetFloat(const std::string& name) override { return datas().GetFloat(mId, name); }
    std::string GetStr(const std::string& name) override { return datas().GetStr(mId, name); }
    std::string operator[](const std::string& name) { return GetStr(name); }
    _StaticJson& GetStaticData() override { return datas(); }

private:
    static inline std::atomic<T*> mDatas{nullptr};
};

}  // namespace QvTool
