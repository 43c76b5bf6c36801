/*
 * Picks power-up kinds at random from two fixed lists, each built on first use; GetPowerups
 * chooses the list and PickFrom the entry.
 */
#include "lobby/rewards/LevelUpPowerupsConfig.h"

#include "engine/Random.h"

namespace lobby {

namespace {
data::ObjectType PickFrom(const std::vector<data::ObjectType>& kinds) {
    // The upper bound is exclusive: three kinds give indices 0 to 2. The list must not be empty.
    return kinds[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(kinds.size())))];
}
}  // namespace

const std::vector<data::ObjectType>& LevelUpPowerupsConfig::currentBasic() {
    static const std::vector<data::ObjectType> kinds{data::ObjectType::EXP, data::ObjectType::LightenOneCell,
                                                     data::ObjectType::Chips};
    return kinds;
}

const std::vector<data::ObjectType>& LevelUpPowerupsConfig::currentRare() {
    static const std::vector<data::ObjectType> kinds{data::ObjectType::LightenTwoCell, data::ObjectType::DoubleXp,
                                                     data::ObjectType::DirectBingo};
    return kinds;
}

std::vector<data::ObjectType> LevelUpPowerupsConfig::GetPowerups(int length) {
    // A draw of 0.59 picks from the basic list, while 0.6 itself already picks a rare kind.
    if (length == 1) return {PickFrom(engine::Random::Value() < 0.6f ? currentBasic() : currentRare())};
    const data::ObjectType rare = PickFrom(currentRare());
    return {rare, PickFrom(currentBasic())};
}

}  // namespace lobby
