// Save records: a record's stored text loaded and written back, and the slot tables of the save store.

#include "Engine/Core/EnumTraits.h"
#include "QvTools/LocalData/LocalData.h"
#include "QvTools/LocalData/LocalTools.h"
#include "tests/fuzz/FuzzSupport.h"

namespace RuloFuzz {
enum class ED_Fuzz { LevelScore, Coins, Name };
}  // namespace RuloFuzz

ENGINE_ENUM_NAMES(RuloFuzz::ED_Fuzz, LevelScore, Coins, Name)

namespace RuloFuzz {

class FuzzRecord : public QvTool::LocalData<FuzzRecord, ED_Fuzz> {
public:
    static constexpr std::string_view fullName = "Fuzz.FuzzRecord";
};

}  // namespace RuloFuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RuloFuzz::Boot();
    const std::string text = RuloFuzz::Text(data, size);
    RuloFuzz::FuzzRecord& record = RuloFuzz::FuzzRecord::instance();
    record.ExternalLoad(text);
    (void)record.GetInt(RuloFuzz::ED_Fuzz::LevelScore);
    (void)record.GetFloat(RuloFuzz::ED_Fuzz::Coins);
    (void)record.GetSaveString();
    (void)QvTool::LocalTools::ParseSlotTime(text);
    (void)QvTool::LocalTools::ParseSlot(text);
    return 0;
}
