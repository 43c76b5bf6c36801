#pragma once
// The game's side of the bridge to the host application. Outward it calls static methods of the
// host class com.quindle.quindlegame.SDKManager (quit, strict mode, photo, clipboard, sharing,
// device queries) and opens the feedback mail. Inward it owns the inbox: the host sends every
// reply as one JSON text {"tag": string, "code": integer, "data": string, "token": string} to
// the operation "AndroidToGame" of the manager object, and the inbox runs the callback
// registered under the tag, inside that call. "token" is optional: the store names the order a
// purchase result belongs to with it. The host delivers replies on the main thread
// (host::HostInbox).
//
// Inbox rules: only an object with a string "tag" is accepted; "code" counts only as a JSON
// integer within 32 bits (anything else is -1); "data" and "token" only as strings (else
// absent); texts beyond 64 KiB or nested deeper than 32 levels are ignored. An exception thrown
// by a handler is caught and logged here.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/managers/SingleObject.h"
#include "host/HostObject.h"
#include "services/WWWResouceMannager.h"

namespace services {

class SDKManager : public framework::SingleObject<SDKManager> {
public:
    using Text = std::optional<std::string>;
    using SdkEvent = std::function<void(int32_t code, const Text& data, const Text& token)>;

    // Inbox.
    void AddEvent(const std::string& tag, SdkEvent callback);
    void RemoveEvent(const std::string& tag);
    void AndroidToGame(const std::string& json);

    // Host calls.
    // Flushes the preference store, then asks the host to quit (quits directly when unbound).
    void QuitGame();
    void SendEmail();
    bool CloseActivity(const std::string& name);
    std::string GetSystemLanguage();
    void Vibrate(float time);
    bool IsInstallApp(const std::string& packageName);
    void TakePhoto(int type, const std::string& fileName, std::function<void()> callback);
    void CopyToClipBoard(const std::string& data);
    void ShareText(const std::string& title, const std::string& text);
    void SharePic(const std::string& picPath, const std::string& title, const std::string& text);
    void SetExceptionHandler(const std::string& infoSavePath);

    // Custom avatar: takes a photo of type 2 into `avaterName` in the data folder and, when it
    // arrives, loads it; callback(true, picture) when a picture came back.
    using PictureCallback = std::function<void(bool ok, std::shared_ptr<const WebSprite> picture)>;
    void LocalCoustomHeadPic(PictureCallback callback, const std::string& avaterName);
    // Loads `avaterName` from the data folder as a picture (nothing for an empty name or a
    // missing file); the picture, or nothing, goes to callback.
    static void LoadHeadPic(std::function<void(std::shared_ptr<const WebSprite>)> callback, const std::string& avaterName);
    // A local path as a file link ("file:///..."); a text already holding "file://" stays.
    static std::string GetFilePathToWWWPath(const std::string& path);

    // The feedback link SendEmail opens (mail address from the settings).
    static std::string FeedbackMailLink(const std::string& address, const std::string& deviceModel,
                                        const std::string& version);

    bool IsBound() const { return sdkManager != nullptr; }

    std::shared_ptr<host::HostObject> sdkManager;
    std::function<void()> _onTakePhoto;
    std::function<void(const std::string&)> notifiRegistCallback;

protected:
    void Awake() override;
    void Start() override;

private:
    void DoReciveTakePhotoMessage(int32_t code, const Text& data);
    void DoReciveNotifiMessage(int32_t code, const Text& data);
    // Calls a host method when bound; a failure is logged and gives nothing.
    host::HostValue CallHost(const std::string& method, const host::HostArgs& args);

    std::map<std::string, SdkEvent> _sdkEvents;
};

}  // namespace services
