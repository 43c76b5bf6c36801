/*
 * Saves the player record as an enciphered text file and reads it back. Saving turns the record
 * into JSON, adds a digest, enciphers the text, encodes it as Base64 and replaces the file;
 * reading goes the same way backwards and names the step that failed. Both directions share the
 * key lookup and the memory of written files, which lets a save with unchanged bytes be skipped.
 * Expected failures come back as false, an empty optional or a status, so callers must check the
 * result.
 */
#include "data/IOHelper.h"

#include <openssl/evp.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/WrittenFiles.h"

namespace data {

namespace fs = std::filesystem;

namespace {
constexpr size_t kKeyLength = 32;

// The length is counted in bytes and must equal the key size of AES-256, because the text is used
// as the key without any derivation. A byte of 0x80 or more is refused whether char is signed
// (negative, so below 0x20) or unsigned (above 0x7e).
bool IsValidKeyText(const std::string& key) {
    if (key.size() != kKeyLength) return false;
    for (char c : key)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

std::optional<std::string> KeyFromSettings() {
    const auto settings = engine::Resources::LoadText("Settings/app");
    if (!settings) return std::nullopt;
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // below also refuses.
    const auto json = nlohmann::json::parse(settings->Text(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    const auto it = json.find("saveKeyText");
    if (it == json.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// One routine for both directions; only the encrypt flag differs. The length check matters because
// OpenSSL reads 32 bytes from the key pointer without knowing how long the text is.
std::optional<std::string> RunCipher(const std::string& input, const std::string& keyText, bool encrypt) {
    CipherContext ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx || keyText.size() != kKeyLength) return std::nullopt;
    const auto* key = reinterpret_cast<const unsigned char*>(keyText.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_ecb(), nullptr, key, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes, so the output can outgrow the input: 32 bytes of text become 48
    // bytes of cipher text, within the 64 reserved here.
    std::vector<unsigned char> out(input.size() + 32);
    int written = 0, tail = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When enciphering, this writes the padded last block; when deciphering, it checks the padding
    // and strips it. Bad padding therefore fails here and not in the update, and `tail` counts the
    // bytes added after `written`.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + written, &tail) != 1) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(out.data()), static_cast<size_t>(written + tail));
}

// The SHA-256 of `text` as 64 lowercase hex digits.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_sha256(), nullptr) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string hex;
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so that the byte 0x4f becomes "4f".
        hex.push_back(kHex[digest[i] >> 4]);
        hex.push_back(kHex[digest[i] & 0xf]);
    }
    return hex;
}

// The digest of a save's members: the compact JSON of the object without the digest member.
// The game writes that same compact form, so the file's own bytes give the same digest.
std::string PayloadDigest(const nlohmann::ordered_json& payload) { return Sha256Hex(payload.dump()); }

// Whether every member of `json` is one the record writes.
bool HasOnlyRecordMembers(const nlohmann::ordered_json& json) {
    for (auto it = json.begin(); it != json.end(); ++it)
        if (!CashAsset::IsMemberName(it.key())) return false;
    return true;
}
}  // namespace

bool IOHelper::IsFileExists(const fs::path& file) {
    std::error_code ec;
    // The overload with an error code does not throw on a file system error; the answer is then
    // false.
    return fs::is_regular_file(file, ec);
}

bool IOHelper::IsDirectoryExists(const fs::path& folder) {
    std::error_code ec;
    return fs::is_directory(folder, ec);
}

void IOHelper::CreateDirectory(const fs::path& folder) {
    // The new folder's entry is flushed to disk, so that a save in it survives a crash.
    if (!engine::FileUtil::CreateFolders(folder))
        engine::Log::Error("Could not create " + folder.string() + ": " + std::strerror(errno));
}

void IOHelper::CreateFile(const fs::path& file, const std::string& content) {
    if (!engine::FileUtil::WriteAtomically(file, content)) engine::Log::Error("Could not create " + file.string());
}

void IOHelper::DeleteFile(const fs::path& file) {
    std::error_code ec;
    fs::remove(file, ec);
    // The remembered contents must go with the file, since SetData decides by them whether a write
    // can be skipped.
    engine::WrittenFiles::Forget(file);
}

std::optional<std::string> IOHelper::SecretKey() {
    // Reported once per run (per engine), however often the record asks.
    struct KeyReport {
        bool reported = false;
    };
    bool& reported = engine::Engine::Local<KeyReport>().reported;
    std::optional<std::string> key;
    const char* source = "the settings member saveKeyText";
    // An empty variable counts as not set. One that is set but malformed is reported and does not
    // fall back to the settings, so a mistyped key is not silently replaced by another.
    if (const char* env = std::getenv("QUINDLE_SAVE_KEY"); env && *env) {
        key = env;
        source = "QUINDLE_SAVE_KEY";
    } else {
        key = KeyFromSettings();
    }
    if (key && IsValidKeyText(*key)) return key;
    if (!reported) {
        reported = true;
        engine::Log::Error(std::string("No usable save key: ") + source +
                           " must be 32 printable ASCII characters; the record is kept in memory only");
    }
    return std::nullopt;
}

std::string IOHelper::Base64Encode(const std::string& bytes) {
    // Four characters for each started group of three bytes, plus one for the terminating zero
    // EVP_EncodeBlock writes: 10 bytes need 4 * 4 + 1 = 17. The resize below drops the terminator
    // again.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> IOHelper::Base64Decode(const std::string& text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n' && c != '\f' && c != '\v') compact.push_back(c);
    // The loop below reads back from the end, which needs text that is not empty.
    if (compact.empty() || compact.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    while (padding < 2 && compact[compact.size() - 1 - padding] == '=') ++padding;
    // '=' only as padding at the very end.
    if (compact.find('=') < compact.size() - padding) return std::nullopt;
    std::string out(compact.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(compact.data()), static_cast<int>(compact.size()));
    if (n < 0) return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes, so they are cut off here: "QQ==" decodes to 3
    // bytes, less 2 for the padding, which leaves the single byte "A".
    out.resize(static_cast<size_t>(n) - padding);
    return out;
}

std::string IOHelper::RijndaelEncrypt(const std::string& text, const std::string& keyText) {
    const auto cipher = RunCipher(text, keyText, true);
    // An empty result can only mean failure, because padding makes even an empty text one block of
    // 16 bytes. SetData relies on this.
    return cipher ? Base64Encode(*cipher) : std::string();
}

std::optional<std::string> IOHelper::RijndaelDecrypt(const std::string& base64, const std::string& keyText) {
    const auto cipher = Base64Decode(base64);
    // Padded cipher text consists of whole 16-byte blocks and has at least one.
    if (!cipher || cipher->empty() || cipher->size() % 16 != 0) return std::nullopt;
    return RunCipher(*cipher, keyText, false);
}

std::string IOHelper::SerializeObject(const CashAsset& record) { return Seal(record.ToJson()); }

std::string IOHelper::Seal(nlohmann::ordered_json payload) {
    // Since C++17 the right side of an assignment is evaluated first, so the digest is taken
    // before its own member is added to the payload.
    payload[kDigestMember] = PayloadDigest(payload);
    return payload.dump();
}

bool IOHelper::DeserializeObject(const std::string& text, CashAsset& out, std::string& error) {
    auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "malformed JSON";
        return false;
    }
    // Blocks of the cipher text swapped, dropped or repeated can still give JSON that parses;
    // the digest tells such a save from the one written.
    if (const auto it = json.find(kDigestMember); it != json.end()) {
        // A digest that is not a string becomes empty text and is refused like a wrong one.
        const std::string stored = it->is_string() ? it->get<std::string>() : std::string();
        // Removed before hashing, because the digest was taken without it. The ordered JSON type
        // keeps the file's member order, on which the digest depends.
        json.erase(it);
        if (stored.empty() || stored != PayloadDigest(json)) {
            error = "the contents do not match their digest";
            return false;
        }
    } else if (json.is_object() && !HasOnlyRecordMembers(json)) {
        // Damage that hides the digest leaves a piece of its name or value under a name the
        // record does not have; an older save without the digest holds none but its own.
        error = "no digest, and members the record does not have";
        return false;
    }
    if (!CashAsset::FromJson(json, out)) {
        error = "the JSON is not an object";
        return false;
    }
    return true;
}

bool IOHelper::SetData(const fs::path& file, const CashAsset& record, std::string* failure) {
    const auto fail = [failure](const char* reason) {
        if (failure) *failure = reason;
        return false;
    };
    const auto key = SecretKey();
    if (!key) return fail("the game has no usable save key");
    const std::string text = RijndaelEncrypt(SerializeObject(record), *key);
    if (text.empty()) {
        engine::Log::Error("Could not encipher the record for " + file.string());
        return fail("the record could not be enciphered");
    }
    // The cipher is deterministic, so an unchanged record gives the bytes the file already holds.
    if (engine::WrittenFiles::Unchanged(file, text)) return true;
    if (!engine::FileUtil::WriteAtomically(file, text, failure)) return false;
    // Only after a successful write, or a later save of the same record would be skipped although
    // the file does not hold it.
    engine::WrittenFiles::Remember(file, text);
    return true;
}

IOHelper::ReadResult IOHelper::GetData(const fs::path& file) {
    ReadResult result;
    // The status starts as Missing, so an absent file needs no more than this return.
    if (!IsFileExists(file)) return result;
    const auto key = SecretKey();
    if (!key) {
        result.status = ReadStatus::NoKey;
        return result;
    }
    // Damaged is assumed from here on; the branches below only add the reason, and the last one
    // alone turns it into Ok.
    result.status = ReadStatus::Damaged;
    const auto content = engine::FileUtil::ReadAll(file);
    if (!content) {
        result.error = "unreadable file";
    } else if (content->empty()) {
        result.error = "empty file";
    } else if (!Base64Decode(*content)) {
        result.error = "bad Base64";
    } else if (const auto plain = RijndaelDecrypt(*content, *key); !plain) {
        result.error = "wrong key, damaged cipher text or bad padding";
    } else if (CashAsset record; DeserializeObject(*plain, record, result.error)) {
        result.status = ReadStatus::Ok;
        result.record = std::move(record);
        // The file's own text is remembered, so saving the record unchanged right after loading
        // need not write.
        engine::WrittenFiles::Remember(file, *content);
    }
    return result;
}

}  // namespace data
