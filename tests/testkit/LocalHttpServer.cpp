/*
 * Serves scripted HTTP answers to network tests. One thread accepts connections and starts a
 * worker for each; the worker reads one request head, picks a route, writes the answer and ends
 * the connection. Test threads and workers share the route table and hit counts under one mutex,
 * while the stop flag and the count of abandoned requests are atomic. Waiting is cut into short
 * polls, so that every thread notices the stop flag and the destructor can join them all.
 */
#include "tests/testkit/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace testkit {
namespace {

// The longest single poll, in milliseconds, and so roughly how late a waiting thread notices
// stopping_.
constexpr int kSliceMs = 10;
constexpr std::size_t kMaxRequestBytes = 64 * 1024;

std::string reasonPhrase(int code) {
    switch (code) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 301:
            return "Moved Permanently";
        case 302:
            return "Found";
        case 303:
            return "See Other";
        case 307:
            return "Temporary Redirect";
        case 308:
            return "Permanent Redirect";
        case 400:
            return "Bad Request";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        case 503:
            return "Service Unavailable";
        default:
            return "Status";
    }
}

std::string pathOf(std::string_view target) {
    // "/a?x=1" gives "/a". Without a '?' find returns npos, and substr then keeps the whole
    // target.
    return std::string(target.substr(0, target.find('?')));
}

}  // namespace

HttpRoute HttpRoute::ok(std::string body, std::string contentType) {
    HttpRoute r;
    r.body = std::move(body);
    r.headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

HttpRoute HttpRoute::withStatus(int code, std::string body) {
    HttpRoute r;
    r.status = code;
    r.body = std::move(body);
    return r;
}

HttpRoute HttpRoute::redirect(std::string location, int code) {
    HttpRoute r;
    r.status = code;
    r.headers.emplace_back("Location", std::move(location));
    r.body = "moved";
    return r;
}

HttpRoute HttpRoute::large(std::size_t bytes) {
    HttpRoute r;
    r.body.reserve(bytes);
    // The letters repeat every 26 bytes, so large(28) ends in "zab". Content that depends on
    // position lets a test notice lost or shifted pieces.
    for (std::size_t i = 0; i < bytes; ++i) r.body += static_cast<char>('a' + i % 26);
    return r;
}

LocalHttpServer::LocalHttpServer() {
    listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0) throw std::runtime_error("LocalHttpServer: socket failed");
    int yes = 1;
    ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below writes the chosen one back into
    // addr.
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(listenFd_, 64) != 0 ||
        ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
        ::close(listenFd_);
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(addr.sin_port);
    // Started last, when the socket is listening and port_ is set, so the thread never sees a
    // half-built server.
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: the flag ends the loops, the accept thread is joined before the workers
    // are walked, and the listening socket is closed only when nothing polls it any more.
    stopping_ = true;
    if (acceptThread_.joinable()) acceptThread_.join();
    for (std::thread& t : workers_) t.join();  // no new workers once the accept loop ended
    ::close(listenFd_);
}

std::string LocalHttpServer::url(std::string_view path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
}

void LocalHttpServer::route(const std::string& path, HttpRoute answer) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(answer);
}

int LocalHttpServer::hits(const std::string& path) const {
    std::lock_guard lock(mutex_);
    // The query is cut here as it is when counting, so asking for "/a?x=1" returns the count of
    // "/a".
    auto it = hits_.find(pathOf(path));
    return it == hits_.end() ? 0 : it->second;
}

int LocalHttpServer::totalHits() const {
    std::lock_guard lock(mutex_);
    return totalHits_;
}

int LocalHttpServer::closedPort() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);  // bound but never listening, then released
    return ntohs(addr.sin_port);
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        pollfd p{listenFd_, POLLIN, 0};
        // A timeout (0) and an error (-1) both lead back to the check of the stop flag.
        if (::poll(&p, 1, kSliceMs) <= 0) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        std::lock_guard lock(mutex_);
        // The worker owns fd: serve() may return from many places without closing it, because the
        // close follows here.
        workers_.emplace_back([this, fd] {
            serve(fd);
            ::close(fd);
        });
    }
}

