#pragma once
// A tiny HTTP server on 127.0.0.1 (a free port) for the HTTP client tests: each connection is
// answered with the reply scripted for its path (status, extra headers, body, and a delay
// before answering); unknown paths get 404. Requests are recorded. Made with Https it speaks
// TLS with a certificate for 127.0.0.1 made at start, which CertificateFile() holds for the
// client to trust.
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers;  // extra header lines, each ending in \r\n
        int delayMs = 0;
    };

    enum class Scheme { Http, Https };
    explicit LocalHttpServer(Scheme scheme = Scheme::Http);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Script(const std::string& path, Reply reply);
    std::string Url(const std::string& path) const;
    // The raw request texts received so far.
    std::vector<std::string> Requests();
    // The PEM file of the server's certificate (Https), else empty.
    const std::filesystem::path& CertificateFile() const;

private:
    struct Tls;
    class Connection;
    void Serve();
    void Answer(Connection& client);

    std::unique_ptr<Tls> tls_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_ = false;
    std::mutex mutex_;
    std::map<std::string, Reply> replies_;
    std::vector<std::string> requests_;
    std::thread thread_;
};

}  // namespace services_test
