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
};

}  // namespace engine
