/*
 * Carries calls out to the host class and routes the host's JSON replies back to callbacks held by
 * tag. Awake opens the inbox and binds the host class; Start then registers the photo and
 * notification handlers. Outgoing calls go through CallHost, which turns a missing binding or an
 * exception into an empty value, so callers need no error handling. A photo request spans both
 * directions: TakePhoto stores its callback, and the "takephoto" reply runs it.
 */
#include "services/SDKManager.h"

#include <exception>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Application.h"
#include "engine/Guard.h"
#include "engine/Log.h"
#include "engine/TextUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/TextUtil.h"
#include "host/HostPlatform.h"
#include "host/UserLocale.h"
#include "services/ServiceSettings.h"

namespace services {
namespace {
constexpr size_t kMaxMessageBytes = 64 * 1024;
constexpr size_t kMaxNesting = 32;

// Reads "code" without wrapping: a plain narrowing cast would turn 4294967297 into 1, which the
// handlers here take as success, while this gives -1. A fractional number such as 1.0 is not a
// JSON integer and gives -1 too.
int32_t CodeOf(const nlohmann::json& message) {
    const auto it = message.find("code");
    if (it == message.end() || !it->is_number_integer()) return -1;
    // The parser stores non-negative integers as unsigned, so values above the int64_t range must
    // be compared before any signed conversion.
    if (it->is_number_unsigned()) {
        const auto v = it->get<uint64_t>();
        return v <= static_cast<uint64_t>(INT32_MAX) ? static_cast<int32_t>(v) : -1;
    }
    const auto v = it->get<int64_t>();
    return (v >= INT32_MIN && v <= INT32_MAX) ? static_cast<int32_t>(v) : -1;
}

// A string member, or nothing when it is missing or of another kind.
SDKManager::Text TextOf(const nlohmann::json& message, const char* key) {
    const auto it = message.find(key);
    if (it == message.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Encodes byte by byte, so a UTF-8 character becomes several escapes. A space (0x20) has the
// halves 2 and 0 and is written "%20"; '@' stays, which keeps a mail address readable.
std::string PercentEncode(const std::string& text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    // The unsigned type keeps bytes above 127 positive, as the index into hex requires.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '_' || c == '.' || c == '~' || c == '@';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

}  // namespace

void SDKManager::Awake() {
    // Registered ahead of the binding, so the inbox works even when the host class can't be bound.
    AddMessageHandler("AndroidToGame", [this](const std::string& json) { AndroidToGame(json); });
    try {
        // If this throws, sdkManager stays null and the unbound paths apply. A failure of the call
        // after it is only logged and leaves the binding in place.
        sdkManager = host::HostPlatform::BindClass(host::kBridgeClass);
        sdkManager->Call("SetStrictMode", {});
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("SDKManager: ") + e.what());
    }
}

void SDKManager::Start() {
    AddEvent("takephoto", [this](int32_t code, const Text& data, const Text&) { DoReciveTakePhotoMessage(code, data); });
    AddEvent("notifi", [this](int32_t code, const Text& data, const Text&) { DoReciveNotifiMessage(code, data); });
}

void SDKManager::AddEvent(const std::string& tag, SdkEvent callback) {
    // An empty callback is ignored and leaves an earlier registration standing. Otherwise a tag
    // has one callback, and the latest one wins.
    if (!callback) return;
    _sdkEvents[tag] = std::move(callback);
}

void SDKManager::RemoveEvent(const std::string& tag) { _sdkEvents.erase(tag); }

void SDKManager::AndroidToGame(const std::string& json) {
    if (json.empty()) return;
    // Both limits are tested on the raw text, before the parse builds a document from it.
    if (json.size() > kMaxMessageBytes || engine::JsonNestingDepth(json) > kMaxNesting) {
        engine::Log::Warning("SDKManager: host message ignored (too large or nested too deep)");
        return;
    }
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below rejects.
    const auto message = nlohmann::json::parse(json, nullptr, false);
    if (!message.is_object()) return;
    const auto tagIt = message.find("tag");
    if (tagIt == message.end() || !tagIt->is_string()) return;
    const std::string tag = tagIt->get<std::string>();
    const auto handler = _sdkEvents.find(tag);
    if (handler == _sdkEvents.end()) return;
    const int32_t code = CodeOf(message);
    const Text data = TextOf(message, "data");
    const Text token = TextOf(message, "token");
    const SdkEvent callback = handler->second;  // a handler may replace its own registration
    const std::string what = "Inbox handler of \"" + tag + "\"";
    engine::Guard(what.c_str(), this, [&] { callback(code, data, token); });
}

host::HostValue SDKManager::CallHost(const std::string& method, const host::HostArgs& args) {
    if (!sdkManager) return {};
    try {
        return sdkManager->Call(method, args);
    } catch (const std::exception& e) {
        engine::Log::Warning("SDKManager " + method + ": " + e.what());
        return {};
    }
}

void SDKManager::QuitGame() {
    // Saving comes first because the process may end during the quit call.
    engine::PlayerPrefs::Save();
    if (sdkManager) CallHost("QuitGame", {});
    else engine::Application::Quit();
}

std::string SDKManager::FeedbackMailLink(const std::string& address, const std::string& deviceModel,
                                         const std::string& version) {
    const std::string subject = "Feedback From Tavrilo Google [" + deviceModel + "]  " + version;
    return "mailto:" + PercentEncode(address) + "?subject=" + PercentEncode(subject) + "&body=";
}

void SDKManager::SendEmail() {
    const std::string& address = ServiceSettings::Get().feedbackMail;
    if (address.empty()) {
        engine::Log::Warning("SDKManager: no feedback mail address is configured");
        return;
    }
    engine::Application::OpenURL(
        FeedbackMailLink(address, engine::Application::DeviceModel(), engine::Application::Version()));
}

bool SDKManager::CloseActivity(const std::string& name) {
    // Without a host there is no activity to close, which counts as success.
    if (!sdkManager) return true;
    return host::FlagOf(CallHost("CloseActivity", {name}));
}

std::string SDKManager::GetSystemLanguage() {
    if (!sdkManager) return host::UserCultureName();
    return host::TextOf(CallHost("GetSystemyLanguage", {}));
}

void SDKManager::Vibrate(float time) { CallHost("Vibrator", {time}); }

bool SDKManager::IsInstallApp(const std::string& packageName) {
    return host::FlagOf(CallHost("IsInstallApp", {packageName}));
}

void SDKManager::TakePhoto(int type, const std::string& fileName, std::function<void()> callback) {
    if (!sdkManager) return;
    // Stored before the call, so the callback is in place whenever the reply arrives. There is one
    // slot: a second TakePhoto replaces the callback of the first.
    _onTakePhoto = std::move(callback);
    CallHost("TakePhoto", {static_cast<int32_t>(type), fileName});
}

void SDKManager::CopyToClipBoard(const std::string& data) { CallHost("CopyToClipBoard", {data}); }

void SDKManager::ShareText(const std::string& title, const std::string& text) {
    CallHost("ShareText", {title, text});
}

void SDKManager::SharePic(const std::string& picPath, const std::string& title, const std::string& text) {
    CallHost("SharePic", {picPath, title, text});
}

void SDKManager::SetExceptionHandler(const std::string& infoSavePath) {
    try {
        // Binds its own host class, so it does not depend on sdkManager being bound.
        host::HostPlatform::BindClass(host::kCrashHandlerClass)->Call("init", {infoSavePath});
        engine::Log::Warning("SetExceptionHandler succeed!");
    } catch (const std::exception& e) {
        engine::Log::Warning(e.what());
    }
}

std::string SDKManager::GetFilePathToWWWPath(const std::string& path) {
    if (path.find("file://") != std::string::npos) return path;
    return "file:///" + (path.rfind('/', 0) == 0 ? path.substr(1) : path);
}

void SDKManager::LoadHeadPic(std::function<void(std::shared_ptr<const WebSprite>)> callback,
                             const std::string& avaterName) {
    // The name must be a plain file name inside the data folder. When this test or the file test
    // below fails, callback is not run at all.
    if (avaterName.empty() || avaterName.find('/') != std::string::npos || avaterName == "..") return;
    const auto file = engine::Application::PersistentDataPath() / avaterName;
    std::error_code ec;
    // The error_code form reports a file system failure as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec)) return;
    WWWResouceMannager::Instance()->LoadSprite(GetFilePathToWWWPath(file.string()), std::move(callback));
}

void SDKManager::LocalCoustomHeadPic(PictureCallback callback, const std::string& avaterName) {
    const std::string path = (engine::Application::PersistentDataPath() / avaterName).string();
    // The lambda outlives this call inside _onTakePhoto, so it copies callback and avaterName.
    // LoadHeadPic is static, so no pointer to the manager is held.
    TakePhoto(2, path, [callback, avaterName] {
        LoadHeadPic(
            [callback](std::shared_ptr<const WebSprite> picture) {
                if (picture && callback) callback(true, picture);
            },
            avaterName);
    });
}

void SDKManager::DoReciveTakePhotoMessage(int32_t code, const Text& data) {
    (void)data;
    if (code != 1) return;
    // Runs a copy, because the action may call TakePhoto and so replace _onTakePhoto while it is
    // still executing.
    auto action = _onTakePhoto;
    if (action) action();
}

void SDKManager::DoReciveNotifiMessage(int32_t code, const Text& data) {
    if (code != 1) return;
    // Absent data reaches the callback as an empty text.
    if (notifiRegistCallback) notifiRegistCallback(data.value_or(std::string{}));
}

}  // namespace services
