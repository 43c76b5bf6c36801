/*
 * Serves scripted HTTP replies from one background thread, so a client under test talks to a real
 * socket. The constructor opens the listener and starts the thread, which takes one connection at
 * a time, reads a whole request, records it and writes the reply stored for its path. The scripted
 * replies and recorded requests are shared with the test's thread under one mutex; the port and
 * TLS state are set before the thread starts and need no lock. The destructor raises the stop
 * flag, joins the thread and only then closes the listener.
 */
#include "tests/services/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <stdexcept>

namespace services_test {

// The server's TLS side: a key and a self-signed certificate for 127.0.0.1, made at start.
struct LocalHttpServer::Tls {
    // Everything that goes into the certificate is set before X509_sign, because the signature
    // covers it. The signed certificate is then loaded into the context and written out as PEM.
    // Each failed check throws, so a server is not started half set up.
    Tls() {
        key = EVP_EC_gen("P-256");
        cert = X509_new();
        ctx = SSL_CTX_new(TLS_server_method());
        if (!key || !cert || !ctx) throw std::runtime_error("TLS set-up failed");
        // The field counts from zero, so 2 means version 3, the version that allows the extensions
        // added below.
        X509_set_version(cert, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert), 1);
        // Valid from an hour ago until two days ahead, so a slightly different clock does not
        // reject it.
        X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
        X509_gmtime_adj(X509_getm_notAfter(cert), 3600L * 24 * 2);
        X509_set_pubkey(cert, key);
        X509_NAME* name = X509_get_subject_name(cert);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert, name);
        // Clients that check an IP address compare it with the IP entries of this extension, so
        // the common name alone would not do.
        AddExtension(NID_subject_alt_name, "IP:127.0.0.1");
        // Marks the certificate as an authority, so a client can load this same file as its trust
        // root.
        AddExtension(NID_basic_constraints, "critical,CA:TRUE");
        if (!X509_sign(cert, key, EVP_sha256())) throw std::runtime_error("certificate signing failed");
        if (SSL_CTX_use_certificate(ctx, cert) != 1 || SSL_CTX_use_PrivateKey(ctx, key) != 1)
            throw std::runtime_error("TLS certificate refused");
        std::random_device rd;
        // The random number keeps servers running at the same time from overwriting each other's
        // file.
        file = std::filesystem::temp_directory_path() / ("quindle-test-cert-" + std::to_string(rd()) + ".pem");
        FILE* out = std::fopen(file.c_str(), "w");
        if (!out || !PEM_write_X509(out, cert)) throw std::runtime_error("certificate file not written");
        std::fclose(out);
    }
    // Removal uses the error_code form, so a file that is already gone does not throw from a
    // destructor. The context holds its own references to certificate and key, so ours are
    // released separately.
    ~Tls() {
        std::error_code ec;
        std::filesystem::remove(file, ec);
        SSL_CTX_free(ctx);
        X509_free(cert);
        EVP_PKEY_free(key);
    }
    // The certificate is passed as both issuer and subject, since it signs itself. X509_add_ext
    // stores a copy, so the extension made here is freed afterwards.
    void AddExtension(int nid, const char* value) {
        X509V3_CTX v3;
        X509V3_set_ctx_nodb(&v3);
        X509V3_set_ctx(&v3, cert, cert, nullptr, nullptr, 0);
        X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &v3, nid, value);
        if (!ext) throw std::runtime_error("certificate extension refused");
        X509_add_ext(cert, ext, -1);
        X509_EXTENSION_free(ext);
    }
    EVP_PKEY* key = nullptr;
    X509* cert = nullptr;
    SSL_CTX* ctx = nullptr;
    std::filesystem::path file;
};

