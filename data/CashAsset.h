#pragma once
// The player record, saved whole to the save file. Its JSON form lists the members below in
// this order under these names (compact, no white space); reading it back keeps the values of
// a freshly constructed record for members that are missing or null.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "data/ObjectType.h"
#include "data/PuzzleItem.h"

namespace data {

class CashAsset {
public:
    // The bounds of the numbers read from a save file (FromJson holds them there): chips from 0
    // to kMaxChips, every count and the level from 0 to kMaxCount (puzzle pieces from -1, the
    // empty slot), so that no sum the game makes over them can overflow.
    static constexpr int64_t kMaxChips = 1'000'000'000'000'000;
    static constexpr int kMaxCount = 1'000'000'000;

    // The power-up inventory keeps the order in which kinds were first added.
    using Inventory = std::vector<std::pair<ObjectType, int>>;

    int64_t Chips = 0;
    int PlayerLevel = 0;
    int PlayerExp = 0;
    int playBingoRoundTimesForEXP = 0;
    Inventory powerupsInventoryDict;
    int DiamodPoints = 0;
    bool autoclickcell = false;
    std::map<int, PuzzleItem> stagePuzzleData;
    int playBingoRoundTotalTimes = 0;
    int GoldenEggCoin = 0;
    int GoldenEggChips = 0;
    int Today_PlayRoundsOfBingo = 0;
    int Today_DaubTiles = 0;
    int Today_UsePowerups = 0;
    int Today_PlayRoundsOfJackpotStages = 0;
    int Today_GetSingleBingos = 0;
    int Today_GetDoubleBingos = 0;
    int Today_GetTripleBingos = 0;
    int Week_PlayRoundsOfBingo = 0;
    int Week_DaubTiles = 0;
    int Week_UsePowerups = 0;
    int Week_PlayRoundsOfJackpotStages = 0;
    int Week_GetSingleBingos = 0;
    int Week_GetDoubleBingos = 0;
    int Week_GetTripleBingos = 0;
    // The tokens of the latest store orders whose goods this record holds, oldest first. A
    // store that reports one of them again (its settle was cut short) has it settled without a
    // second grant. Saved as the last member, and only when not empty.
    std::vector<std::string> grantedOrders;
    // An order can be reported again only until it is settled, which follows its grant at once,
    // so a few recent ones are all that can still come back.
    static constexpr size_t kMaxGrantedOrders = 32;
    static constexpr size_t kMaxOrderTokenLength = 512;

    // The start assets of a new player: 30 chips, level 1, golden-egg values, the eight
    // power-up kinds two each. Applied only to a freshly constructed record.
    void Reset();
    void ResetDailyTask();

    bool HoldsGrantedOrder(const std::string& token) const;
    // Adds a token (1 to kMaxOrderTokenLength characters; false for any other), dropping the
    // oldest beyond kMaxGrantedOrders.
    bool AddGrantedOrder(const std::string& token);

    // Inventory access by kind; Find returns null for a kind never added.
    int* FindPowerup(ObjectType type);
    // The count of the kind, added with 0 when missing.
    int& PowerupSlot(ObjectType type);

    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    // Whether `name` is a member ToJson writes for some record (those written only when set
    // included).
    static bool IsMemberName(const std::string& name);
    // Reads a record from a JSON object; members of the wrong kind are logged and keep their
    // defaults, numbers out of bounds are logged and held to them. Returns false when `json` is
    // not an object.
    static bool FromJson(const nlohmann::ordered_json& json, CashAsset& out);
};

}  // namespace data
