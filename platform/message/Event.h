#pragma once
// A static event: handlers attach and detach by handle; raising calls a snapshot of the handlers
// in the order they attached. A handler detached while the event is being raised is not called
// afterwards.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    int attach(Handler handler) {
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    void detach(int id) {
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto& e) { return e->id == id; });
        if (it == entries_.end()) return;
        (*it)->live = false;
        entries_.erase(it);
    }

    void raise(Args... args) const {
        auto snapshot = entries_;
        for (auto& e : snapshot) {
            if (e->live) e->handler(args...);
        }
    }

    std::size_t handlerCount() const { return entries_.size(); }
    void clear() {
        for (auto& e : entries_) e->live = false;
        entries_.clear();
    }

private:
    struct Entry {
        int id;
        Handler handler;
        bool live;
    };
    int nextId_ = 1;
    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace engine