// One accepted connection, plain or over TLS; reads wait at most a second.
class LocalHttpServer::Connection {
public:
    // Takes over the socket and closes it at the end. The receive timeout is set before the
    // handshake, so a client that connects and stays silent cannot block SSL_accept for good.
    Connection(int fd, SSL_CTX* tls) : fd_(fd) {
        timeval wait{1, 0};
        setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        if (!tls) return;
        ssl_ = SSL_new(tls);
        SSL_set_fd(ssl_, fd_);
        if (SSL_accept(ssl_) != 1) {
            SSL_free(ssl_);
            ssl_ = nullptr;
            // With ssl_ back at null, Read and Write would treat the socket as plain; this flag is
            // what tells the caller not to use the connection.
            broken_ = true;
        }
    }
    ~Connection() {
        if (ssl_) {
            SSL_shutdown(ssl_);
            SSL_free(ssl_);
        }
        close(fd_);
    }
    bool Broken() const { return broken_; }
    // A TLS read reports both a closed connection and an error as -1, whereas a plain read gives 0
    // at the end. Callers therefore test for zero or less.
    ssize_t Read(char* buffer, size_t size) {
        if (!ssl_) return read(fd_, buffer, size);
        const int n = SSL_read(ssl_, buffer, static_cast<int>(size));
        return n > 0 ? n : -1;
    }
    ssize_t Write(const char* data, size_t size) {
        if (!ssl_) return write(fd_, data, size);
        const int n = SSL_write(ssl_, data, static_cast<int>(size));
        return n > 0 ? n : -1;
    }

private:
    int fd_;
    SSL* ssl_ = nullptr;
    bool broken_ = false;
};

// Port 0 lets the system pick a free port, and getsockname then reads back which one. The thread
// starts last, when the socket is already listening, so a client may connect as soon as the
// constructor returns.
LocalHttpServer::LocalHttpServer(Scheme scheme) {
    if (scheme == Scheme::Https) tls_ = std::make_unique<Tls>();
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    if (thread_.joinable()) thread_.join();
    close(listener_);
}

// Scripting a path again replaces its reply, also while the server is running.
void LocalHttpServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return std::string(tls_ ? "https" : "http") + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

// Returns a reference, so the plain HTTP case needs a static empty path to refer to.
const std::filesystem::path& LocalHttpServer::CertificateFile() const {
    static const std::filesystem::path none;
    return tls_ ? tls_->file : none;
}

// The 50 ms poll limit is how often the stop flag is looked at while no client comes. Connections
// are answered in turn, so a delayed reply also holds up the next client.
void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd wait{listener_, POLLIN, 0};
        if (poll(&wait, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Connection connection(client, tls_ ? tls_->ctx : nullptr);
        if (!connection.Broken()) Answer(connection);
    }
}

// A connection carries one request. If the client closes or times out before the request is
// complete, nothing is recorded or answered.
void LocalHttpServer::Answer(Connection& client) {
    std::string request;
    char buffer[4096];
    // Reads the head, then as much body as Content-Length announces.
    for (;;) {
        const ssize_t n = client.Read(buffer, sizeof buffer);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
        const auto headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos) continue;
        size_t bodyLength = 0;
        // The match must lie before the end of the head, so the same words in a body do not count.
        // The name with its colon and space is 16 characters long, and stoul stops at the line
        // end.
        if (const auto at = request.find("Content-Length: "); at != std::string::npos && at < headEnd)
            bodyLength = std::stoul(request.substr(at + 16));
        // The 4 is the blank-line marker: with headEnd at 60 and a body of 5, the request is
        // complete at 69 bytes.
        if (request.size() >= headEnd + 4 + bodyLength) break;
    }
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, giving the 6 characters "/a?x=1". The
    // query is thus part of the key a reply is scripted under.
    const std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    Reply reply{404, "not found", "", 0};
    {
        // The lock covers the recording and the copy of the reply, not the delay below, so the
        // test can call Script and Requests while a reply is being held back. Unknown paths are
        // recorded too.
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (const auto it = replies_.find(path); it != replies_.end()) reply = it->second;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    // Waits in 10 ms slices so that the destructor need not sit out a long delay; on stopping, the
    // reply goes out early.
    while (std::chrono::steady_clock::now() < until && !stopping_)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.headers +
                             "\r\n" + reply.body;
    size_t sent = 0;
    // One write may take only part of the text, so the loop goes on from what was sent and gives
    // up when the client is gone.
    while (sent < text.size()) {
        const ssize_t n = client.Write(text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace services_test
