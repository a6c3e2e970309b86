#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for tests of network code. It listens on a free port from
// construction to destruction, on threads of its own, and answers each GET from a table of
// scripted routes: status, headers, body (with or without its length), redirect, a delay before
// answering. Every answer
// closes its connection. Unknown paths get 404.
//
//   testkit::LocalHttpServer server;
//   server.route("/config.json", testkit::HttpRoute::ok(R"({"update": 3})"));
//   auto request = engine::HttpRequest::create(server.url("/config.json"));
#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace testkit {

struct HttpRoute {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;  // besides Content-Length
    std::string body;
    std::chrono::milliseconds delay{0};  // before the answer is written
    bool sendLength = true;  // false: no Content-Length, the body ends with the connection

    static HttpRoute ok(std::string body, std::string contentType = "text/plain");
    static HttpRoute withStatus(int code, std::string body = "");
    static HttpRoute redirect(std::string location, int code = 302);
    // A 200 answer of `bytes` filler bytes.
    static HttpRoute large(std::size_t bytes);
};

class LocalHttpServer {
  public:
    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" + path
    std::string url(std::string_view path) const;

    // Sets or replaces the answer for a path (the request target without its query, unless a
    // route names the full target with its query).
    void route(const std::string& path, HttpRoute answer);

    // Requests received for a path (any query ignored), and in total.
    int hits(const std::string& path) const;
    int totalHits() const;
    // Clients that hung up before their answer had been written completely.
    int abandoned() const { return abandoned_.load(); }

    // A port on 127.0.0.1 where nothing listens (connections are refused).
    static int closedPort();

  private:
    void acceptLoop();
    void serve(int fd);
    bool waitWhileConnected(int fd, std::chrono::milliseconds delay);

    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> abandoned_{0};
    mutable std::mutex mutex_;
    std::map<std::string, HttpRoute> routes_;
    std::map<std::string, int> hits_;
    int totalHits_ = 0;
    std::vector<std::thread> workers_;
    std::thread acceptThread_;
};

}  // namespace testkit
