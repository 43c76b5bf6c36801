#pragma once
// The model of a card's three-reel slot machine: three reels, each a ring strip of 22 symbols
// (16 sevens and one of each other symbol) shuffled once when the machine is built, and the
// payout table shared by all machines. A spin gives each reel a stop list of three neighbouring
// symbols; entry 2 of each reel's stop list forms the centre line, the only line that pays.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ObjectType.h"

namespace modes {

enum class SlotIconType : int { Seven = 0, Coin = 1, Cherry = 2, Bell = 3, Diamod = 4, Watermelon = 5, Lemon = 6, None = 7 };

// "Seven" ... "None"; also the names of the reel pictures.
std::string SlotIconTypeName(SlotIconType type);

using StopList = std::vector<SlotIconType>;  // one reel's three symbols of a spin

struct SlotsPayout {
    data::ObjectType rewardRewarType = data::ObjectType::None;
    int rwardCount = 0;
    std::vector<SlotIconType> matchIcon;
};

class Reel {
public:
    static constexpr int kStripLength = 22;
    static constexpr int kSevens = 16;

    std::vector<SlotIconType> slotIconTypes;

    // Fills the strip (16 sevens, then one of each other symbol) and shuffles it.
    void InitReel();
    // `count` symbols from a uniformly drawn start index, read around the ring.
    std::vector<SlotIconType> GetRandom(int count) const;
    // The same, from a given start index (wrapped onto the strip).
    std::vector<SlotIconType> SymbolsFrom(int start, int count) const;
    // The symbol before the first seven, the seven and the one after it.
    StopList GetBinoEnd(int count) const;
};

class Slots {
public:
    static constexpr int kReels = 3;
    static constexpr int kCentreEntry = 2;

    std::map<int, Reel> dictReel;

    Slots();
    void Init(int col);
    // One stop list per reel, in reel order: the forced stops when forceBingo, else random ones.
    std::vector<StopList> GetStopId(bool forceBingo) const;

    // What a line of three symbols pays, or nothing when they differ (or are all None).
    static std::optional<SlotsPayout> CaluateReward(const std::vector<SlotIconType>& slotIconTypes);
    // The centre line of a spin's stops (entry 2 of each reel, reel 0 first).
    static std::vector<SlotIconType> CentreLine(const std::vector<StopList>& stops);
    static void InitPayout();
    static const std::vector<SlotsPayout>& Payouts() { return slotsPayouts; }

private:
    static inline std::vector<SlotsPayout> slotsPayouts;
};

}  // namespace modes
