#pragma once
// The developer log: plain lines, no levels. Game code writes progress and diagnostic lines
// here ("Destroy fired", "sticker placed", network failures). Lines go to stderr when echo is on
// (`--log`) and to every attached capture (tests read them back).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
public:
    using Sink = std::function<void(const std::string&)>;

    static void write(std::string_view line);

    // Echo every line to stderr. Off by default.
    static void setEcho(bool on);

    // Adds a sink that receives every line; returns an id for removeSink.
    static int addSink(Sink sink);
    static void removeSink(int id);
};

// Captures the log lines written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(std::string_view fragment) const;
    int count(std::string_view fragment) const;
    void clear() { lines_.clear(); }

private:
    int id_ = 0;
    std::vector<std::string> lines_;
};

}  // namespace engine
