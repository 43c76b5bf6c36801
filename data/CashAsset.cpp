/*
 * Converts the player's saved record to JSON and back, and limits what it may hold. ToJson writes
 * the members in a fixed order, with two tables of member pointers supplying the plain ints, and
 * FromJson reads through the same tables, so both directions use the same names. Reading is
 * tolerant: a bad member is logged and the value already in the record stays, then
 * ClampToPlayableRange bounds the amounts. The other methods set starting values, or look up and
 * extend the powerup inventory and the list of granted orders.
 */
#include "data/CashAsset.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace data {

namespace {
using json = nlohmann::ordered_json;
using nlohmann::ordered_json;

// Every int member in its place in the file (the inventory and the puzzle map sit between).
struct IntMember {
    // The name is both the JSON key and the label in log lines, so changing it makes older files
    // lose that value on reading.
    const char* name;
    int CashAsset::*member;
};
// One line in either table is enough to have an int read, clamped and written. Its position
// decides where it stands in the output.
const IntMember kLeadingInts[] = {{"PlayerLevel", &CashAsset::PlayerLevel},
                                  {"PlayerExp", &CashAsset::PlayerExp},
                                  {"playBingoRoundTimesForEXP", &CashAsset::playBingoRoundTimesForEXP}};
const IntMember kTrailingInts[] = {
    {"playBingoRoundTotalTimes", &CashAsset::playBingoRoundTotalTimes},
    {"GoldenEggCoin", &CashAsset::GoldenEggCoin},
    {"GoldenEggChips", &CashAsset::GoldenEggChips},
    {"Today_PlayRoundsOfBingo", &CashAsset::Today_PlayRoundsOfBingo},
    {"Today_DaubTiles", &CashAsset::Today_DaubTiles},
    {"Today_UsePowerups", &CashAsset::Today_UsePowerups},
    {"Today_PlayRoundsOfJackpotStages", &CashAsset::Today_PlayRoundsOfJackpotStages},
    {"Today_GetSingleBingos", &CashAsset::Today_GetSingleBingos},
    {"Today_GetDoubleBingos", &CashAsset::Today_GetDoubleBingos},
    {"Today_GetTripleBingos", &CashAsset::Today_GetTripleBingos},
    {"Week_PlayRoundsOfBingo", &CashAsset::Week_PlayRoundsOfBingo},
    {"Week_DaubTiles", &CashAsset::Week_DaubTiles},
    {"Week_UsePowerups", &CashAsset::Week_UsePowerups},
    {"Week_PlayRoundsOfJackpotStages", &CashAsset::Week_PlayRoundsOfJackpotStages},
    {"Week_GetSingleBingos", &CashAsset::Week_GetSingleBingos},
    {"Week_GetDoubleBingos", &CashAsset::Week_GetDoubleBingos},
    {"Week_GetTripleBingos", &CashAsset::Week_GetTripleBingos},
};

void BadMember(const std::string& name) { engine::Log::Warning("GameData.sav: member " + name + " has a bad value; default kept"); }

// Accepts whole numbers only; a value written as 3.0 is a float in JSON and is refused.
bool ReadInt64(const json& v, int64_t& out) {
    if (v.is_number_integer()) {
        // The parser keeps non-negative numbers as unsigned, so one above the int64 limit would
        // turn negative in the cast below. 9223372036854775808 is refused here.
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return false;
        out = v.get<int64_t>();
        return true;
    }
    return false;
}

// Reads wide and then checks the range, so 2147483648 is refused instead of wrapping to a negative
// int. On failure out is untouched.
bool ReadInt(const json& v, int& out) {
    int64_t wide = 0;
    if (!ReadInt64(v, wide) || wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
        return false;
    out = static_cast<int>(wide);
    return true;
}

// A value from the file held to [min, max], so that the game's sums over it cannot overflow;
// a value outside is logged and kept at the nearest bound.
template <typename T>
T Clamped(const std::string& name, T value, T min, T max) {
    if (value >= min && value <= max) return value;
    const T kept = value < min ? min : max;
    engine::Log::Warning("GameData.sav: member " + name + " is out of range (" + std::to_string(value) + "); kept as " +
                         std::to_string(kept));
    return kept;
}

int ClampedCount(const std::string& name, int value) { return Clamped(name, value, 0, CashAsset::kMaxCount); }

// Holds every number of a record just read to what the game can compute with.
void ClampToPlayableRange(CashAsset& r) {
    // The template argument is spelled out because the literal 0 is an int and T could not be
    // deduced from mixed types.
    r.Chips = Clamped<int64_t>("Chips", r.Chips, 0, CashAsset::kMaxChips);
    for (const IntMember& m : kLeadingInts) r.*m.member = ClampedCount(m.name, r.*m.member);
    // The binding is a reference, so the clamped count lands in the inventory itself.
    for (auto& [kind, count] : r.powerupsInventoryDict)
        count = ClampedCount("powerupsInventoryDict." + ObjectTypeName(kind), count);
    r.DiamodPoints = ClampedCount("DiamodPoints", r.DiamodPoints);
    for (auto& [stage, item] : r.stagePuzzleData) {
        const std::string at = "stagePuzzleData." + std::to_string(stage);
        item.progessId = ClampedCount(at + ".progessId", item.progessId);
        // Pieces may go down to -1, unlike the other counts, which stop at 0. A piece of -7
        // becomes -1.
        for (int& piece : item.targetAmount) piece = Clamped(at + ".targetAmount", piece, -1, CashAsset::kMaxCount);
    }
    for (const IntMember& m : kTrailingInts) r.*m.member = ClampedCount(m.name, r.*m.member);
}

// Calls read(value) for a member that is present and not null; logs when it fails.
template <typename F>
void Member(const json& obj, const std::string& name, F read) {
    // An absent or null member is not an error: it is passed over without a log line, which lets
    // files lacking newer members load.
    auto it = obj.find(name);
    if (it == obj.end() || it->is_null()) return;
    if (!read(*it)) BadMember(name);
}

// False only when the value is not an object. A bad field inside is logged by Member and keeps its
// default, and the rest of the puzzle is still used.
bool ReadPuzzle(const json& v, PuzzleItem& out) {
    if (!v.is_object()) return false;
    Member(v, "stageId", [&](const json& m) { return ReadInt(m, out.stageId); });
    Member(v, "progessId", [&](const json& m) { return ReadInt(m, out.progessId); });
    Member(v, "targetAmount", [&](const json& m) {
        if (!m.is_array()) return false;
        // Pieces are gathered aside, so one bad element rejects the whole list and the target
        // never holds half of it.
        std::vector<int> pieces;
        for (const json& p : m) {
            int piece = 0;
            if (!ReadInt(p, piece)) return false;
            pieces.push_back(piece);
        }
        out.targetAmount = std::move(pieces);
        return true;
    });
    Member(v, "allComplete", [&](const json& m) {
        if (!m.is_boolean()) return false;
        out.allComplete = m.get<bool>();
        return true;
    });
    return true;
}

ordered_json PuzzleJson(const PuzzleItem& p) {
    ordered_json j = ordered_json::object();
    j["stageId"] = p.stageId;
    j["progessId"] = p.progessId;
    j["targetAmount"] = p.targetAmount;
    j["allComplete"] = p.allComplete;
    return j;
}
}  // namespace

void CashAsset::Reset() {
    Chips = 30;
    PlayerLevel = 1;
    GoldenEggCoin = 2000;
    GoldenEggChips = 25;
    stagePuzzleData.clear();
    // The order here is the inventory's order, and ToJson writes it out in that order. Each of
    // these eight kinds starts with a count of 2.
    for (ObjectType kind : {ObjectType::EXP, ObjectType::LightenOneCell, ObjectType::Chips, ObjectType::LightenTwoCell,
                            ObjectType::DoubleXp, ObjectType::DirectBingo, ObjectType::DoublePayout,
                            ObjectType::NumberMore})
        powerupsInventoryDict.emplace_back(kind, 2);
    ResetDailyTask();
    Week_PlayRoundsOfBingo = Week_DaubTiles = Week_UsePowerups = Week_PlayRoundsOfJackpotStages = 0;
    Week_GetSingleBingos = Week_GetDoubleBingos = Week_GetTripleBingos = 0;
}

// Clears the daily counters alone, so that a new day leaves the weekly ones running. Reset also
// calls it.
void CashAsset::ResetDailyTask() {
    Today_PlayRoundsOfBingo = Today_DaubTiles = Today_UsePowerups = Today_PlayRoundsOfJackpotStages = 0;
    Today_GetSingleBingos = Today_GetDoubleBingos = Today_GetTripleBingos = 0;
}

bool CashAsset::HoldsGrantedOrder(const std::string& token) const {
    return std::find(grantedOrders.begin(), grantedOrders.end(), token) != grantedOrders.end();
}

// The result tells whether the token is on the list afterwards, so a repeated token counts as
// success. FromJson uses this method as well, which puts tokens from a file under the same limits.
bool CashAsset::AddGrantedOrder(const std::string& token) {
    if (token.empty() || token.size() > kMaxOrderTokenLength) return false;
    // A known token is not moved to the end, so it keeps its age when old entries are dropped.
    if (HoldsGrantedOrder(token)) return true;
    grantedOrders.push_back(token);
    // The newest entries sit at the back, so the surplus is cut from the front. One token over the
    // limit removes exactly the oldest one.
    if (grantedOrders.size() > kMaxGrantedOrders)
        grantedOrders.erase(grantedOrders.begin(), grantedOrders.end() - static_cast<std::ptrdiff_t>(kMaxGrantedOrders));
    return true;
}

// Searches in order and returns the first match, or null when the kind is not held. Writing
// through the pointer changes the stored count.
int* CashAsset::FindPowerup(ObjectType type) {
    for (auto& [kind, count] : powerupsInventoryDict)
        if (kind == type) return &count;
    return nullptr;
}

// Unlike FindPowerup this adds a missing kind, at the end and with count 0. Use it only where
// creating the entry is wanted, because the new entry is also saved.
int& CashAsset::PowerupSlot(ObjectType type) {
    if (int* count = FindPowerup(type)) return *count;
    powerupsInventoryDict.emplace_back(type, 0);
    return powerupsInventoryDict.back().second;
}

// The ordered JSON type keeps members in the order they are assigned, so moving a statement
// changes the layout of the saved text.
ordered_json CashAsset::ToJson() const {
    ordered_json j = ordered_json::object();
    j["Chips"] = Chips;
    for (const IntMember& m : kLeadingInts) j[m.name] = this->*m.member;
    ordered_json inventory = ordered_json::object();
    for (const auto& [kind, count] : powerupsInventoryDict) inventory[ObjectTypeName(kind)] = count;
    j["powerupsInventoryDict"] = std::move(inventory);
    j["DiamodPoints"] = DiamodPoints;
    j["autoclickcell"] = autoclickcell;
    ordered_json puzzles = ordered_json::object();
    // JSON keys are text, so stage 12 becomes "12"; FromJson turns it back into a number.
    for (const auto& [stage, item] : stagePuzzleData) puzzles[std::to_string(stage)] = PuzzleJson(item);
    j["stagePuzzleData"] = std::move(puzzles);
    for (const IntMember& m : kTrailingInts) j[m.name] = this->*m.member;
    // With no orders the member is left out altogether, and reading such a record leaves the list
    // as it was.
    if (!grantedOrders.empty()) j["grantedOrders"] = grantedOrders;
    return j;
}

std::string CashAsset::ToJsonText() const { return ToJson().dump(); }

// Asks the writer itself which names exist, so a member added to ToJson is known here without a
// second list. Only top-level names count: "Chips" is one, "stageId" is not. The sample record is
// built once, on the first call.
bool CashAsset::IsMemberName(const std::string& name) {
    // A record with every member that is written only when set.
    static const ordered_json kEveryMember = [] {
        CashAsset full;
        full.grantedOrders = {"order"};
        return full.ToJson();
    }();
    return kEveryMember.contains(name);
}

// Fills out on top of what it already holds, so the caller should pass a record with the wanted
// defaults. False means only that the JSON is not an object; bad members do not fail the load.
bool CashAsset::FromJson(const json& j, CashAsset& out) {
    if (!j.is_object()) return false;
    Member(j, "Chips", [&](const json& v) { return ReadInt64(v, out.Chips); });
    for (const IntMember& m : kLeadingInts) Member(j, m.name, [&](const json& v) { return ReadInt(v, out.*m.member); });
    Member(j, "powerupsInventoryDict", [&](const json& v) {
        if (!v.is_object()) return false;
        // The member order of the file is the inventory's order.
        Inventory inventory;
        for (auto it = v.begin(); it != v.end(); ++it) {
            const auto kind = ParseObjectType(it.key());
            int count = 0;
            // An unknown kind or bad count drops just this entry, and the others are kept.
            if (!kind || !ReadInt(it.value(), count)) {
                BadMember("powerupsInventoryDict." + it.key());
                continue;
            }
            inventory.emplace_back(*kind, count);
        }
        // The list read replaces the old inventory as a whole, so kinds missing from the file do
        // not survive from the defaults. An empty object empties it.
        out.powerupsInventoryDict = std::move(inventory);
        return true;
    });
    Member(j, "DiamodPoints", [&](const json& v) { return ReadInt(v, out.DiamodPoints); });
    Member(j, "autoclickcell", [&](const json& v) {
        if (!v.is_boolean()) return false;
        out.autoclickcell = v.get<bool>();
        return true;
    });
    Member(j, "stagePuzzleData", [&](const json& v) {
        if (!v.is_object()) return false;
        std::map<int, PuzzleItem> puzzles;
        for (auto it = v.begin(); it != v.end(); ++it) {
            int stage = 0;
            PuzzleItem item;
            try {
                size_t used = 0;
                stage = std::stoi(it.key(), &used);
                // stoi stops at the first character that is not a digit: "12ab" yields 12 with 2
                // of 4 characters used. The throw sends it to the same handler as text with no
                // number or one too large.
                if (used != it.key().size()) throw std::invalid_argument(it.key());
            } catch (const std::exception&) {
                BadMember("stagePuzzleData." + it.key());
                continue;
            }
            if (!ReadPuzzle(it.value(), item)) {
                BadMember("stagePuzzleData." + it.key());
                continue;
            }
            // Keys such as "5" and "05" both mean stage 5, and the later one wins.
            puzzles[stage] = std::move(item);
        }
        out.stagePuzzleData = std::move(puzzles);
        return true;
    });
    for (const IntMember& m : kTrailingInts) Member(j, m.name, [&](const json& v) { return ReadInt(v, out.*m.member); });
    Member(j, "grantedOrders", [&](const json& v) {
        if (!v.is_array()) return false;
        // Cleared only once the value is known to be an array, so a value of the wrong type leaves
        // the list alone.
        out.grantedOrders.clear();
        for (const json& token : v)
            if (!token.is_string() || !out.AddGrantedOrder(token.get<std::string>())) BadMember("grantedOrders entry");
        return true;
    });
    // Runs last so that it sees the final values, including defaults that no member replaced.
    ClampToPlayableRange(out);
    return true;
}

}  // namespace data
