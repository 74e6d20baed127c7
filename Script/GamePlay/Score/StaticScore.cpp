/*
 * Builds the score table in code as number times group size and answers score lookups. ReadData
 * fills the rows and their index, Init makes one model per id, and GetScore reads through those
 * models.
 */
#include "Script/GamePlay/Score/StaticScore.h"

#include <vector>

#include "Engine/Core/Debug.h"
#include "Script/GamePlay/Score/ModelScore.h"

namespace Rulo {

StaticScore::StaticScore() = default;
// Defined where ModelScore is a complete type, which destroying the owned models requires.
StaticScore::~StaticScore() = default;

void StaticScore::ReadData() {
    std::vector<std::string> keys{"templateID"};
    for (int c = MinCount; c <= MaxCount; ++c) keys.push_back("count" + std::to_string(c));
    _AddKeys(keys);
    _DataArray.clear();
    for (int n = 1; n <= MaxNumber; ++n) {
        std::vector<Cell> row;
        row.emplace_back(std::to_string(n));
        // Row 3 holds 6 for a group of 2 and 48 for a group of 16.
        for (int c = MinCount; c <= MaxCount; ++c) row.emplace_back(std::to_string(n * c));
        // The size before the push is the new row's index, so id "1" maps to 0.
        indexById.insert_or_assign(std::to_string(n), static_cast<int>(_DataArray.size()));
        _DataArray.push_back(std::move(row));
    }
}

void StaticScore::Init() {
    for (const std::string& id : allID()) dictModel.insert_or_assign(id, std::make_unique<ModelScore>(id));
}

int StaticScore::GetScore(int num, int count) {
    ModelScore* model = GetModel(std::to_string(num));
    if (!model) {
        Engine::Debug::LogError("取到了意料之后的数值" + std::to_string(num));
        return 0;
    }
    if (count < MinCount) {
        Engine::Debug::LogWarning("StaticScore: a group of " + std::to_string(count) + " is no group and scores 0");
        return 0;
    }
    // The table stops at 16; a larger group scores by the table's own rule.
    if (count > MaxCount) return num * count;
    return model->Count(count);
}

// The table keeps ownership; running Init again replaces the models and leaves earlier pointers
// dangling.
ModelScore* StaticScore::GetModel(const std::string& templateId) {
    auto& models = instance().dictModel;
    auto it = models.find(templateId);
    return it == models.end() ? nullptr : it->second.get();
}

}  // namespace Rulo
