/*
 * Fetches pictures, files and form replies for callers and hands each result to their callbacks.
 * Requests pass through Send, which drops a reply if the manager is gone by then; local pictures
 * skip HTTP and are read in a posted task. Pictures and downloads wait in maps keyed by address,
 * and an entry is taken out before its callbacks run. Posts are not grouped: each call sends its
 * own request.
 */
#include "services/WWWResouceMannager.h"

#include <exception>

#include "engine/FileUtil.h"
#include "engine/Log.h"
#include "framework/managers/Util.h"
#include "host/HostInbox.h"
#include "host/HostPlatform.h"
#include "host/PictureDecoder.h"

namespace services {
namespace {
constexpr const char* kFileScheme = "file://";
constexpr size_t kMaxDownloadBytes = 16 * 1024 * 1024;

bool IsFileAddress(const std::string& url) { return url.rfind(kFileScheme, 0) == 0; }

// The local path of a file:// address ("file:///a/b" and "file://localhost/a/b" are /a/b).
std::string LocalPathOf(const std::string& url) {
    std::string rest = url.substr(std::string(kFileScheme).size());
    // Only the host name is removed; the slash after it stays as the root of the path.
    if (rest.rfind("localhost/", 0) == 0) rest = rest.substr(std::string("localhost").size());
    return rest;
}

std::shared_ptr<const engine::RgbaImage> DecodeTexture(const std::string& bytes) {
    auto picture = host::PictureDecoder::Decode(bytes);
    // Bytes that are not a readable picture give null, which travels on to the requesters as a
    // missing picture.
    if (!picture) return nullptr;
    return std::make_shared<const engine::RgbaImage>(std::move(*picture));
}
}  // namespace

// Wraps done so that it runs only while the manager still exists, and passes it the live manager.
// Callers' lambdas therefore take the manager as a parameter instead of capturing a pointer to it.
void WWWResouceMannager::Send(host::HttpRequest request,
                              std::function<void(WWWResouceMannager&, const host::HttpResponse&)> done) {
    auto self = engine::MakeRef(this);
    auto deliver = [self, done = std::move(done)](const host::HttpResponse& response) {
        if (WWWResouceMannager* live = self.Get()) done(*live, response);
    };
    const auto http = host::HostPlatform::Http();
    if (!http) {
        // The failure is posted rather than delivered here, so done does not run inside the
        // caller's own call, just as with a real request.
        host::HostInbox::PostTask([deliver] { deliver(host::HttpResponse{false, 0, {}, "no HTTP client"}); });
        return;
    }
    http->Send(std::move(request), std::move(deliver));
}

void WWWResouceMannager::LoadSprite(const std::string& url, SpriteCallback callBack) {
    // Only the latest picture request is kept. When a superseded address finishes it finds no
    // entry, and its callback is not run.
    m_LoadingList.clear();
    // The entry must exist before the routine starts, because the result is matched to it by
    // address.
    m_LoadingList[url] = {std::move(callBack)};
    StartPictureRoutine(url);
}

void WWWResouceMannager::StartPictureRoutine(const std::string& url) {
    if (IsFileAddress(url)) {
        // A local file is read at the next delivery, like a download that finishes at once.
        host::HostInbox::PostTask(
            [self = engine::MakeRef(this), url] {
                WWWResouceMannager* live = self.Get();
                if (!live) return;
                const auto bytes = engine::FileUtil::ReadAll(LocalPathOf(url));
                // A missing, unreadable or oversized file becomes a null picture, so the requester
                // still gets an answer.
                live->LoadImageCallBack(url, bytes && bytes->size() <= host::PictureDecoder::kMaxBytes
                                                 ? DecodeTexture(*bytes)
                                                 : std::shared_ptr<const engine::RgbaImage>{});
            },
            Life());
        return;
    }
    host::HttpRequest request;
    request.url = url;
    request.maxBytes = host::PictureDecoder::kMaxBytes;
    Send(std::move(request), [url](WWWResouceMannager& self, const host::HttpResponse& response) {
        // A failed request takes the same route as an undecodable picture: a null texture, and
        // later a null sprite.
        self.LoadImageCallBack(url, response.ok ? DecodeTexture(response.body) : nullptr);
    });
}

void WWWResouceMannager::LoadImageCallBack(const std::string& url, std::shared_ptr<const engine::RgbaImage> texture) {
    // Stays null without a texture. The typed variable also selects the other overload, which
    // looks up the requesters.
    std::shared_ptr<const WebSprite> sprite;
    if (texture) {
        auto made = std::make_shared<WebSprite>();
        made->texture = std::move(texture);
        sprite = std::move(made);
    }
    LoadImageCallBack(url, sprite);
}

void WWWResouceMannager::LoadImageCallBack(const std::string& url, std::shared_ptr<const WebSprite> sprite) {
    const auto it = m_LoadingList.find(url);
    if (it == m_LoadingList.end()) return;
    // The callbacks are moved out and the entry erased before any of them runs. One of them may
    // call LoadSprite, which clears this map and would otherwise destroy the list being walked.
    const std::vector<SpriteCallback> requesters = std::move(it->second);
    m_LoadingList.erase(it);
    SafeExecuteLoadSpriteCallback(url, sprite, requesters);
}

void WWWResouceMannager::SafeExecuteLoadSpriteCallback(const std::string& url,
                                                       const std::shared_ptr<const WebSprite>& sprite,
                                                       const std::vector<SpriteCallback>& callbacks) {
    (void)url;
    for (const auto& callback : callbacks) {
        if (!callback) continue;
        try {
            callback(sprite);
        } catch (...) {
            // A requester's failure does not stop the others.
        }
    }
}

void WWWResouceMannager::RequestWebServer(const std::string& url, DownloadCallback onFinish) {
    // Joins a download already under way: a second request for the same address adds its callback
    // and sends nothing, and one reply then serves both.
    if (auto it = downloadings.find(url); it != downloadings.end()) {
        it->second.push_back(std::move(onFinish));
        return;
    }
    // Registered before Send, because FinishDownload ignores an address that has no entry.
    downloadings[url] = {std::move(onFinish)};
    framework::Util::LogWarning("start DownloadFile ---> " + url);
    host::HttpRequest request;
    request.url = url;
    request.maxBytes = kMaxDownloadBytes;
    Send(std::move(request), [url](WWWResouceMannager& self, const host::HttpResponse& response) {
        self.FinishDownload(url, response);
    });
}

void WWWResouceMannager::FinishDownload(const std::string& url, const host::HttpResponse& response) {
    const auto it = downloadings.find(url);
    if (it == downloadings.end()) return;
    // Emptying the entry first lets a requester ask for the same address again from its callback:
    // that starts a new download instead of joining the finished one.
    const std::vector<DownloadCallback> requesters = std::move(it->second);
    downloadings.erase(it);
    for (const auto& requester : requesters) {
        if (!requester) continue;
        try {
            // A failure is reported as false with an empty text; the error text is not passed on
            // here.
            requester(response.ok, response.ok ? response.body : std::string{});
        } catch (const std::exception& e) {
            framework::Util::LogException("Execute LoadSprite Error url:" + url + " ----->>>: " + e.what());
        } catch (...) {
            framework::Util::LogException("Execute LoadSprite Error url:" + url + " ----->>>: unknown error");
        }
    }
}

void WWWResouceMannager::PostRequest(const std::string& url, const std::string& data, TextCallback onFinish) {
    framework::Util::LogWarning("PostRequestServer ---> url:" + url + "    data:" + data);
    host::HttpRequest request;
    request.method = host::HttpRequest::Method::Post;
    request.url = url;
    request.body = data;
    Send(std::move(request), [onFinish](WWWResouceMannager&, const host::HttpResponse& response) {
        if (response.ok) framework::Util::LogWarning("PostRequestServer <--- " + response.body);
        // Unlike a download, a failed post hands over the error text as its second argument, so
        // the flag has to be read before the text.
        if (onFinish) onFinish(response.ok, response.ok ? response.body : response.error);
    });
}

void WWWResouceMannager::RequestServerForm(const std::string& url, const std::optional<Form>& form,
                                           TextCallback onFinish) {
    if (!form) {
        // Without a form nothing is sent, and the callback runs before this method returns. A form
        // that is present but empty is still posted.
        if (onFinish) onFinish(false, {});
        return;
    }
    StartFormPost(url, *form, std::move(onFinish));
}

void WWWResouceMannager::UpLoadFile(const std::string& url, const std::string& data, const std::string& extend,
                                    TextCallback onFinish) {
    // Empty data is refused in the same immediate way.
    if (data.empty()) {
        if (onFinish) onFinish(false, {});
        return;
    }
    // The data travels in the form field "file", and extend goes beside it in a field of its own
    // name.
    StartFormPost(url, {{"file", data, true, "file"}, {"extend", extend, false, {}}}, std::move(onFinish));
}

void WWWResouceMannager::StartFormPost(const std::string& url, Form form, TextCallback onFinish) {
    framework::Util::LogWarning("RequstServerHaveForm ---> " + url);
    host::HttpRequest request;
    request.method = host::HttpRequest::Method::Post;
    request.url = url;
    // The form was taken by value, so its contents, possibly a whole file, move into the request
    // without another copy.
    request.form = std::move(form);
    Send(std::move(request), [onFinish](WWWResouceMannager&, const host::HttpResponse& response) {
        if (response.ok) framework::Util::LogWarning("RequstServerHaveForm <--- " + response.body);
        if (onFinish) onFinish(response.ok, response.ok ? response.body : response.error);
    });
}

}  // namespace services
