#pragma once
// HTTP requests for the game: GET, GET of a picture, POST of a form-encoded text and POST of a
// multipart form. Only http and https addresses are accepted, and a request made over https
// follows redirects only to https addresses; certificates are checked; every
// request has a time-out and a cap on the size of the answer. The answer reaches `done` on the
// main thread, at the host inbox's delivery point, never inside Send.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace host {

struct HttpFormPart {
    std::string name;
    std::string value;     // text, or the bytes of a file part
    bool isFile = false;   // sent as a file part named `fileName`
    std::string fileName;
};

struct HttpRequest {
    enum class Method { Get, Post };
    static constexpr size_t kDefaultMaxBytes = 4 * 1024 * 1024;

    Method method = Method::Get;
    std::string url;
    std::string body;                   // POST: a form-encoded text (when `form` is empty)
    std::vector<HttpFormPart> form;     // POST: a multipart form
    long timeoutSeconds = 20;           // the whole request
    long connectTimeoutSeconds = 10;
    size_t maxBytes = kDefaultMaxBytes; // a longer answer fails
};

struct HttpResponse {
    bool ok = false;     // transferred and a status below 400
    long status = 0;     // 0 when no answer came
    std::string body;
    std::string error;   // empty when ok
};

class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) = 0;

    // Whether the address is an http or https one (scheme letters in any case).
    static bool IsWebAddress(const std::string& url);
    // Whether it is an https one.
    static bool IsSecureWebAddress(const std::string& url);
};

}  // namespace host
