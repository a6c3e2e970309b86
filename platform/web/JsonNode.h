#pragma once
// A read-only view of one node of a parsed JSON document. Nodes are cheap to copy and keep their
// document alive. Indexing never fails: a missing member, an index out of range, or indexing a
// node that is not an object or array gives an absent node, and indexing an absent node stays
// absent, so `root["a"]["b"]` is safe whatever the document holds.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct JsonParseResult;

class JsonNode {
  public:
    JsonNode() = default;  // absent

    // Never throws; a syntax error is reported in the result with an absent root.
    static JsonParseResult parse(std::string_view text);

    // Present in the document (a JSON null is present).
    bool exists() const { return node_ != nullptr; }

    // Member of an object by its key.
    JsonNode operator[](std::string_view key) const;
    // Element of an array; negative or too large gives an absent node.
    JsonNode operator[](int index) const;

    // Members of an object or elements of an array; 0 for anything else.
    int size() const;

    // The text form the game compares by: a string's characters; a whole number's decimal
    // digits with no fraction part (25.0 gives "25"); other numbers in their shortest decimal
    // form ("25.5"); true and false as "True" and "False"; "" for null, absent, arrays and
    // objects.
    std::string text() const;

    // The text form read as a 32-bit whole number (see parseInt).
    std::optional<int> toInt() const { return parseInt(text()); }

    // A decimal whole number with an optional leading '-', nothing else (no blanks, no '+', no
    // fraction); empty when the text is anything else or does not fit in an int.
    static std::optional<int> parseInt(std::string_view text);

  private:
    explicit JsonNode(std::shared_ptr<const void> node) : node_(std::move(node)) {}

    // Points at the JSON value and shares ownership of the whole document.
    std::shared_ptr<const void> node_;
};

struct JsonParseResult {
    JsonNode root;      // absent when parsing failed
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

}  // namespace engine
