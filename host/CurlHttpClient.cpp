/*
 * Requests cross from the calling thread to one worker and back: Send queues a job, Work takes it
 * and runs it through Perform, and the answer is posted to the host inbox, where the callback
 * runs. The mutex guards the queue, while the stop flag is atomic because the progress callback
 * reads it in mid-transfer without the lock. Perform uses no client state, so it can also be
 * called directly.
 */
#include "host/CurlHttpClient.h"

#include <curl/curl.h>

#include <memory>

#include "host/HostInbox.h"

namespace host {
namespace {
constexpr long kMaxRedirects = 3;

// What the two curl callbacks share with Perform during one transfer. It can live on Perform's
// stack because curl_easy_perform blocks until the transfer is over.
struct Transfer {
    std::string body;
    size_t maxBytes = 0;
    bool tooLarge = false;
    const std::atomic<bool>* cancel = nullptr;
};

// Tests the cap before appending, so the body never outgrows it: with maxBytes 1000 and 900 bytes
// held, a chunk of 200 is refused but one of 100 still fits. The flag is needed because curl
// reports the short count only as a write error.
size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->body.size() + bytes > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;  // aborts the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// A non-zero result makes curl abort the transfer; this is how the destructor ends a running
// request before its time-out.
int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    return (transfer->cancel && *transfer->cancel) ? 1 : 0;
}

struct CurlDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct MimeDeleter {
    void operator()(curl_mime* mime) const { curl_mime_free(mime); }
};

// http and https only; a request that starts on https never goes down to http on a redirect.
void SetWebOnly(CURL* curl, bool secure) {
#if LIBCURL_VERSION_NUM >= 0x075500
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
#else
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS,
                     static_cast<long>(secure ? CURLPROTO_HTTPS : (CURLPROTO_HTTP | CURLPROTO_HTTPS)));
#endif
}

// The static local runs the global start once even when threads arrive together. Perform calls it
// too, since it can be used without a client.
void InitCurlOnce() {
    static const bool done = [] { return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK; }();
    (void)done;
}
}  // namespace

CurlHttpClient::CurlHttpClient(std::string trustedCertificates) : trustedCertificates_(std::move(trustedCertificates)) {
    InitCurlOnce();
    worker_ = std::thread([this] { Work(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        // The flag is set under the lock so that the worker cannot test it, miss the notification
        // and then sleep on, which would leave the join below waiting.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void CurlHttpClient::Send(HttpRequest request, std::function<void(const HttpResponse&)> done) {
    HostInbox::Ensure();
    if (!IsWebAddress(request.url)) {
        HttpResponse refused;
        refused.error = "only http and https addresses are allowed";
        HostInbox::PostTask([done, refused] { if (done) done(refused); });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

void CurlHttpClient::Work() {
    for (;;) {
        Job job;
        {
            // The lock covers only the wait and the removal of the job, so Send never waits for a
            // transfer.
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        HttpResponse response = Perform(job.request, &stopping_, trustedCertificates_);
        if (stopping_) return;
        HostInbox::PostFromAnyThread([done = std::move(job.done), response = std::move(response)] {
            if (done) done(response);
        });
    }
}

HttpResponse CurlHttpClient::Perform(const HttpRequest& request, const std::atomic<bool>* cancel,
                                     const std::string& trustedCertificates) {
    HttpResponse response;
    if (!IsWebAddress(request.url)) {
        response.error = "only http and https addresses are allowed";
        return response;
    }
    InitCurlOnce();
    std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = request.maxBytes;
    transfer.cancel = cancel;
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    SetWebOnly(c, IsSecureWebAddress(request.url));
    if (!trustedCertificates.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, trustedCertificates.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, request.connectTimeoutSeconds);
    curl_easy_setopt(c, CURLOPT_TIMEOUT, request.timeoutSeconds);
    // Turns down an answer whose announced length is too large before its body is read; OnData
    // catches those that announce none.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // Without this curl does not call OnProgress, and cancel would have no effect.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    std::unique_ptr<curl_mime, MimeDeleter> mime;
    if (request.method == HttpRequest::Method::Post) {
        if (!request.form.empty()) {
            mime.reset(curl_mime_init(c));
            for (const auto& part : request.form) {
                curl_mimepart* field = curl_mime_addpart(mime.get());
                curl_mime_name(field, part.name.c_str());
                curl_mime_data(field, part.value.data(), part.value.size());
                if (part.isFile) curl_mime_filename(field, part.fileName.empty() ? "file" : part.fileName.c_str());
            }
            curl_easy_setopt(c, CURLOPT_MIMEPOST, mime.get());
        } else {
            curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            // curl keeps this pointer without copying, so request.body must stay unchanged until
            // the transfer ends. The explicit size lets the body contain zero bytes.
            curl_easy_setopt(c, CURLOPT_POSTFIELDS, request.body.c_str());
        }
    }
    const CURLcode result = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // The size is tested first, since an abort by OnData would otherwise show curl's general write
    // error. A 404 is a successful transfer for curl and becomes an error only in the status test.
    if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the answer is larger than " + std::to_string(request.maxBytes) + " bytes";
    } else if (result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
    } else if (response.status >= 400) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.ok = true;
    }
    response.body = response.ok ? std::move(transfer.body) : std::string{};
    return response;
}

}  // namespace host
