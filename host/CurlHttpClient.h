#pragma once
// The HTTP client of the desktop, on libcurl: one worker thread runs the requests one after
// another; answers go back to the main thread through the host inbox. http and https only (also
// across redirects, at most three; from https only to https), peer and host certificates
// verified against the system's authorities, connect and total
// time-outs, and the answer's size capped. Requests still queued or running when the client
// goes are abandoned and their callers are not called.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "host/HttpClient.h"

namespace host {

class CurlHttpClient final : public HttpClient {
public:
    // `trustedCertificates`: a PEM file of the authorities to trust instead of the system's
    // (tests against a local server); empty: the system's.
    explicit CurlHttpClient(std::string trustedCertificates = {});
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    void Send(HttpRequest request, std::function<void(const HttpResponse&)> done) override;

    // Runs one request on the calling thread (the worker uses it).
    static HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>* cancel = nullptr,
                                const std::string& trustedCertificates = {});

private:
    struct Job {
        HttpRequest request;
        std::function<void(const HttpResponse&)> done;
    };
    void Work();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    const std::string trustedCertificates_;
    std::atomic<bool> stopping_ = false;
    std::thread worker_;
};

}  // namespace host
