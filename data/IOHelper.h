#pragma once
// The save file service. A save file is one line of standard Base64 (no line break, no
// trailing newline) of AES-256-ECB cipher text with PKCS#7 padding over the record's compact
// UTF-8 JSON. The 32-byte key is the key text: member "saveKeyText" of the settings resource
// "Settings/app", or the environment variable QUINDLE_SAVE_KEY when set. The key is never
// logged. Writes go to a temporary file that is flushed and renamed over the old one.
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "data/CashAsset.h"

namespace data {

class IOHelper {
public:
    static bool IsFileExists(const std::filesystem::path& file);
    static bool IsDirectoryExists(const std::filesystem::path& folder);
    static void CreateDirectory(const std::filesystem::path& folder);
    static void CreateFile(const std::filesystem::path& file, const std::string& content);
    static void DeleteFile(const std::filesystem::path& file);

    // The key text (32 printable ASCII characters), or nothing (logged once) when neither the
    // environment nor the settings give a valid one.
    static std::optional<std::string> SecretKey();

    // Writes the record as a save file; false (logged) when there is no key or the write failed,
    // in which case the old file is untouched and `failure`, when given, says why in words for
    // the player ("No space left on device"). When the file already holds exactly these bytes
    // (as last written or read here, and untouched since) nothing is written.
    static bool SetData(const std::filesystem::path& file, const CashAsset& record, std::string* failure = nullptr);

    enum class ReadStatus { Ok, Missing, Damaged, NoKey };
    struct ReadResult {
        ReadStatus status = ReadStatus::Missing;
        CashAsset record;   // the record read when Ok
        std::string error;  // why a file is damaged
    };
    // Reads a save file back. Damaged covers every file that exists but cannot be read: empty,
    // bad Base64, wrong key or damaged cipher text, bad padding, malformed or non-object JSON.
    static ReadResult GetData(const std::filesystem::path& file);

    // The member that closes the saved JSON: the SHA-256 (64 lowercase hex digits) of the
    // compact JSON of every other member, in the file's order. It is checked on reading. A save
    // without it, as older versions wrote, is read when it holds none but the record's own
    // members (damage that hides the digest leaves a name the record does not have).
    static constexpr const char* kDigestMember = "PayloadSha256";
    // The record's compact JSON with the digest member added at the end.
    static std::string SerializeObject(const CashAsset& record);
    // The saved text of any payload object: its compact JSON with the digest member at the end.
    static std::string Seal(nlohmann::ordered_json payload);
    // The Base64 text of the cipher text of `text`.
    static std::string RijndaelEncrypt(const std::string& text, const std::string& keyText);
    // The plain text, or nothing when the Base64 (white space ignored), the cipher text or its
    // padding is bad.
    static std::optional<std::string> RijndaelDecrypt(const std::string& base64, const std::string& keyText);
    // Reads the JSON of a save into `out`; false, with `error` set, when it is malformed, not an
    // object, or holds a digest member that does not match the other members.
    static bool DeserializeObject(const std::string& text, CashAsset& out, std::string& error);

    static std::string Base64Encode(const std::string& bytes);
    static std::optional<std::string> Base64Decode(const std::string& text);
};

}  // namespace data
