/*
 * Loads libcurl on a std::async thread and hands its function table over through a shared future.
 * startLoading() launches load() once; ready() polls without blocking and, when the future is
 * done, copies the outcome into the static State, where later calls find it. The settled flag and
 * the result have no lock, so ready() and failure() must be called from one thread.
 */
#include "platform/web/CurlLibrary.h"

#include <dlfcn.h>

#include <future>
#include <mutex>

namespace engine {
namespace {

// A non-empty failure marks the load as failed, and api is then all null.
struct Loaded {
    CurlApi api;
    std::string failure;
};

struct State {
    std::once_flag started;
    std::shared_future<Loaded> loading;
    bool settled = false;
    Loaded result;
};

State& state() {
    static State s;
    return s;
}

template <class Fn>
bool resolve(void* library, const char* name, Fn& slot) {
    // The slot supplies the type and dlsym only an address, so a name paired with the wrong slot
    // would still compile.
    slot = reinterpret_cast<Fn>(dlsym(library, name));
    return slot != nullptr;
}

Loaded load() {
    Loaded out;
    // Local: libcurl's symbols stay out of the global scope; the library is never unloaded.
    void* library = dlopen(CurlLibrary::kFile, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        const char* why = dlerror();
        out.failure = std::string("cannot load ") + CurlLibrary::kFile + ": " +
                      (why != nullptr ? why : "unknown error");
        return out;
    }
    CurlApi& a = out.api;
    // The chain stops at the first missing symbol, leaving the later slots null.
    const bool all = resolve(library, "curl_global_init", a.globalInit) &&
                     resolve(library, "curl_multi_init", a.multiInit) &&
                     resolve(library, "curl_multi_cleanup", a.multiCleanup) &&
                     resolve(library, "curl_multi_add_handle", a.multiAddHandle) &&
                     resolve(library, "curl_multi_remove_handle", a.multiRemoveHandle) &&
                     resolve(library, "curl_multi_perform", a.multiPerform) &&
                     resolve(library, "curl_multi_info_read", a.multiInfoRead) &&
                     resolve(library, "curl_easy_init", a.easyInit) &&
                     resolve(library, "curl_easy_cleanup", a.easyCleanup) &&
                     resolve(library, "curl_easy_setopt", a.easySetopt) &&
                     resolve(library, "curl_easy_getinfo", a.easyGetinfo) &&
                     resolve(library, "curl_easy_strerror", a.easyStrerror);
    if (!all) {
        // Drops the slots already filled, so a failed load never carries a partial table.
        out.api = CurlApi{};
        out.failure = std::string(CurlLibrary::kFile) + " lacks a function the game needs";
        return out;
    }
    if (a.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        out.api = CurlApi{};
        out.failure = "libcurl could not be initialised";
    }
    return out;
}

}  // namespace

void CurlLibrary::startLoading() {
    State& s = state();
    std::call_once(s.started, [&s] { s.loading = std::async(std::launch::async, load).share(); });
}

const CurlApi* CurlLibrary::ready() {
    State& s = state();
    if (!s.settled) {
        // Before startLoading() the future is empty, and waiting on an empty one is undefined. The
        // zero timeout makes this a mere poll.
        if (!s.loading.valid() ||
            s.loading.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            return nullptr;
        }
        s.result = s.loading.get();
        s.settled = true;
    }
    // Points into the static State, so the address stays the same from call to call.
    return s.result.failure.empty() ? &s.result.api : nullptr;
}

std::string CurlLibrary::failure() {
    // Fetches a finished outcome first; without this, a failed load would read as empty until
    // someone called ready().
    ready();
    return state().result.failure;
}

void CurlLibrary::waitForLoading() {
    State& s = state();
    // Waiting on the future of std::async joins its thread.
    if (s.loading.valid()) s.loading.wait();
}

}  // namespace engine
