#include "platform/web/HttpRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/web/CurlLibrary.h"
#include "platform/web/HttpClient.h"

namespace engine {

// Everything a request knows; lives as long as its HttpRequest.
struct HttpRequest::Transfer {
    std::string url;
    float timeoutSeconds = kDefaultTimeoutSeconds;
    std::size_t maxBodyBytes = kDefaultMaxBodyBytes;
    int maxRedirects = kMaxRedirects;
    bool statusOnly = false;
    bool stoppedAtBody = false;  // a status-only request that reached its body

    bool sent = false;
    bool done = false;
    bool inClient = false;   // listed in the client's active set (and in the multi if easy)
    CURL* easy = nullptr;    // while the transfer runs
    std::string setupError;  // a transfer that could not start fails at the next pump
    bool bodyTooLarge = false;
    char curlError[CURL_ERROR_SIZE] = {};

    std::string statusLine;
    std::string body;
    std::string error;
    int status = 0;
    float progress = 0.0f;

    ~Transfer();
    void start();
    // Makes the transfer's handle and adds it to the client's multi handle, once libcurl is in.
    void setUp();
    void finish(CURLcode code);
    void fail(std::string why);
    void release();
    float partialProgress() const;
};

namespace {

// The one multi handle and the transfers it drives. Outlived by nothing that touches it: at exit
// it lets go of every transfer that is still listed, and later destructors see inClient false.
// `api` is set once libcurl has been loaded (to a copy of its functions, which outlives every
// handle); every handle below exists only from then on.
struct ClientState {
    CurlApi functions;
    const CurlApi* api = nullptr;
    CURLM* multi = nullptr;
    std::vector<HttpRequest::Transfer*> active;
    int pumpsWaiting = 0;  // pumps with a request while libcurl was not there
    bool failureLogged = false;

    void releaseAll();
    ~ClientState();
};

ClientState& client() {
    static ClientState state;
    return state;
}

void unlist(HttpRequest::Transfer* t) {
    auto& active = client().active;
    active.erase(std::remove(active.begin(), active.end(), t), active.end());
    t->inClient = false;
}

std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpRequest::Transfer*>(user);
    const std::size_t n = size * count;
    if (t->statusOnly) {
        // The final response's status is in: that is all this request wants.
        t->stoppedAtBody = true;
        return 0;
    }
    if (n > t->maxBodyBytes - t->body.size()) {
        t->bodyTooLarge = true;
        return 0;  // makes libcurl end the transfer with a write error
    }
    t->body.append(data, n);
    return n;
}

std::size_t onHeader(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<HttpRequest::Transfer*>(user);
    const std::size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // Each response of a redirect chain starts anew; the body belongs to the last one.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        t->statusLine = std::string(line);
        t->body.clear();
    }
    return n;
}

std::string bodyCapText(std::size_t cap) {
    return "Response body exceeds " + std::to_string(cap) + " bytes";
}

}  // namespace

// Runs from HttpClient::shutdown(); the destructor is the backstop for a process that ends
// without it.
void ClientState::releaseAll() {
    const std::vector<HttpRequest::Transfer*> running = active;
    for (HttpRequest::Transfer* t : running) t->fail("Request aborted");
    if (multi != nullptr) api->multiCleanup(multi);
    multi = nullptr;
    // A request sent later starts the client afresh.
    api = nullptr;
    pumpsWaiting = 0;
}

ClientState::~ClientState() {
    releaseAll();
}

HttpRequest::Transfer::~Transfer() {
    release();
}

// Takes the transfer out of the client and frees its handle; safe to call more than once.
void HttpRequest::Transfer::release() {
    const CurlApi* api = client().api;
    if (inClient) {
        if (easy != nullptr) api->multiRemoveHandle(client().multi, easy);
        unlist(this);
    }
    if (easy != nullptr) {
        api->easyCleanup(easy);
        easy = nullptr;
    }
}

void HttpRequest::Transfer::start() {
    sent = true;
    client().active.push_back(this);
    inClient = true;
}

void HttpRequest::Transfer::setUp() {
    ClientState& c = client();
    const CurlApi& curl = *c.api;
    if (c.multi == nullptr) {
        setupError = "HTTP client unavailable";
        return;
    }
    easy = curl.easyInit();
    if (easy == nullptr) {
        setupError = "Cannot create HTTP transfer";
        return;
    }
    const long timeoutMs = std::max(1L, std::lround(std::min(timeoutSeconds, 86400.0f) * 1000.0f));
    bool ok = curl.easySetopt(easy, CURLOPT_URL, url.c_str()) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https") == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_MAXREDIRS, long{maxRedirects}) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    if (!statusOnly) {
        ok = ok && curl.easySetopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                                    static_cast<curl_off_t>(maxBodyBytes)) == CURLE_OK;
    }
    ok = ok && curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, &onBody) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_WRITEDATA, this) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_HEADERFUNCTION, &onHeader) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_HEADERDATA, this) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_ERRORBUFFER, curlError) == CURLE_OK;
    ok = ok && curl.easySetopt(easy, CURLOPT_PRIVATE, this) == CURLE_OK;
    if (!ok) {
        setupError = "Cannot set up HTTP transfer";
        curl.easyCleanup(easy);
        easy = nullptr;
        return;
    }
    if (curl.multiAddHandle(c.multi, easy) != CURLM_OK) {
        setupError = "Cannot start HTTP transfer";
        curl.easyCleanup(easy);
        easy = nullptr;
    }
}

