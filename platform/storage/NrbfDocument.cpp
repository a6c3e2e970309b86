/*
 * Answers lookups in a decoded object graph and converts primitive values between raw bits, C++
 * numbers and text. Objects refer to one another by id, so a walk finds an object in the
 * document's map and follows a Ref from it through classAt or one of the typed finders. Member
 * names live in the shared layouts, not in the objects: a lookup by name goes through the layout
 * to an index and from there to the value. An absent id, an object of another kind or an unknown
 * name gives nullptr or nullopt rather than an exception.
 */
#include "platform/storage/NrbfDocument.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>

namespace engine::nrbf {

// Takes the raw byte so that a code straight from a stream can be tested: a code without a case
// here falls out of the switch and gives 0, which the reader treats as unsupported. A type added
// to PrimitiveType needs its size here before it can be read.
int primitiveSize(std::uint8_t code) {
    switch (static_cast<PrimitiveType>(code)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
    }
    return 0;
}

const char* primitiveTypeName(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Boolean:
            return "Boolean";
        case PrimitiveType::Byte:
            return "Byte";
        case PrimitiveType::Double:
            return "Double";
        case PrimitiveType::Int16:
            return "Int16";
        case PrimitiveType::Int32:
            return "Int32";
        case PrimitiveType::Int64:
            return "Int64";
        case PrimitiveType::SByte:
            return "SByte";
        case PrimitiveType::Single:
            return "Single";
        case PrimitiveType::TimeSpan:
            return "TimeSpan";
        case PrimitiveType::DateTime:
            return "DateTime";
        case PrimitiveType::UInt16:
            return "UInt16";
        case PrimitiveType::UInt32:
            return "UInt32";
        case PrimitiveType::UInt64:
            return "UInt64";
    }
    return "?";
}

const char* binaryTypeName(BinaryType type) {
    switch (type) {
        case BinaryType::Primitive:
            return "Primitive";
        case BinaryType::String:
            return "String";
        case BinaryType::Object:
            return "Object";
        case BinaryType::SystemClass:
            return "SystemClass";
        case BinaryType::Class:
            return "Class";
        case BinaryType::ObjectArray:
            return "ObjectArray";
        case BinaryType::StringArray:
            return "StringArray";
        case BinaryType::PrimitiveArray:
            return "PrimitiveArray";
    }
    return "?";
}

// The index found also selects the member's entry in memberTypes and in ClassObject::values, which
// run parallel to the names. If a name occurs twice, the first one wins.
std::optional<std::size_t> ClassLayout::find(std::string_view member) const {
    auto it = std::find(memberNames.begin(), memberNames.end(), member);
    if (it == memberNames.end()) return std::nullopt;
    return static_cast<std::size_t>(it - memberNames.begin());
}

// Goes through the unsigned type so that the upper 32 bits stay zero: -1 is kept as
// 0x00000000ffffffff. A sign-extended value would not compare equal to the same number read from a
// stream.
Primitive Primitive::int32(std::int32_t v) {
    return {PrimitiveType::Int32, static_cast<std::uint32_t>(v)};
}

Primitive Primitive::single(float v) {
    return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v)};
}

// No conversion between types: an Int16 or a Byte gives nullopt too, even though its value would
// fit.
std::optional<std::int32_t> Primitive::asInt32() const {
    if (type != PrimitiveType::Int32) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

std::optional<float> Primitive::asSingle() const {
    if (type != PrimitiveType::Single) return std::nullopt;
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

std::string Primitive::text() const {
    char buf[64];
    switch (type) {
        case PrimitiveType::Boolean:
            return bits != 0 ? "true" : "false";
        case PrimitiveType::SByte:
            return std::to_string(static_cast<std::int8_t>(bits));
        case PrimitiveType::Int16:
            return std::to_string(static_cast<std::int16_t>(bits));
        case PrimitiveType::Int32:
            return std::to_string(static_cast<std::int32_t>(bits));
        case PrimitiveType::Int64:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return std::to_string(static_cast<std::int64_t>(bits));
        // Nine significant digits are enough to tell any two floats apart, and seventeen do the
        // same for doubles below.
        case PrimitiveType::Single:
            std::snprintf(
                buf, sizeof buf, "%.9g",
                static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
            return buf;
        case PrimitiveType::Double:
            std::snprintf(buf, sizeof buf, "%.17g", std::bit_cast<double>(bits));
            return buf;
        // The unsigned types need no cast, since their bits are already zero-extended.
        default:
            return std::to_string(bits);
    }
}

// Binary search, so items must stay in ascending index order. With items at 2 and 5, at(3) lands
// on the item at 5, sees that the index differs and answers Null. An index outside the array gives
// Null in the same way, so the result does not tell the two apart.
MemberValue ArrayObject::at(std::int32_t index) const {
    auto it = std::lower_bound(items.begin(), items.end(), index,
                               [](const auto& item, std::int32_t i) { return item.first < i; });
    if (it == items.end() || it->first != index) return Null{};
    return it->second;
}

const Object* Document::find(std::int32_t id) const {
    auto it = objects.find(id);
    return it == objects.end() ? nullptr : &it->second;
}

// An id that exists but names a string or an array gives nullptr, just as an unknown id does.
const ClassObject* Document::findClass(std::int32_t id) const {
    const Object* o = find(id);
    return o == nullptr ? nullptr : std::get_if<ClassObject>(o);
}

const StringObject* Document::findString(std::int32_t id) const {
    const Object* o = find(id);
    return o == nullptr ? nullptr : std::get_if<StringObject>(o);
}

const ArrayObject* Document::findArray(std::int32_t id) const {
    const Object* o = find(id);
    return o == nullptr ? nullptr : std::get_if<ArrayObject>(o);
}

const ClassObject* Document::classAt(const MemberValue& value) const {
    const Ref* ref = std::get_if<Ref>(&value);
    return ref == nullptr ? nullptr : findClass(ref->id);
}

// A member that is present but null gives a pointer to a Null value, while nullptr means that the
// member cannot be found. The second bounds check covers an object holding fewer values than its
// layout has members.
const MemberValue* Document::member(const ClassObject& object, std::string_view name) const {
    if (object.layout >= layouts.size()) return nullptr;
    auto index = layouts[object.layout].find(name);
    if (!index || *index >= object.values.size()) return nullptr;
    return &object.values[*index];
}

}  // namespace engine::nrbf
