/*
 * Keeps a tween's parameters in a flat list that is searched from the front. Writes, the
 * constructor's included, go through set(), which looks for the name without regard to case first,
 * so the list holds one entry per name. The typed readers answer empty or null when the value is
 * of another kind; only an int read as a float is converted.
 */
#include "platform/tween/TweenArgs.h"

#include <cctype>

#include "platform/core/GameObject.h"

namespace engine {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char above 127 can be,
        // hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

TweenValue::TweenValue(GameObject& v) : value_(v.ref()) {}

TweenValue::TweenValue(GameObject* v) : value_(v ? v->ref() : Ref<GameObject>{}) {}

std::optional<float> TweenValue::asFloat() const {
    if (auto* i = std::get_if<int>(&value_)) return static_cast<float>(*i);
    if (auto* f = std::get_if<float>(&value_)) return *f;
    return std::nullopt;
}

GameObject* TweenValue::asObject() const {
    auto* r = std::get_if<Ref<GameObject>>(&value_);
    // Null means either another kind or an object since destroyed; isObject() tells the two apart.
    return r ? r->get() : nullptr;
}

Value TweenValue::asValue() const {
    return std::visit(
        [](const auto& v) -> Value {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, Ref<GameObject>>) {
                return std::monostate{};
            } else {
                return v;
            }
        },
        value_);
}

const char* TweenValue::typeName() const {
    // Indexed by the variant's position, so the order must follow Storage: a Vec3 has index 3,
    // "vector".
    static const char* const kNames[] = {"int", "float", "string", "vector", "object"};
    return kNames[value_.index()];
}

TweenArgs::TweenArgs(std::initializer_list<TweenArg> args) {
    for (const TweenArg& a : args) set(a.name, a.value);
}

void TweenArgs::set(std::string_view name, TweenValue value) {
    for (TweenArg& a : args_) {
        if (equalsIgnoringCase(a.name, name)) {
            // The entry keeps its first spelling and its place in the list.
            a.value = std::move(value);
            return;
        }
    }
    args_.push_back({std::string(name), std::move(value)});
}

const TweenValue* TweenArgs::find(std::string_view name) const {
    for (const TweenArg& a : args_) {
        if (equalsIgnoringCase(a.name, name)) return &a.value;
    }
    return nullptr;
}

}  // namespace engine
