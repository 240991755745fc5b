#pragma once

// Servers on 127.0.0.1 that tests start and stop themselves: a small HTTP server for the table
// update and a Time Protocol (RFC 868) server. Each listens on a free port and serves every
// connection on its own thread; a connection told to stall holds until the server stops.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace chronivo::test {

class LoopbackServer {
public:
    // Serves one accepted connection; returns when done (the connection is then closed).
    using Handler = std::function<void(int fd, LoopbackServer& server)>;

    explicit LoopbackServer(Handler handler) : handler_(std::move(handler)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(listener_, 16);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] { AcceptLoop(); });
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;
    ~LoopbackServer() { Stop(); }

    int Port() const { return port_; }
    int Connections() const { return connections_; }

    // Waits up to `ms` or until the server stops; true when it stopped.
    bool WaitForStop(int ms) {
        std::unique_lock lock(mutex_);
        return stopped_cv_.wait_for(lock, std::chrono::milliseconds(ms),
                                    [this] { return stopping_; });
    }

    void Stop() {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            stopping_ = true;
            for (int fd : open_) shutdown(fd, SHUT_RDWR);
        }
        stopped_cv_.notify_all();
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        acceptor_.join();
        for (std::thread& t : workers_) t.join();
    }

    static void SendAll(int fd, const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            const ssize_t n = send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return;
            sent += static_cast<std::size_t>(n);
        }
    }

private:
    void AcceptLoop() {
        for (;;) {
            const int fd = accept(listener_, nullptr, nullptr);
            if (fd < 0) return;
            std::lock_guard lock(mutex_);
            if (stopping_) {
                close(fd);
                return;
            }
            ++connections_;
            open_.push_back(fd);
            workers_.emplace_back([this, fd] {
                handler_(fd, *this);
                {
                    std::lock_guard inner(mutex_);
                    std::erase(open_, fd);
                }
                close(fd);
            });
        }
    }

    Handler handler_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> connections_{0};
    std::thread acceptor_;
    std::vector<std::thread> workers_;
    std::vector<int> open_;
    std::mutex mutex_;
    std::condition_variable stopped_cv_;
    bool stopping_ = false;
};

// What the HTTP server answers for one path.
struct HttpAnswer {
    enum class Kind { Serve, Stall, CloseEarly, StallAfterPart, Redirect, Trickle };
    Kind How = Kind::Serve;
    std::string Body;
    int Status = 200;
    std::string Location;  // for Redirect
    int EveryMs = 0;       // for Trickle

    static HttpAnswer Serve(std::string body, int status = 200) {
        return {Kind::Serve, std::move(body), status, {}};
    }
    // Accepts the request and never answers.
    static HttpAnswer Stall() { return {Kind::Stall, {}, 200, {}}; }
    // Announces twice the body's length, sends the body and closes.
    static HttpAnswer CloseEarly(std::string body) {
        return {Kind::CloseEarly, std::move(body), 200, {}};
    }
    // Announces the body's length, sends its first half and never the rest.
    static HttpAnswer StallAfterPart(std::string body) {
        return {Kind::StallAfterPart, std::move(body), 200, {}};
    }
    static HttpAnswer Redirect(std::string location) {
        return {Kind::Redirect, {}, 302, std::move(location)};
    }
    // Announces the body's length and sends it one byte every `everyMs`: never stalled, never
    // done in any reasonable time.
    static HttpAnswer Trickle(std::string body, int everyMs) {
        return {Kind::Trickle, std::move(body), 200, {}, everyMs};
    }
};

// Answers GET requests from a table of paths ("/files/server.inf"); unknown paths get 404.
class LoopbackHttpServer {
public:
    LoopbackHttpServer() : server_([this](int fd, LoopbackServer& server) { Serve(fd, server); }) {}

    void Set(const std::string& path, HttpAnswer answer) {
        std::lock_guard lock(mutex_);
        answers_[path] = std::move(answer);
    }
    void SetFile(const std::string& path, std::string body) {
        Set(path, HttpAnswer::Serve(std::move(body)));
    }

    // The address of a path on this server.
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(server_.Port()) + path;
    }
    // The paths requested so far, in order.
    std::vector<std::string> Requested() const {
        std::lock_guard lock(mutex_);
        return requested_;
    }
    void Stop() { server_.Stop(); }

private:
    void Serve(int fd, LoopbackServer& server) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        const std::size_t start = request.find(' ') + 1;
        const std::string path = request.substr(start, request.find(' ', start) - start);
        HttpAnswer answer = HttpAnswer::Serve("not found", 404);
        {
            std::lock_guard lock(mutex_);
            requested_.push_back(path);
            if (auto it = answers_.find(path); it != answers_.end()) answer = it->second;
        }
        const auto head = [&](int status, std::size_t length, const std::string& extra = "") {
            return "HTTP/1.1 " + std::to_string(status) +
                   " X\r\nContent-Length: " + std::to_string(length) + "\r\nConnection: close\r\n" +
                   extra + "\r\n";
        };
        switch (answer.How) {
            case HttpAnswer::Kind::Serve:
                LoopbackServer::SendAll(fd, head(answer.Status, answer.Body.size()) + answer.Body);
                break;
            case HttpAnswer::Kind::Stall:
                server.WaitForStop(60000);
                break;
            case HttpAnswer::Kind::CloseEarly:
                LoopbackServer::SendAll(fd, head(200, answer.Body.size() * 2) + answer.Body);
                break;
            case HttpAnswer::Kind::StallAfterPart:
                LoopbackServer::SendAll(fd, head(200, answer.Body.size()) +
                                                answer.Body.substr(0, answer.Body.size() / 2));
                server.WaitForStop(60000);
                break;
            case HttpAnswer::Kind::Trickle:
                LoopbackServer::SendAll(fd, head(200, answer.Body.size()));
                for (const char c : answer.Body) {
                    if (server.WaitForStop(answer.EveryMs)) break;
                    LoopbackServer::SendAll(fd, std::string(1, c));
                }
                break;
            case HttpAnswer::Kind::Redirect:
                LoopbackServer::SendAll(fd, head(302, 0, "Location: " + answer.Location + "\r\n"));
                break;
        }
    }

    mutable std::mutex mutex_;
    std::map<std::string, HttpAnswer> answers_;
    std::vector<std::string> requested_;
    LoopbackServer server_;  // last: its threads use the members above
};

// A Time Protocol server: sends its reply in the given pieces, a short pause between them, then
// closes the connection; with no pieces it stalls (accepts and never answers).
class LoopbackTimeServer {
public:
    explicit LoopbackTimeServer(std::vector<std::string> pieces)
        : pieces_(std::move(pieces)), server_([this](int fd, LoopbackServer& server) {
              if (pieces_.empty()) {
                  server.WaitForStop(60000);
                  return;
              }
              for (std::size_t i = 0; i < pieces_.size(); ++i) {
                  if (i > 0 && server.WaitForStop(50)) return;
                  LoopbackServer::SendAll(fd, pieces_[i]);
              }
          }) {}

    int Port() const { return server_.Port(); }
    std::string HostPort() const { return "127.0.0.1:" + std::to_string(Port()); }
    int Connections() const { return server_.Connections(); }

private:
    std::vector<std::string> pieces_;
    LoopbackServer server_;
};

// The Time Protocol reply of the moment 2010-11-14 12:52:16 UTC.
inline const std::string kReply2010{"\xD0\x8A\x5A\x00", 4};

}  // namespace chronivo::test
