#pragma once
// The user's locale as a culture name: LANG "en_US.UTF-8" gives "en-US"; the C locale gives
// the empty name of the invariant culture.
#include <cstdlib>
#include <string>

namespace host {

inline std::string UserCultureName() {
    const char* lang = std::getenv("LANG");
    std::string name = lang ? lang : "";
    if (const auto cut = name.find_first_of(".@"); cut != std::string::npos) name.resize(cut);
    if (name == "C" || name == "POSIX") return {};
    for (char& c : name)
        if (c == '_') c = '-';
    return name;
}

}  // namespace host
