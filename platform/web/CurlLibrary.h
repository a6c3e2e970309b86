#pragma once
// libcurl, loaded on first use. The game starts without it (linking it and its TLS libraries
// costs several milliseconds before main() and several MiB of memory), and a run that never goes
// online never loads it. The HTTP client starts the loading, on a thread of its own so that no
// frame is held up, once a request waits for it, and polls ready() from then on.
//
// The process must not end while that thread is inside libcurl's initialisation: the exit
// handlers that TLS library registers from there would tear down its locks under the thread's
// feet. Whoever ends the process (the game's main, the test main) calls waitForLoading() first.
// The library is never unloaded and never globally cleaned up.
#include <curl/curl.h>

#include <string>

namespace engine {

// The libcurl functions the HTTP client calls.
struct CurlApi {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
};

class CurlLibrary {
  public:
    // The library file asked for (the runtime of libcurl's development package).
    static constexpr const char* kFile = "libcurl.so.4";

    // Starts loading and initialising libcurl, once; returns at once.
    static void startLoading();
    // The functions once loaded and initialised; null while loading, before startLoading() and
    // when loading failed.
    static const CurlApi* ready();
    // Why loading failed; empty while it has not (yet).
    static std::string failure();
    // Returns once no loading is under way: at once when it never started or has ended, else
    // when the loader thread has finished (and been joined).
    static void waitForLoading();
};

}  // namespace engine
