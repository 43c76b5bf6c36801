#pragma once
// Dates kept in the preference store under fixed keys, as round-trip text. None of these
// operations flushes the store.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/scheduling/DateTime.h"

namespace framework {

// The value's name is its preference key.
enum class TimeHelperType : int32_t { Intall_Self_Time = 0, watchVideoAds = 1, shareDay = 2, shareWeek = 3, Free_Bonus = 4 };

class TimeHelper {
public:
    static inline const std::string FMT = "O";

    static std::string KeyOf(TimeHelperType tppe);
    // Stores the current local time unless the key exists and replace is false.
    static void SaveTime(TimeHelperType tppe, bool replace);
    static void SaveTime(const std::string& timeTag, const DateTime& current);
    // Adds addDay days to the stored date, when there is one.
    static void SaveTime(TimeHelperType tppe, double addDay);
    // The stored text, or nothing when the key does not exist.
    static std::optional<std::string> ReadTime(TimeHelperType tppe);
    // Whole days (cut toward zero) from the stored date to now; 0 when nothing (readable) is
    // stored.
    static int GetDayTime(TimeHelperType tppe);
};

}  // namespace framework