float HttpRequest::Transfer::partialProgress() const {
    if (easy == nullptr) return progress;
    curl_off_t length = -1;
    client().api->easyGetinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (length <= 0) return 0.0f;
    float ratio =
        static_cast<float>(static_cast<double>(body.size()) / static_cast<double>(length));
    // 1.0 is kept for a response that has fully arrived and been finished.
    return std::clamp(ratio, 0.0f, 0.99f);
}

void HttpRequest::Transfer::finish(CURLcode code) {
    const CurlApi& curl = *client().api;
    long responseCode = 0;
    curl.easyGetinfo(easy, CURLINFO_RESPONSE_CODE, &responseCode);
    status = static_cast<int>(responseCode);
    if (stoppedAtBody && code == CURLE_WRITE_ERROR) code = CURLE_OK;
    if (code == CURLE_OK) {
        progress = 1.0f;
        if (status >= 400) {
            error = statusLine.empty() ? "HTTP status " + std::to_string(status) : statusLine;
        }
    } else {
        progress = partialProgress();
        if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) {
            error = bodyCapText(maxBodyBytes);
        } else {
            error = curlError[0] != '\0' ? curlError : curl.easyStrerror(code);
        }
        body.clear();
    }
    done = true;
    release();
}

void HttpRequest::Transfer::fail(std::string why) {
    progress = partialProgress();
    error = std::move(why);
    body.clear();
    done = true;
    release();
}

std::shared_ptr<HttpRequest> HttpRequest::create(std::string url) {
    return std::make_shared<HttpRequest>(Passkey{}, std::move(url));
}

HttpRequest::HttpRequest(Passkey, std::string url) : transfer_(std::make_unique<Transfer>()) {
    transfer_->url = std::move(url);
}

HttpRequest::~HttpRequest() = default;

void HttpRequest::setTimeout(float seconds) {
    transfer_->timeoutSeconds =
        seconds > 0.0f && std::isfinite(seconds) ? seconds : kDefaultTimeoutSeconds;
}

void HttpRequest::setMaxBodyBytes(std::size_t bytes) {
    transfer_->maxBodyBytes = bytes;
}

void HttpRequest::setMaxRedirects(int count) {
    transfer_->maxRedirects = count >= 0 ? count : kMaxRedirects;
}

void HttpRequest::setStatusOnly(bool statusOnly) {
    transfer_->statusOnly = statusOnly;
}

void HttpRequest::send() {
    if (transfer_->sent || transfer_->done) return;
    transfer_->start();
}

void HttpRequest::abort() {
    if (transfer_->done) return;
    transfer_->sent = true;
    transfer_->fail("Request aborted");
}

const std::string& HttpRequest::url() const {
    return transfer_->url;
}
bool HttpRequest::isDone() const {
    return transfer_->done;
}

float HttpRequest::progress() const {
    return transfer_->done ? transfer_->progress : transfer_->partialProgress();
}

const std::string& HttpRequest::error() const {
    return transfer_->error;
}
int HttpRequest::status() const {
    return transfer_->status;
}
const std::string& HttpRequest::text() const {
    return transfer_->body;
}

ImageDecodeResult HttpRequest::image() const {
    if (!transfer_->done) return ImageDecodeResult{std::nullopt, "Request not done"};
    return ImageDecoder::decode(transfer_->body);
}

WaitUntil HttpRequest::wait() const {
    return WaitUntil{[self = weak_from_this()] {
        auto request = self.lock();
        return request == nullptr || request->isDone();
    }};
}

void HttpClient::pump() {
    ClientState& c = client();
    if (c.active.empty()) return;

    if (c.api == nullptr) {
        // libcurl is loaded from the second frame with a request on: the frame that sends the
        // first one (at start-up, the first frame of all) is shown before the loading competes
        // with it for the machine.
        if (++c.pumpsWaiting < 2) return;
        CurlLibrary::startLoading();
        const CurlApi* loaded = CurlLibrary::ready();
        if (loaded != nullptr) {
            c.functions = *loaded;
            c.api = &c.functions;
        }
        if (c.api == nullptr) {
            const std::string why = CurlLibrary::failure();
            if (why.empty()) return;  // still loading
            if (!c.failureLogged) {
                c.failureLogged = true;
                Log::write("http: " + why);
            }
            const std::vector<HttpRequest::Transfer*> waiting = c.active;
            for (HttpRequest::Transfer* t : waiting) t->fail("HTTP client unavailable (" + why + ")");
            return;
        }
        c.multi = c.api->multiInit();
    }

    // Transfers sent since the last pump start now; those that cannot fail here, never inside
    // send().
    std::vector<HttpRequest::Transfer*> unstarted;
    for (HttpRequest::Transfer* t : c.active) {
        if (t->easy == nullptr && t->setupError.empty()) t->setUp();
        if (t->easy == nullptr) unstarted.push_back(t);
    }
    for (HttpRequest::Transfer* t : unstarted) t->fail(t->setupError);

    if (c.multi == nullptr) return;
    const CurlApi& curl = *c.api;
    int running = 0;
    curl.multiPerform(c.multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl.multiInfoRead(c.multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        HttpRequest::Transfer* t = nullptr;
        curl.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
        if (t != nullptr) t->finish(msg->data.result);
    }
}

int HttpClient::activeCount() {
    return static_cast<int>(client().active.size());
}

void HttpClient::shutdown() {
    client().releaseAll();
    CurlLibrary::waitForLoading();
}

}  // namespace engine