// Waits `delay`, returning false early when the client hangs up or the server stops.
bool LocalHttpServer::waitWhileConnected(int fd, std::chrono::milliseconds delay) {
    const auto end = std::chrono::steady_clock::now() + delay;
    while (std::chrono::steady_clock::now() < end) {
        if (stopping_) return false;
        pollfd p{fd, POLLIN | POLLRDHUP, 0};
        if (::poll(&p, 1, kSliceMs) > 0) {
            // Peeking leaves the client's bytes in the socket. A result of 0 means the client has
            // closed its side, whereas waiting data does not count as hanging up.
            char c;
            if ((p.revents & (POLLHUP | POLLRDHUP | POLLERR)) != 0 ||
                ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0) {
                return false;
            }
        }
    }
    return true;
}

void LocalHttpServer::serve(int fd) {
    // Read the request head.
    std::string request;
    // One limit of ten seconds for the whole request head, not for each read, so a client that
    // trickles bytes cannot hold the worker longer.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (request.find("\r\n\r\n") == std::string::npos) {
        if (stopping_ || request.size() > kMaxRequestBytes ||
            std::chrono::steady_clock::now() > giveUp) {
            return;
        }
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, kSliceMs) <= 0) continue;
        char buffer[4096];
        ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<std::size_t>(n));
    }
    const std::string_view line = std::string_view(request).substr(0, request.find("\r\n"));
    const auto sp1 = line.find(' ');
    const auto sp2 = line.find(' ', sp1 == std::string_view::npos ? 0 : sp1 + 1);
    if (sp1 == std::string_view::npos || sp2 == std::string_view::npos) return;
    // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so this takes 6 characters from
    // position 4: "/a?x=1".
    const std::string target(line.substr(sp1 + 1, sp2 - sp1 - 1));

    HttpRoute answer = HttpRoute::withStatus(404, "not found");
    {
        std::lock_guard lock(mutex_);
        ++totalHits_;
        ++hits_[pathOf(target)];
        // The full target wins over the bare path, so a route for "/a?x=1" can differ from the one
        // for "/a". The answer is copied under the lock; replacing the route later does not change
        // a reply in progress.
        if (auto it = routes_.find(target); it != routes_.end()) {
            answer = it->second;
        } else if (auto it2 = routes_.find(pathOf(target)); it2 != routes_.end()) {
            answer = it2->second;
        }
    }

    if (answer.delay.count() > 0 && !waitWhileConnected(fd, answer.delay)) {
        // The wait also ends early when the server stops, which is not the client's doing and is
        // not counted.
        if (!stopping_) ++abandoned_;
        return;
    }

    std::string out =
        "HTTP/1.1 " + std::to_string(answer.status) + " " + reasonPhrase(answer.status) + "\r\n";
    for (const auto& [name, value] : answer.headers) out += name + ": " + value + "\r\n";
    if (answer.sendLength) out += "Content-Length: " + std::to_string(answer.body.size()) + "\r\n";
    // With no length sent, closing the connection is what tells the client that the body is
    // complete.
    out += "Connection: close\r\n\r\n";
    out += answer.body;

    std::size_t sent = 0;
    while (sent < out.size()) {
        if (stopping_) return;
        pollfd p{fd, POLLOUT, 0};
        if (::poll(&p, 1, kSliceMs) <= 0) continue;
        if ((p.revents & (POLLERR | POLLHUP)) != 0) {
            ++abandoned_;
            return;
        }
        // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE
        // that would end the test process. MSG_DONTWAIT keeps a full send buffer from blocking
        // past the stop flag.
        ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            ++abandoned_;
            return;
        }
        // A send may take only part of a large body; the loop goes on from the first unsent byte.
        sent += static_cast<std::size_t>(n);
    }
    ::shutdown(fd, SHUT_WR);
}

}  // namespace testkit
