// The JSON helpers: the input is decoded as an object and as an array, every member is read
// through each typed getter, and the value is written back in every form.
#include <cstdint>
#include <limits>
#include <map>
#include <string>

#include "framework/helpers/JsonExtensions.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
constexpr size_t kWriterBytes = 1024;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLog();
    using framework::JsonExtensions;
    const std::string text = fuzz::Text(data, size);
    if (const auto object = JsonExtensions::DecodeJson(text)) {
        for (const auto& [key, value] : object->items()) {
            JsonExtensions::GetBool(*object, key, false);
            JsonExtensions::GetInt(*object, key);
            JsonExtensions::GetLong(*object, key);
            JsonExtensions::GetString(*object, key);
            JsonExtensions::GetHashtable(*object, key);
            JsonExtensions::GetArrayList(*object, key);
            JsonExtensions::GetIntArray(*object, key);
            JsonExtensions::ToInteger(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        }
        JsonExtensions::ToJson(*object, true, true);
        JsonExtensions::ToJson(*object, false, false);
    }
    // The writers take any bytes a caller puts in a value. Their escaping works byte by byte, so
    // a short piece of the input finds what the whole would; writing all of a large input three
    // times cost several times its parse.
    const std::string piece = text.substr(0, kWriterBytes);
    JsonExtensions::ToJson(nlohmann::ordered_json{{"text", piece}}, true, true);
    JsonExtensions::ToJson(std::map<std::string, std::string>{{piece, piece}});
    if (const auto array = JsonExtensions::DecodeArrayJosn(text)) {
        for (const auto& value : *array) JsonExtensions::ToInteger(value, 0, 100);
        JsonExtensions::ToJson(*array, false, true);
    }
    return 0;
}
