#include "tests/services/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>

namespace services_test {

LocalHttpServer::LocalHttpServer() {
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

void LocalHttpServer::Script(const std::string& path, Reply reply) {
    std::lock_guard lock(mutex_);
    replies_[path] = std::move(reply);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LocalHttpServer::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}

void LocalHttpServer::Serve() {
    while (!stopping_) {
        pollfd wait{listener_, POLLIN, 0};
        if (poll(&wait, 1, 50) <= 0) continue;
        const int client = accept(listener_, nullptr, nullptr);
        if (client < 0) continue;
        Answer(client);
        close(client);
    }
}

void LocalHttpServer::Answer(int client) {
    std::string request;
    char buffer[4096];
    // Reads the head, then as much body as Content-Length announces.
    for (;;) {
        pollfd wait{client, POLLIN, 0};
        if (poll(&wait, 1, 1000) <= 0) return;
        const ssize_t n = read(client, buffer, sizeof buffer);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
        const auto headEnd = request.find("\r\n\r\n");
        if (headEnd == std::string::npos) continue;
        size_t bodyLength = 0;
        if (const auto at = request.find("Content-Length: "); at != std::string::npos && at < headEnd)
            bodyLength = std::stoul(request.substr(at + 16));
        if (request.size() >= headEnd + 4 + bodyLength) break;
    }
    const auto firstSpace = request.find(' ');
    const auto secondSpace = request.find(' ', firstSpace + 1);
    const std::string path = request.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    Reply reply{404, "not found", "", 0};
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(request);
        if (const auto it = replies_.find(path); it != replies_.end()) reply = it->second;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(reply.delayMs);
    while (std::chrono::steady_clock::now() < until && !stopping_)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string text = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Length: " +
                             std::to_string(reply.body.size()) + "\r\nConnection: close\r\n" + reply.headers +
                             "\r\n" + reply.body;
    size_t sent = 0;
    while (sent < text.size()) {
        const ssize_t n = write(client, text.data() + sent, text.size() - sent);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace services_test
