#pragma once
// HTTP requests run for the game on the manager object, their results handed to callbacks on
// the main thread: a picture loader (http, https, or a local file:// address), a file download
// that merges requests for the same address, and form-encoded and multipart posts. Requests
// use the host's HTTP client (web addresses only, certificates checked, time-outs, size caps).
// Only the latest picture request is remembered: a new LoadSprite drops the requesters of every
// earlier one. Callbacks of a manager that is gone are never run.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/RgbaImage.h"
#include "framework/managers/SingleObject.h"
#include "host/HttpClient.h"

namespace services {

// A picture made from a downloaded texture: the whole texture, pivot at the centre, 100 pixels
// per unit.
struct WebSprite {
    std::shared_ptr<const engine::RgbaImage> texture;
    engine::Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
};

class WWWResouceMannager : public framework::SingleObject<WWWResouceMannager> {
public:
    using SpriteCallback = std::function<void(std::shared_ptr<const WebSprite>)>;
    using DownloadCallback = std::function<void(bool ok, const std::string& bytes)>;
    using TextCallback = std::function<void(bool ok, const std::string& text)>;
    using Form = std::vector<host::HttpFormPart>;

    void LoadSprite(const std::string& url, SpriteCallback callBack);
    // The result of a picture request: a picture, a texture to make one of, or nothing.
    void LoadImageCallBack(const std::string& url, std::shared_ptr<const WebSprite> sprite);
    void LoadImageCallBack(const std::string& url, std::shared_ptr<const engine::RgbaImage> texture);
    static void SafeExecuteLoadSpriteCallback(const std::string& url, const std::shared_ptr<const WebSprite>& sprite,
                                              const std::vector<SpriteCallback>& callbacks);
    void RequestWebServer(const std::string& url, DownloadCallback onFinish);
    void PostRequest(const std::string& url, const std::string& data, TextCallback onFinish);
    void RequestServerForm(const std::string& url, const std::optional<Form>& form, TextCallback onFinish);
    void UpLoadFile(const std::string& url, const std::string& data, const std::string& extend, TextCallback onFinish);
    void LoadSpriteQuick(const std::string& url, SpriteCallback callBack) { (void)url; (void)callBack; }
    void SetIcon(const std::string& url, const void* image) { (void)url; (void)image; }
    void RemoveCache(const std::string& url) { (void)url; }

    std::map<std::string, std::vector<SpriteCallback>> m_LoadingList;
    std::map<std::string, std::vector<DownloadCallback>> downloadings;

private:
    void StartPictureRoutine(const std::string& url);
    void FinishDownload(const std::string& url, const host::HttpResponse& response);
    void StartFormPost(const std::string& url, Form form, TextCallback onFinish);
    // Sends through the host's HTTP client; without one the request fails at the next delivery.
    void Send(host::HttpRequest request, std::function<void(WWWResouceMannager&, const host::HttpResponse&)> done);
};

}  // namespace services
