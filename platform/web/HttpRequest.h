#pragma once
// One HTTP GET, pumped by HttpClient::pump() on the main thread.
//
//   auto request = HttpRequest::create(url);
//   request->send();
//   co_await request->wait();   // from a timed routine
//   if (request->error().empty()) use(request->text());
//
// Only http and https are fetched, also after a redirect (at most kMaxRedirects are followed);
// TLS certificates and host names are verified. The whole transfer must end within the timeout,
// and a body larger than the cap fails the request. The request is owned through its
// shared_ptr: destroying the last handle, or abort(), stops the transfer, so a request ends with
// the routine or component that holds it.
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/Routine.h"
#include "platform/web/ImageDecoder.h"

namespace engine {

class HttpRequest : public std::enable_shared_from_this<HttpRequest> {
    struct Passkey {};

  public:
    static constexpr float kDefaultTimeoutSeconds = 15.0f;
    static constexpr std::size_t kDefaultMaxBodyBytes = 8u * 1024u * 1024u;
    static constexpr int kMaxRedirects = 5;

    static std::shared_ptr<HttpRequest> create(std::string url);

    HttpRequest(Passkey, std::string url);
    ~HttpRequest();
    HttpRequest(const HttpRequest&) = delete;
    HttpRequest& operator=(const HttpRequest&) = delete;

    // Settings, read by send(). A timeout of zero or less, or one that is not a number, keeps
    // the default.
    void setTimeout(float seconds);
    void setMaxBodyBytes(std::size_t bytes);
    // Redirects followed at most (default kMaxRedirects); a negative count keeps the default.
    void setMaxRedirects(int count);
    // The request ends, successfully, once the final response's status has arrived: its body is
    // never read (so no body cap applies) and text() stays empty. For probes of reachability.
    void setStatusOnly(bool statusOnly);

    // Starts the transfer. Only the first call does anything. The request becomes done at a
    // later HttpClient::pump() at the earliest, also when it cannot be started at all.
    void send();

    // Stops the transfer; the request is done at once with the error "Request aborted". Does
    // nothing once the request is done.
    void abort();

    const std::string& url() const;
    bool isDone() const;

    // 0..1 while the body arrives (0 when its length is unknown); exactly 1.0 once the whole
    // response has arrived, whatever its status. A transfer that failed stays below 1.
    float progress() const;

    // Empty on success. Otherwise the transport failure ("Request aborted", a timeout, a refused
    // connection, an unsupported scheme, "Response body exceeds N bytes") or, for a response
    // with a status of 400 or above, its status line ("HTTP/1.1 404 Not Found").
    const std::string& error() const;

    // The final response's status code; 0 while none has arrived.
    int status() const;

    // The body of the final response once done (also for a status of 400 or above); empty
    // when the transfer failed.
    const std::string& text() const;

    // The body decoded as a picture (see ImageDecoder).
    ImageDecodeResult image() const;

    // For a timed routine: `co_await request->wait();` resumes once the request is done. The
    // wait holds only a weak pointer, so it does not keep the request alive; a request that is
    // gone counts as done.
    WaitUntil wait() const;

    // Implementation detail, defined in HttpRequest.cpp.
    struct Transfer;

  private:
    std::unique_ptr<Transfer> transfer_;
};

}  // namespace engine
