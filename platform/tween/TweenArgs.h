#pragma once
// The named-parameter table of a tween request:
//
//   engine::Tween::rotateBy(button, {{"z", 2}, {"easeType", "easeInOutBack"},
//                                    {"loopType", "pingPong"}, {"delay", 0}});
//
// Names are matched without regard to case ("easeType" and "easetype" are one parameter); when a
// name is given twice the later value holds. Values are whole numbers, floats, texts, points and
// object references (the completion target).
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Value.h"

namespace engine {

class GameObject;

class TweenValue {
  public:
    using Storage = std::variant<int, float, std::string, Vec3, Ref<GameObject>>;

    TweenValue(int v) : value_(v) {}                         // NOLINT: table literal
    TweenValue(float v) : value_(v) {}                       // NOLINT
    TweenValue(double v) : value_(static_cast<float>(v)) {}  // NOLINT
    TweenValue(const char* v) : value_(std::string(v)) {}    // NOLINT
    TweenValue(std::string v) : value_(std::move(v)) {}      // NOLINT
    TweenValue(Vec3 v) : value_(v) {}                        // NOLINT
    TweenValue(Ref<GameObject> v) : value_(std::move(v)) {}  // NOLINT
    TweenValue(GameObject& v);                               // NOLINT
    TweenValue(GameObject* v);                               // NOLINT

    const Storage& storage() const { return value_; }

    // The number, for an int or a float.
    std::optional<float> asFloat() const;
    const std::string* asString() const { return std::get_if<std::string>(&value_); }
    const Vec3* asVec3() const { return std::get_if<Vec3>(&value_); }
    bool isObject() const { return std::holds_alternative<Ref<GameObject>>(value_); }
    GameObject* asObject() const;
    // As an argument of a method called by name (an object reference has no such form: none).
    Value asValue() const;
    // The held kind, for log lines: "int", "float", "string", "vector", "object".
    const char* typeName() const;

  private:
    Storage value_;
};

struct TweenArg {
    std::string name;
    TweenValue value;
};

class TweenArgs {
  public:
    TweenArgs() = default;
    TweenArgs(std::initializer_list<TweenArg> args);

    // Sets a parameter, replacing one of the same name in any case.
    void set(std::string_view name, TweenValue value);
    // The parameter of this name in any case, or nullptr.
    const TweenValue* find(std::string_view name) const;
    bool has(std::string_view name) const { return find(name) != nullptr; }

    std::size_t size() const { return args_.size(); }
    const std::vector<TweenArg>& entries() const { return args_; }

  private:
    std::vector<TweenArg> args_;
};

// ASCII comparison without regard to case.
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace engine
