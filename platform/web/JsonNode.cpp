/*
 * Wraps nlohmann::json behind an untyped shared pointer, so the header needs no JSON library.
 * parse() builds one immutable document, and each lookup returns a node that points at a value
 * inside it while sharing ownership of the whole. text() reduces a scalar to a string, and
 * parseInt() turns such a string into an int.
 */
#include "platform/web/JsonNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

namespace engine {
namespace {

using Json = nlohmann::json;

// The cast holds because a non-null node_ is only ever made here from the address of a Json; an
// absent node yields null, which callers test first.
const Json* value(const std::shared_ptr<const void>& node) {
    return static_cast<const Json*>(node.get());
}

std::string formatDouble(double v) {
    // Large enough for the fixed form of the largest double, which has 309 digits.
    char buffer[400];
    std::to_chars_result r;
    if (v == 0.0) return "0";  // also -0
    // Fixed notation keeps whole values free of an exponent: 1e20 gives "100000000000000000000",
    // not "1e+20".
    if (std::isfinite(v) && std::floor(v) == v) {
        r = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed);
    } else {
        r = std::to_chars(buffer, buffer + sizeof buffer, v);
    }
    if (r.ec != std::errc()) return "";
    return std::string(buffer, r.ptr);
}

}  // namespace

JsonParseResult JsonNode::parse(std::string_view text) {
    JsonParseResult result;
    try {
        auto document = std::make_shared<const Json>(Json::parse(text.begin(), text.end()));
        // Aliasing constructor: the pointer targets the value, the reference count belongs to the
        // document.
        result.root = JsonNode(std::shared_ptr<const void>(document, document.get()));
    } catch (const Json::exception& e) {
        result.error = std::string("Invalid JSON: ") + e.what();
    } catch (const std::exception& e) {
        result.error = std::string("Cannot read JSON: ") + e.what();
    }
    return result;
}

JsonNode JsonNode::operator[](std::string_view key) const {
    const Json* v = value(node_);
    if (v == nullptr || !v->is_object()) return {};
    auto it = v->find(key);
    if (it == v->end()) return {};
    return JsonNode(std::shared_ptr<const void>(node_, &*it));
}

JsonNode JsonNode::operator[](int index) const {
    const Json* v = value(node_);
    // The const operator[] of the library does not check its range, so the bounds must be tested
    // first.
    if (v == nullptr || !v->is_array() || index < 0 || static_cast<std::size_t>(index) >= v->size())
        return {};
    return JsonNode(std::shared_ptr<const void>(node_, &(*v)[static_cast<std::size_t>(index)]));
}

int JsonNode::size() const {
    const Json* v = value(node_);
    if (v == nullptr || !(v->is_object() || v->is_array())) return 0;
    return static_cast<int>(std::min<std::size_t>(v->size(), std::numeric_limits<int>::max()));
}

std::string JsonNode::text() const {
    const Json* v = value(node_);
    if (v == nullptr) return "";
    switch (v->type()) {
        case Json::value_t::string:
            return v->get_ref<const std::string&>();
        case Json::value_t::boolean:
            return v->get<bool>() ? "True" : "False";
        case Json::value_t::number_integer:
            return std::to_string(v->get<std::int64_t>());
        // The parser stores non-negative integers as unsigned, so values above the int64 maximum
        // keep their digits.
        case Json::value_t::number_unsigned:
            return std::to_string(v->get<std::uint64_t>());
        case Json::value_t::number_float:
            return formatDouble(v->get<double>());
        default:
            return "";
    }
}

std::optional<int> JsonNode::parseInt(std::string_view text) {
    int n = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    if (text.empty()) return std::nullopt;
    auto [ptr, ec] = std::from_chars(first, last, n, 10);
    // from_chars stops at the first character it cannot use: "12a" leaves ptr at 'a' and is
    // rejected, while "2147483648" sets ec.
    if (ec != std::errc() || ptr != last) return std::nullopt;
    return n;
}

}  // namespace engine
