#pragma once
// String-keyed messages with an optional payload (none, bool, int, float or string), a sender
// and a delay. Listeners are added and removed per message type; a message is delivered at once
// (or after its delay, on the game clock) to a snapshot of the type's listeners in the order they
// were added. A listener removed during delivery is not called afterwards. A listener that
// expects another payload type is skipped with a log line.
//
// Each world has its own dispatcher: MessageDispatcher::get() is the current world's.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/message/Event.h"

namespace engine {

using Payload = std::variant<std::monostate, bool, int, float, std::string>;

struct Message {
    std::string type;
    Payload payload;
    Ref<GameObject> sender;
};

const char* payloadTypeName(std::size_t index);

class MessageDispatcher : public WorldSystem {
public:
    using Handler = std::function<void(const Message&)>;

    static MessageDispatcher& get() { return World::current().system<MessageDispatcher>(); }

    // A listener that takes the message as it comes (no payload check).
    int addListener(std::string type, Handler handler, Component* owner = nullptr);

    // A listener with a payload of type T (void: no payload expected, any payload accepted).
    template <class T, class F>
    int listen(std::string type, F&& f, Component* owner = nullptr) {
        if constexpr (std::is_void_v<T>) {
            return addListenerChecked(std::move(type), std::variant_npos,
                                      [fn = std::forward<F>(f)](const Message&) { fn(); }, owner);
        } else {
            constexpr std::size_t index = indexOf<T>();
            return addListenerChecked(
                std::move(type), index,
                [fn = std::forward<F>(f)](const Message& m) { fn(std::get<T>(m.payload)); },
                owner);
        }
    }

    void removeListener(std::string_view type, int id);
    void removeListeners(Component* owner);
    std::size_t listenerCount(std::string_view type) const;

    void send(std::string type, Payload payload = {}, GameObject* sender = nullptr,
              float delaySeconds = 0);

    // Every message as it is delivered (tests record the messages sent).
    Event<const Message&> delivered;

    FramePhase phase() const override { return FramePhase::Animation; }
    void tick() override;

private:
    template <class T>
    static constexpr std::size_t indexOf() {
        if constexpr (std::is_same_v<T, bool>) return 1;
        else if constexpr (std::is_same_v<T, int>) return 2;
        else if constexpr (std::is_same_v<T, float>) return 3;
        else {
            static_assert(std::is_same_v<T, std::string>, "payloads are bool, int, float, string");
            return 4;
        }
    }

    struct Listener {
        int id;
        std::size_t expects;  // variant index, or npos for any
        Handler handler;
        bool hasOwner;
        std::weak_ptr<Component> owner;
        bool live = true;
    };
    struct Delayed {
        double dueAt;
        Message message;
    };

    int addListenerChecked(std::string type, std::size_t expects, Handler handler,
                           Component* owner);
    void deliver(const Message& m);

    int nextId_ = 1;
    std::unordered_map<std::string, std::vector<std::shared_ptr<Listener>>> listeners_;
    std::vector<Delayed> delayed_;
};

}  // namespace engine
