/*
 * Saves dates as preference text and reads them back to shift them or count days. Both the shift
 * and the count go through StoredDate, so a missing, empty or unreadable entry means "no date" for
 * each of them. The enum overloads of SaveTime end in the string overload, which does the writing.
 */
#include "framework/scheduling/TimeHelper.h"

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

namespace framework {
namespace {
std::optional<DateTime> StoredDate(TimeHelperType tppe) {
    const auto text = TimeHelper::ReadTime(tppe);
    if (!text || text->empty()) return std::nullopt;
    auto date = DateTime::ParseRoundTrip(*text);
    // Only text that fails to parse is logged; a missing or empty entry is a normal state.
    if (!date) engine::Log::Warning("TimeHelper: stored date " + TimeHelper::KeyOf(tppe) + " is not readable: " + *text);
    return date;
}
}  // namespace

std::string TimeHelper::KeyOf(TimeHelperType tppe) {
    switch (tppe) {
        case TimeHelperType::Intall_Self_Time: return "Intall_Self_Time";
        case TimeHelperType::watchVideoAds: return "watchVideoAds";
        case TimeHelperType::shareDay: return "shareDay";
        case TimeHelperType::shareWeek: return "shareWeek";
        case TimeHelperType::Free_Bonus: return "Free_Bonus";
    }
    // Reached for a number outside the enumerators: 7 gives the key "7".
    return std::to_string(static_cast<int>(tppe));
}

void TimeHelper::SaveTime(TimeHelperType tppe, bool replace) {
    const std::string key = KeyOf(tppe);
    // The key's existence decides, not its content, so with replace false even unreadable text is
    // kept.
    if (engine::PlayerPrefs::HasKey(key) && !replace) return;
    SaveTime(key, DateTime::Now());
}

void TimeHelper::SaveTime(const std::string& timeTag, const DateTime& current) {
    engine::PlayerPrefs::SetString(timeTag, current.ToRoundTrip());
}

// Pass a real double: an int converts equally well to bool, which makes the call ambiguous.
void TimeHelper::SaveTime(TimeHelperType tppe, double addDay) {
    if (const auto date = StoredDate(tppe)) SaveTime(KeyOf(tppe), date->AddDays(addDay));
}

std::optional<std::string> TimeHelper::ReadTime(TimeHelperType tppe) {
    const std::string key = KeyOf(tppe);
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

int TimeHelper::GetDayTime(TimeHelperType tppe) {
    const auto date = StoredDate(tppe);
    if (!date) return 0;
    // A date stored 47 hours ago gives 1, and one 36 hours ahead gives -1.
    return static_cast<int>(DateTime::Now().DaysSince(*date));
}

}  // namespace framework
