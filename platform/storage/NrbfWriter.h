#pragma once
// Writes a Document as an MS-NRBF stream, record for record as the .NET binary serializer
// writes the same object graph with member types always written:
//   - the header names the root as object 1; objects are numbered in the order the writer
//     meets them (the ids in the Document only say which values refer to which object), and a
//     library takes the next number when it is first needed, its record written just before
//     the record that needs it;
//   - objects are written breadth-first from the root: a member or element that holds a class
//     or array object is a MemberReference, and the object follows later in the order it was
//     first referred to;
//   - a string is written in place as a BinaryObjectString the first time it is met and as a
//     MemberReference after that;
//   - the first object of each layout carries the class metadata, each later one is a
//     ClassWithId pointing at it (objects share a layout by sharing its index);
//   - runs of null array elements are one ObjectNull, an ObjectNullMultiple256 (2 to 255) or
//     an ObjectNullMultiple (more).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/NrbfDocument.h"

namespace engine::nrbf {

struct WriteResult {
    std::vector<std::uint8_t> bytes;
    std::string error;  // set when the document cannot be written (a dangling reference, a value
                        // that does not fit its member's type); `bytes` is then empty
    bool ok() const { return error.empty(); }
};

class Writer {
  public:
    static WriteResult write(const Document& document);
};

}  // namespace engine::nrbf
