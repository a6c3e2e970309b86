#pragma once
// A strict reader of MS-NRBF streams (the .NET binary serializer's format) into a Document.
//
// Every length, count and id is checked against the bytes that are there: a truncated, damaged
// or hostile stream (an unknown or misplaced record, a length past the end, a duplicate object
// id, a reference to an object that is not in the stream, a reference cycle, a count the stream
// cannot hold) is refused with a message, never read in part. Memory use is bounded by the size
// of the input.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/NrbfDocument.h"

namespace engine::nrbf {

struct ReadResult {
    std::optional<Document> document;  // set only when the whole stream was read
    std::string error;                 // why not, e.g. "at byte 40: length past the end"
};

class Reader {
  public:
    // Reads one stream, from its header record to its MessageEnd; bytes after it are ignored,
    // as the serializer ignores them. When `recordLog` is given it receives one line per record
    // (and per primitive member value) read, also those read before an error, up to
    // kMaxLogLines.
    static ReadResult read(std::span<const std::uint8_t> bytes,
                           std::vector<std::string>* recordLog = nullptr);

    // Records nested inside one another deeper than this are refused.
    static constexpr int kMaxNesting = 32;
    // The record log stops after this many lines.
    static constexpr std::size_t kMaxLogLines = 100000;
};

// `text` in double quotes, safe to print on a terminal: each control character, double quote
// and backslash is written as \xNN. A text longer than `shown` bytes is cut there and followed
// by "... (N bytes)".
std::string quotedText(std::string_view text, std::size_t shown = std::string_view::npos);

}  // namespace engine::nrbf
