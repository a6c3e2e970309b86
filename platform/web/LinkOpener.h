#pragma once
// Opens a web or mail link in the desktop's handler (`xdg-open`, started directly with the link
// as its one argument, never through a shell). Only http and https links with a host, and
// mailto links, are opened; anything else, or a link holding a control character, is refused
// and logged.
//
// Starting the desktop handler is off until the application turns it on at start-up, so tests
// and tools never start a browser; while it is off, an accepted link is only logged. A test
// installs a hook to see the links that would be opened.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class LinkOpener {
  public:
    using Hook = std::function<void(const std::string& url)>;

    // True when the link was accepted and handed on (to the hook, the log, or a started
    // handler); false when it was refused or the handler could not be started.
    static bool open(std::string_view url);

    static bool isAllowed(std::string_view url);

    // Accepted links go to the hook instead of the desktop; an empty hook removes it.
    static void setHook(Hook hook);

    // The application's start-up turns this on; off by default.
    static void setDesktopEnabled(bool on);

    // Starts `program` with `argument` as its single argument, searched on PATH, without a
    // shell and without waiting for it. Returns its process id, or -1 when it could not be
    // started. Finished children are reaped by later calls.
    static int spawnDetached(const std::string& program, const std::string& argument);
};

}  // namespace engine
