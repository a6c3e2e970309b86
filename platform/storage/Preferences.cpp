#include "platform/storage/Preferences.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Utf8.h"
#include "platform/storage/AtomicFile.h"

namespace engine {
namespace {

using Stored = Preferences::Value;

// The file is a small JSON document:
//   {"format": 1, "values": {"music": {"int": 1}, "savedSticker1x": {"float": 1.5}}}
// Floats that JSON cannot hold (NaN, infinities) are written as the strings "nan", "inf", "-inf".
constexpr int kFormat = 1;
constexpr std::size_t kMaxFileBytes = 16 * 1024 * 1024;

struct Store {
    std::string file;
    // Bound to a folder whose file must not be replaced: values are held in memory only, and
    // every write reports failure.
    bool notSaving = false;
    std::map<std::string, Stored, std::less<>> values;
};

Store& store() {
    static Store s;
    return s;
}

nlohmann::json floatToJson(float f) {
    if (std::isnan(f)) return "nan";
    if (std::isinf(f)) return f > 0 ? "inf" : "-inf";
    return static_cast<double>(f);
}

bool floatFromJson(const nlohmann::json& j, float& out) {
    if (j.is_number()) {
        double d = j.get<double>();
        if (std::fabs(d) > std::numeric_limits<float>::max()) return false;
        out = static_cast<float>(d);
        return true;
    }
    if (!j.is_string()) return false;
    const auto& s = j.get_ref<const std::string&>();
    if (s == "nan") {
        out = std::numeric_limits<float>::quiet_NaN();
    } else if (s == "inf" || s == "-inf") {
        out = s[0] == '-' ? -std::numeric_limits<float>::infinity()
                          : std::numeric_limits<float>::infinity();
    } else {
        return false;
    }
    return true;
}

// One entry of the file, or false (with a reason) when it is not as written.
bool parseEntry(const std::string& key, const nlohmann::json& entry, Stored& out,
                std::string& reason) {
    if (!entry.is_object() || entry.size() != 1) {
        reason = "bad entry for key \"" + key + "\"";
        return false;
    }
    const auto only = entry.cbegin();
    const std::string& type = only.key();
    const nlohmann::json& v = only.value();
    if (type == "int" && v.is_number_integer()) {
        const bool fits = v.is_number_unsigned()
                              ? v.get<std::uint64_t>() <= std::numeric_limits<int>::max()
                              : v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
                                    v.get<std::int64_t>() <= std::numeric_limits<int>::max();
        if (!fits) {
            reason = "int out of range for key \"" + key + "\"";
            return false;
        }
        out = static_cast<int>(v.get<std::int64_t>());
        return true;
    }
    if (type == "float") {
        float f = 0;
        if (!floatFromJson(v, f)) {
            reason = "bad float for key \"" + key + "\"";
            return false;
        }
        out = f;
        return true;
    }
    if (type == "string" && v.is_string()) {
        out = v.get<std::string>();
        return true;
    }
    reason = "bad entry for key \"" + key + "\"";
    return false;
}

// Text the JSON reader takes inside quotes: well-formed UTF-8 without raw control characters.
bool isStringText(std::string_view s) {
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
    }
    return isWellFormedUtf8(s);
}

// A key the JSON reader would refuse for its bytes is read as this one, which no preference
// has, and then dropped with its value; as written in the text, and as read.
constexpr std::string_view kRefusedKeyText = "\\u0000refused";
constexpr std::string_view kRefusedKey{"\0refused", 8};

// The text with every quoted string that the JSON reader would refuse for its bytes (not UTF-8,
// or a raw control character) replaced, so that such a byte costs only the entry it is in: a
// refused value reads as null, a refused key as kRefusedKey (counted in `refusedKeys`).
std::string withBadStringsReplaced(std::string_view text, int& refusedKeys) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] != '"') {
            out += text[i++];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
        if (end >= text.size()) {
            // No closing quote: the reader refuses the text as it stands.
            out.append(text.substr(i));
            break;
        }
        const std::string_view quoted = text.substr(i, end + 1 - i);
        i = end + 1;
        if (isStringText(quoted.substr(1, quoted.size() - 2))) {
            out.append(quoted);
            continue;
        }
        const std::size_t next = text.find_first_not_of(" \t\r\n", i);
        if (next != std::string_view::npos && text[next] == ':') {
            ++refusedKeys;
            out += '"';
            out.append(kRefusedKeyText);
            out += '"';
        } else {
            out += "null";
        }
    }
    return out;
}

// Drops every member under kRefusedKey, at every depth.
void dropRefusedKeys(nlohmann::json& node) {
    if (!node.is_structured()) return;
    if (node.is_object()) node.erase(std::string(kRefusedKey));
    for (nlohmann::json& child : node) dropRefusedKeys(child);
}

// Parses the file's text. Returns false (with a reason) when the text is not a preference
// file at all; an entry that is damaged is skipped with a log line and the others are kept.
bool parse(const std::string& text, std::map<std::string, Stored, std::less<>>& out,
           std::string& reason) {
    int refusedKeys = 0;
    nlohmann::json doc =
        nlohmann::json::parse(withBadStringsReplaced(text, refusedKeys), nullptr, false);
    if (doc.is_discarded()) {
        reason = "not valid JSON";
        return false;
    }
    dropRefusedKeys(doc);
    for (int n = 0; n < refusedKeys; ++n) {
        Log::write("preferences: skipped a damaged entry: a key that is not UTF-8 text");
    }
    if (!doc.is_object() || !doc.contains("format") || doc["format"] != kFormat ||
        !doc.contains("values") || !doc["values"].is_object()) {
        reason = "not a preference file";
        return false;
    }
    std::map<std::string, Stored, std::less<>> values;
    for (const auto& [key, entry] : doc["values"].items()) {
        Stored value;
        std::string why;
        if (parseEntry(key, entry, value, why)) {
            values[key] = std::move(value);
        } else {
            Log::write("preferences: skipped a damaged entry: " + why);
        }
    }
    out = std::move(values);
    return true;
}

