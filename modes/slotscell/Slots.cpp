/*
 * Models the slot machine from strip to payout without any drawing. Each Slots object builds its
 * own shuffled reels, while the payout table is static and filled on first need. GetStopId reads
 * three neighbouring symbols from each reel, CentreLine takes one entry from each of these lists,
 * and CaluateReward looks that line up in the table. Spinning does not change the strips, so a
 * machine keeps the same symbol order until Init runs again.
 */
#include "modes/slotscell/Slots.h"

#include <algorithm>

#include "core/rules/GameCore.h"
#include "engine/Random.h"
#include "framework/helpers/ArrayHelper.h"

namespace modes {

std::string SlotIconTypeName(SlotIconType type) {
    switch (type) {
        case SlotIconType::Seven: return "Seven";
        case SlotIconType::Coin: return "Coin";
        case SlotIconType::Cherry: return "Cherry";
        case SlotIconType::Bell: return "Bell";
        case SlotIconType::Diamod: return "Diamod";
        case SlotIconType::Watermelon: return "Watermelon";
        case SlotIconType::Lemon: return "Lemon";
        case SlotIconType::None: return "None";
    }
    // Reached only by a value outside the enum, which is then named by its number.
    return std::to_string(static_cast<int>(type));
}

// --- Reel ---

void Reel::InitReel() {
    // assign replaces the old strip, so calling this again does not make it longer: 16 sevens plus
    // six others give 22.
    slotIconTypes.assign(kSevens, SlotIconType::Seven);
    for (SlotIconType t : {SlotIconType::Coin, SlotIconType::Cherry, SlotIconType::Bell, SlotIconType::Diamod,
                           SlotIconType::Watermelon, SlotIconType::Lemon})
        slotIconTypes.push_back(t);
    framework::ArrayHelper::UpSet(slotIconTypes);
}

std::vector<SlotIconType> Reel::SymbolsFrom(int start, int count) const {
    std::vector<SlotIconType> out;
    const int n = static_cast<int>(slotIconTypes.size());
    if (n == 0 || count <= 0) return out;
    // The second addition handles negative starts, for which % gives a negative result or zero:
    // with 22 symbols, -1 becomes 21, the last one.
    start = ((start % n) + n) % n;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back(slotIconTypes[static_cast<size_t>((start + i) % n)]);
    return out;
}

std::vector<SlotIconType> Reel::GetRandom(int count) const {
    if (slotIconTypes.empty()) return {};
    // With an equal chance for each start index, each place on the strip is equally likely at each
    // entry, so a seven shows there 16 times in 22.
    return SymbolsFrom(engine::Random::Range(0, static_cast<int>(slotIconTypes.size())), count);
}

StopList Reel::GetBinoEnd(int) const {
    auto seven = std::find(slotIconTypes.begin(), slotIconTypes.end(), SlotIconType::Seven);
    if (seven == slotIconTypes.end()) return {SlotIconType::Seven, SlotIconType::Seven, SlotIconType::Seven};
    // A seven at index 0 gives start -1, which SymbolsFrom wraps to the end of the strip.
    return SymbolsFrom(static_cast<int>(seven - slotIconTypes.begin()) - 1, 3);
}

// --- Slots ---

Slots::Slots() {
    Init(kReels);
    if (slotsPayouts.empty()) InitPayout();
}

void Slots::Init(int col) {
    dictReel.clear();
    // The map's operator[] creates the missing reel, which is then filled in place.
    for (int k = 0; k < col; ++k) dictReel[k].InitReel();
}

std::vector<StopList> Slots::GetStopId(bool forceBingo) const {
    std::vector<StopList> stops;
    for (int k = 0; k < kReels; ++k) {
        auto it = dictReel.find(k);
        if (it == dictReel.end()) {
            // Keeps the list at one entry per reel. The None also breaks the line, so a machine
            // with a missing reel pays nothing.
            stops.push_back({SlotIconType::None, SlotIconType::None, SlotIconType::None});
            continue;
        }
        stops.push_back(forceBingo ? it->second.GetBinoEnd(3) : it->second.GetRandom(3));
    }
    return stops;
}

std::vector<SlotIconType> Slots::CentreLine(const std::vector<StopList>& stops) {
    std::vector<SlotIconType> line;
    for (const StopList& stop : stops)
        line.push_back(stop.size() > kCentreEntry ? stop[kCentreEntry] : SlotIconType::None);
    return line;
}

void Slots::InitPayout() {
    using data::ObjectType;
    slotsPayouts.clear();
    const std::pair<SlotIconType, ObjectType> rows[] = {
        {SlotIconType::Seven, ObjectType::JustBingo},     {SlotIconType::Coin, ObjectType::DirectBingo},
        {SlotIconType::Cherry, ObjectType::DoubleXp},     {SlotIconType::Bell, ObjectType::LightenTwoCell},
        {SlotIconType::Diamod, ObjectType::Chips},        {SlotIconType::Watermelon, ObjectType::LightenOneCell},
        {SlotIconType::Lemon, ObjectType::EXP},
    };
    // Each row needs three equal icons and starts with a count of 1; for chips the count is worked
    // out anew when the line pays.
    for (const auto& [icon, type] : rows) slotsPayouts.push_back({type, 1, {icon, icon, icon}});
}

std::optional<SlotsPayout> Slots::CaluateReward(const std::vector<SlotIconType>& line) {
    if (line.empty()) return std::nullopt;
    // Comparing neighbours is enough to show that all symbols are equal; a line of one symbol
    // passes without a comparison.
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (line[i] != line[i + 1]) return std::nullopt;
    if (line[0] == SlotIconType::None) return std::nullopt;
    // Needed because this is static and can be called before any machine has been built.
    if (slotsPayouts.empty()) InitPayout();
    for (const SlotsPayout& row : slotsPayouts) {
        if (row.matchIcon.empty() || row.matchIcon[0] != line[0]) continue;
        // A copy, so the bet-dependent count below does not end up in the shared table.
        SlotsPayout paid = row;
        // A quarter of the bet per card, rounded down but at least 1: a bet of 10 pays 2, a bet of
        // 3 pays 1.
        if (paid.rewardRewarType == data::ObjectType::Chips) paid.rwardCount = std::max(1, core::GameCore::BetPerCard() / 4);
        return paid;
    }
    return std::nullopt;
}

}  // namespace modes
