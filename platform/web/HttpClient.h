#pragma once
// Drives every HTTP transfer on the main thread. The frame loop calls pump() once per frame; it
// never waits: it lets libcurl move whatever data is ready and finishes the transfers that have
// ended, which is the only moment a request becomes done. No thread of ours is involved.
// Implemented in HttpRequest.cpp, beside the transfers it drives.

namespace engine {

class HttpClient {
  public:
    static void pump();

    // Requests sent and not yet done (tests; the frame loop may skip pumping when it is 0).
    static int activeCount();

    // Called once before the process ends (by main, also on an early return, and by the test
    // main): lets go of every transfer still running and of the multi handle while libcurl's
    // TLS library is intact (its own exit handlers tear it down), and waits for a libcurl load
    // still under way. Requests destroyed later let go of nothing more; a request sent later
    // starts the client afresh.
    static void shutdown();
};

}  // namespace engine
