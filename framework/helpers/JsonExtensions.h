#pragma once
// Typed access to decoded JSON: objects and arrays from text, and getters with defaults
// (a missing or unconvertible integer reads as -1). Numbers convert to integers rounded to the
// nearest with halves to even; texts holding numbers are parsed. Nothing here throws.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace framework {

class JsonExtensions {
public:
    // The decoded value when it is an object (resp. array), else nothing.
    static std::optional<nlohmann::ordered_json> DecodeJson(const std::string& json);
    static std::optional<nlohmann::ordered_json> HashtableFromJson(const std::string& json) { return DecodeJson(json); }
    static std::optional<nlohmann::ordered_json> DecodeArrayJosn(const std::string& json);
    static std::optional<nlohmann::ordered_json> ArrayListFromJson(const std::string& json) { return DecodeArrayJosn(json); }

    // JSON text, indented when indent, with object keys sorted when sortKey (else in order).
    // Bytes that are not UTF-8 are written as replacement characters (U+FFFD).
    static std::string ToJson(const nlohmann::ordered_json& obj, bool indent = false, bool sortKey = false);
    static std::string ToJson(const std::map<std::string, std::string>& obj, bool indent = false, bool sortKey = false);
    static std::string ToJson(const std::vector<nlohmann::ordered_json>& list, bool indent = false, bool sortKey = false);

    // `data` that is not an object counts as absent.
    static bool GetBool(const nlohmann::ordered_json& data, const std::string& key, bool defalut);
    static int32_t GetInt(const nlohmann::ordered_json& data, const std::string& key);
    static int64_t GetLong(const nlohmann::ordered_json& data, const std::string& key);
    static std::optional<std::string> GetString(const nlohmann::ordered_json& data, const std::string& key);
    static std::optional<nlohmann::ordered_json> GetHashtable(const nlohmann::ordered_json& data, const std::string& key);
    static std::optional<nlohmann::ordered_json> GetArrayList(const nlohmann::ordered_json& data, const std::string& key);
    static std::optional<std::vector<int32_t>> GetIntArray(const nlohmann::ordered_json& data, const std::string& key);

    // A value converted to an integer in [min, max], or nothing.
    static std::optional<int64_t> ToInteger(const nlohmann::ordered_json& value, int64_t min, int64_t max);
};

}  // namespace framework
