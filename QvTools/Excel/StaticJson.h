#pragma once
// StaticJson<T>: the static table of class T, created, filled and initialised once, on first use.
//
//     class ScoreTable : public QvTool::StaticJson<ScoreTable> {
//     public:
//         static constexpr std::string_view fullName = "Rulo.ScoreTable";
//     };
//     int score = ScoreTable::instance().GetInt("2", "score");
//
// T has a public default constructor and a `fullName`, which names its resource "Json/<fullName>"
// (see _StaticJson). instance() may be called from any thread: the table is published only after
// ReadData and Init have finished, and Init runs exactly once. When creation throws, nothing is
// published and the next call tries again.

#include <atomic>
#include <mutex>
#include <string>

#include "QvTools/Excel/_StaticJson.h"

namespace QvTool {

template <class T>
class StaticJson : public _StaticJson {
public:
    static T& instance() {
        if (T* table = s_instance.load(std::memory_order_acquire)) return *table;
        std::call_once(s_once, [] {
            T& table = GetJsonData<T>();
            table.Init();
            s_instance.store(&table, std::memory_order_release);
        });
        return *s_instance.load(std::memory_order_acquire);
    }

    std::string FullName() const override { return std::string(T::fullName); }

    /// Runs once, right after the table is created and filled.
    virtual void Init() {}

protected:
    StaticJson() = default;

private:
    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::once_flag s_once;
};

}  // namespace QvTool
