/*
 * Filters links by scheme and host, then hands an accepted one to the hook, the log or a new
 * process. open() calls isAllowed() first; after that an installed hook wins over the desktop
 * switch. Hook, switch and child process ids share one static state without a lock, so calls that
 * touch it must not overlap across threads.
 */
#include "platform/web/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <vector>

#include "platform/core/Log.h"

extern char** environ;

namespace engine {
namespace {

struct OpenerState {
    LinkOpener::Hook hook;
    bool desktopEnabled = false;
    // Started processes not yet seen to have finished.
    std::vector<pid_t> children;
};

OpenerState& state() {
    static OpenerState s;
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // tolower is undefined for negative values other than EOF, hence the unsigned cast for bytes
    // above 0x7F.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The link as it may appear in the log: control characters shown as \xNN.
std::string printable(std::string_view url) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (char ch : url) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x20 || b == 0x7F) {
            out += "\\x";
            // High digit first: byte 0x1B becomes \x1b.
            out += kHex[b >> 4];
            out += kHex[b & 0x0F];
        } else {
            out += ch;
        }
    }
    return out;
}

// Takes the part after the scheme's colon. For "//me@box:80/x" the authority is "me@box:80",
// dropping the user part leaves "box:80", and the host is "box"; "//:80" has an empty host and
// fails.
bool hasHost(std::string_view rest) {
    if (!rest.starts_with("//")) return false;
    std::string_view authority = rest.substr(2);
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (auto at = authority.rfind('@'); at != std::string_view::npos) {
        authority.remove_prefix(at + 1);
    }
    std::string_view host;
    // A bracketed IPv6 host contains colons itself, so it ends at ']' instead: "[::1]:80" gives
    // "::1".
    if (authority.starts_with('[')) {
        auto close = authority.find(']');
        if (close == std::string_view::npos) return false;
        host = authority.substr(1, close - 1);
    } else {
        host = authority.substr(0, authority.find(':'));
    }
    return !host.empty();
}

void reapChildren() {
    auto& children = state().children;
    // With WNOHANG, waitpid returns 0 while the child still runs. Its pid means it was reaped now,
    // and -1 that it cannot be waited for; both drop the entry.
    std::erase_if(children, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

}  // namespace

bool LinkOpener::isAllowed(std::string_view url) {
    if (std::any_of(url.begin(), url.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b < 0x20 || b == 0x7F;
        })) {
        return false;
    }
    const auto colon = url.find(':');
    if (colon == std::string_view::npos) return false;
    // Schemes compare without regard to case, so "HTTPS" passes too.
    const std::string scheme = lower(url.substr(0, colon));
    const std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") return hasHost(rest);
    return scheme == "mailto";
}

bool LinkOpener::open(std::string_view url) {
    const std::string link(url);
    if (!isAllowed(link)) {
        // Only refused links can hold control characters, so the later log lines write the link
        // unescaped.
        Log::write("LinkOpener: refused link " + printable(link));
        return false;
    }
    OpenerState& s = state();
    if (s.hook) {
        s.hook(link);
        return true;
    }
    if (!s.desktopEnabled) {
        Log::write("LinkOpener: desktop handler off, not opening " + link);
        return true;
    }
    // Success means the process started; its exit status is never examined.
    if (spawnDetached("xdg-open", link) < 0) {
        Log::write("LinkOpener: could not start xdg-open for " + link);
        return false;
    }
    return true;
}

void LinkOpener::setHook(Hook hook) {
    state().hook = std::move(hook);
}

void LinkOpener::setDesktopEnabled(bool on) {
    state().desktopEnabled = on;
}

int LinkOpener::spawnDetached(const std::string& program, const std::string& argument) {
    // Collecting finished children before each start keeps them from piling up as zombies.
    reapChildren();
    // argv needs writable, null-terminated strings, so both are copied into buffers that outlive
    // the spawn call.
    std::vector<char> programArg(program.begin(), program.end());
    programArg.push_back('\0');
    std::vector<char> linkArg(argument.begin(), argument.end());
    linkArg.push_back('\0');
    char* argv[] = {programArg.data(), linkArg.data(), nullptr};
    pid_t pid = -1;
    // posix_spawnp returns an error number directly, and pid is meaningful only when that is zero.
    if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) return -1;
    state().children.push_back(pid);
    return static_cast<int>(pid);
}

}  // namespace engine
