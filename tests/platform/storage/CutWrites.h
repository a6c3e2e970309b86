#pragma once
// Cuts the saves of this process short, as a crash or a power cut would: the first `allowed`
// files written are put in place, every later write fails at its rename (EIO) and leaves the
// old file as it was, as the end of the process would. From write number `resumeAt` (counted
// from 0) on, writes go through again, as after a full disk that made room. Counts the writes
// either way. Restores the system's calls when it goes.
#include <cerrno>
#include <climits>

#include "platform/storage/AtomicFile.h"

namespace testkit {

class CutWrites {
  public:
    explicit CutWrites(int allowed = INT_MAX, int resumeAt = INT_MAX)
        : saved_(engine::AtomicFile::diskCalls()) {
        state() = {allowed, resumeAt, 0, saved_.rename};
        engine::AtomicFile::diskCalls().rename = &rename;
    }
    ~CutWrites() { engine::AtomicFile::diskCalls() = saved_; }
    CutWrites(const CutWrites&) = delete;
    CutWrites& operator=(const CutWrites&) = delete;

    // Writes tried since the object was made, cut or not.
    int writes() const { return state().tried; }

  private:
    struct State {
        int allowed = 0;
        int resumeAt = 0;
        int tried = 0;
        int (*rename)(const char*, const char*) = nullptr;
    };
    static State& state() {
        static State s;
        return s;
    }
    static int rename(const char* from, const char* to) {
        State& s = state();
        const int n = s.tried++;
        if (n < s.allowed || n >= s.resumeAt) return s.rename(from, to);
        errno = EIO;
        return -1;
    }

    engine::AtomicFile::DiskCalls saved_;
};

}  // namespace testkit