// Keeps a file that cannot be read as preferences aside, so that the next write cannot destroy
// what may still be rescued from it. False when it could not be moved.
bool keepAside(const std::string& file) {
    std::string error;
    const std::string aside = AtomicFile::keepAside(file, error);
    if (aside.empty()) {
        Log::write("preferences: the damaged file could not be kept aside: " + error);
        return false;
    }
    Log::write("preferences: the damaged file was kept as " + aside);
    return true;
}

std::string serialize(const std::map<std::string, Stored, std::less<>>& values) {
    nlohmann::json entries = nlohmann::json::object();
    for (const auto& [key, v] : values) {
        if (const int* i = std::get_if<int>(&v)) {
            entries[key] = {{"int", *i}};
        } else if (const float* f = std::get_if<float>(&v)) {
            entries[key] = {{"float", floatToJson(*f)}};
        } else {
            entries[key] = {{"string", std::get<std::string>(v)}};
        }
    }
    nlohmann::json doc = {{"format", kFormat}, {"values", std::move(entries)}};
    // Text that is not valid UTF-8 cannot go into JSON as it stands; such bytes are replaced.
    return doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace) + "\n";
}

bool persist() {
    Store& s = store();
    if (s.notSaving) return false;
    if (s.file.empty()) return true;
    std::string text = serialize(s.values);
    std::string error;
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    if (!AtomicFile::write(s.file, bytes, error)) {
        Log::write("preferences not saved: " + error);
        return false;
    }
    return true;
}

template <typename T>
T read(std::string_view key, T fallback) {
    const auto& values = store().values;
    auto it = values.find(key);
    if (it == values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

// Sets `key` to `value`, or removes it when there is none; true when that changed anything.
bool applyChange(std::string_view key, std::optional<Stored> value) {
    auto& values = store().values;
    auto it = values.find(key);
    if (!value) {
        if (it == values.end()) return false;
        values.erase(it);
    } else if (it == values.end()) {
        values.emplace(std::string(key), std::move(*value));
    } else {
        it->second = std::move(*value);
    }
    return true;
}

}  // namespace

void Preferences::open(const std::string& folderPath) {
    Store& s = store();
    std::string folder = folderPath.empty() ? "./" : folderPath;
    if (folder.back() != '/') folder += '/';
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    s.file = folder + std::string(kFileName);
    s.notSaving = false;
    s.values.clear();

    std::vector<std::uint8_t> bytes;
    std::string error;
    std::string reason;
    switch (AtomicFile::read(s.file, kMaxFileBytes, bytes, error)) {
        case AtomicFile::ReadStatus::Missing:
            return;
        case AtomicFile::ReadStatus::Ok:
            if (parse(std::string(bytes.begin(), bytes.end()), s.values, reason)) return;
            break;
        default:
            reason = error;
            break;
    }
    Log::write("preferences damaged, starting empty: " + s.file + ": " + reason);
    s.values.clear();
    if (!keepAside(s.file)) {
        // Writing now would replace the only copy: the values of this run stay in memory.
        Log::write("preferences: not saved during this run");
        s.notSaving = true;
    }
}

void Preferences::close() {
    store().file.clear();
    store().notSaving = false;
    store().values.clear();
}

int Preferences::getInt(std::string_view key, int fallback) {
    return read<int>(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) {
    return read<float>(key, fallback);
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) {
    return read<std::string>(key, std::string(fallback));
}

bool Preferences::setInt(std::string_view key, int value) {
    return Batch().setInt(key, value).commit();
}

bool Preferences::setFloat(std::string_view key, float value) {
    return Batch().setFloat(key, value).commit();
}

bool Preferences::setString(std::string_view key, std::string_view value) {
    return Batch().setString(key, value).commit();
}

bool Preferences::hasKey(std::string_view key) {
    return store().values.contains(key);
}

bool Preferences::deleteKey(std::string_view key) {
    return Batch().deleteKey(key).commit();
}

bool Preferences::deleteAll() {
    store().values.clear();
    return persist();
}

Preferences::Batch& Preferences::Batch::setInt(std::string_view key, int value) {
    changes_.emplace_back(std::string(key), Value(value));
    return *this;
}

Preferences::Batch& Preferences::Batch::setFloat(std::string_view key, float value) {
    changes_.emplace_back(std::string(key), Value(value));
    return *this;
}

Preferences::Batch& Preferences::Batch::setString(std::string_view key, std::string_view value) {
    changes_.emplace_back(std::string(key), Value(std::string(value)));
    return *this;
}

Preferences::Batch& Preferences::Batch::deleteKey(std::string_view key) {
    changes_.emplace_back(std::string(key), std::nullopt);
    return *this;
}

bool Preferences::Batch::commit() {
    bool changed = false;
    for (auto& [key, value] : changes_) changed = applyChange(key, std::move(value)) || changed;
    changes_.clear();
    // Deleting keys that are not there changes nothing and needs no write.
    return changed ? persist() : true;
}

std::string Preferences::filePath() {
    return store().notSaving ? std::string() : store().file;
}

}  // namespace engine
