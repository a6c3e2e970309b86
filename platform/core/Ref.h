#pragma once
// Weak references to objects and components. A reference reads as empty once its target has been
// destroyed (at the end of the frame in which destroy was asked), so stored references never
// dangle: "a stored instance whose object was removed counts as none".
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class GameObject;
class Component;

namespace detail {
bool isDestroyed(const GameObject& o);
bool isDestroyed(const Component& c);
}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
    explicit Ref(std::weak_ptr<T> target) : target_(std::move(target)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : target_(other.weak()) {}  // NOLINT: derived to base

    // The target, or nullptr once it is destroyed. The pointer is valid until the end of the
    // current frame's handlers; do not keep it.
    T* get() const {
        auto strong = target_.lock();
        if (!strong || detail::isDestroyed(*strong)) return nullptr;
        return strong.get();
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { target_.reset(); }

    const std::weak_ptr<T>& weak() const { return target_; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    std::weak_ptr<T> target_;
};

}  // namespace engine
