// The save decoder: an input that starts with '{' is the record's JSON; any other input is a
// save file, deciphered with the shipped key. A record that decodes is written (with its digest)
// and read back, and must come back the same.
#include <cstdint>
#include <cstdlib>
#include <string>

#include <nlohmann/json.hpp>

#include "data/CashAsset.h"
#include "data/IOHelper.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// The shipped key, from the settings file the game reads it from.
const std::string& Key() {
    static const std::string key = [] {
        const auto settings = nlohmann::json::parse(fuzz::ReadSourceFile("resources/Settings/app.json").value_or(""),
                                                    nullptr, false);
        return settings.is_object() ? settings.value("saveKeyText", std::string()) : std::string();
    }();
    return key;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    const std::string input = fuzz::Text(data, size);
    std::string json = input;
    if (input.empty() || input[0] != '{') {
        const auto plain = data::IOHelper::RijndaelDecrypt(input, Key());
        if (!plain) return 0;
        json = *plain;
    }
    data::CashAsset record;
    std::string error;
    if (!data::IOHelper::DeserializeObject(json, record, error)) return 0;
    const std::string written = data::IOHelper::SerializeObject(record);
    const auto cipher = data::IOHelper::RijndaelEncrypt(written, Key());
    const auto back = data::IOHelper::RijndaelDecrypt(cipher, Key());
    data::CashAsset reread;
    if (!back || *back != written || !data::IOHelper::DeserializeObject(*back, reread, error) ||
        reread.ToJsonText() != record.ToJsonText())
        std::abort();  // a record that does not survive its own save (digest included)
    return 0;
}
