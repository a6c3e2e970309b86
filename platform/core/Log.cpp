#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// Lines may come from more than one thread (the first scene is built beside the window opening,
// and libraries log from their own threads); a sink may write a line of its own.
struct LogState {
    std::recursive_mutex mutex;
    bool echo = false;
    int nextId = 1;
    std::vector<std::pair<int, Log::Sink>> sinks;
};

LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

void Log::write(std::string_view line) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    std::string text(line);
    if (s.echo) {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
    // A sink may remove itself while it runs; iterate over a copy.
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) {
        sink(text);
    }
}

void Log::setEcho(bool on) {
    std::lock_guard lock(state().mutex);
    state().echo = on;
}

int Log::addSink(Sink sink) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::removeSink(int id) {
    std::lock_guard lock(state().mutex);
    auto& sinks = state().sinks;
    std::erase_if(sinks, [id](const auto& p) { return p.first == id; });
}

LogCapture::LogCapture() {
    id_ = Log::addSink([this](const std::string& line) { lines_.push_back(line); });
}

LogCapture::~LogCapture() {
    Log::removeSink(id_);
}

bool LogCapture::contains(std::string_view fragment) const {
    return count(fragment) > 0;
}

int LogCapture::count(std::string_view fragment) const {
    int n = 0;
    for (const auto& l : lines_) {
        if (l.find(fragment) != std::string::npos) ++n;
    }
    return n;
}

}  // namespace engine
