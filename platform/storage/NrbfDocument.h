#pragma once
// An object graph in the MS-NRBF stream format of the .NET binary serializer, as read by
// NrbfReader and written by NrbfWriter.
//
// The model covers the record kinds our save files use: classes with member types (their own
// or the runtime's system classes), strings, single-dimensional arrays, primitive values, null
// and references. Objects are kept by object id; a member or array element that holds an object
// holds a Ref to its id. The class metadata (name, member names and types) is kept once per
// class record in `layouts` and shared by every object of that class.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::nrbf {

// The record type byte that opens each record.
enum class RecordType : std::uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// Primitive types with a fixed size. (The format also knows Char, Decimal, Null and String as
// primitive type codes; none of them is supported here.)
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// Size in bytes of a supported primitive type; 0 for a code that is not supported.
int primitiveSize(std::uint8_t code);
const char* primitiveTypeName(PrimitiveType type);

// How a member (or an array's element) is typed in the stream.
enum class BinaryType : std::uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

const char* binaryTypeName(BinaryType type);

struct MemberType {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::Int32;  // Primitive, PrimitiveArray
    std::string className;                           // SystemClass, Class
    std::int32_t libraryId = 0;                      // Class

    static MemberType ofPrimitive(PrimitiveType t) { return {BinaryType::Primitive, t, {}, 0}; }
    static MemberType ofString() { return {BinaryType::String, PrimitiveType::Int32, {}, 0}; }
    static MemberType ofSystemClass(std::string name) {
        return {BinaryType::SystemClass, PrimitiveType::Int32, std::move(name), 0};
    }
    static MemberType ofClass(std::string name, std::int32_t library) {
        return {BinaryType::Class, PrimitiveType::Int32, std::move(name), library};
    }
    bool operator==(const MemberType&) const = default;
};

// The metadata of one class record.
struct ClassLayout {
    std::string name;
    bool systemClass = false;    // a class of the runtime's own library: no library id
    std::int32_t libraryId = 0;  // when not a system class
    std::vector<std::string> memberNames;
    std::vector<MemberType> memberTypes;  // one per member name

    // Index of the member called `member`, if any.
    std::optional<std::size_t> find(std::string_view member) const;
};

struct Null {
    bool operator==(const Null&) const = default;
};

struct Ref {
    std::int32_t id = 0;
    bool operator==(const Ref&) const = default;
};

// A primitive value: its type and its little-endian bytes, zero-extended to 64 bits.
struct Primitive {
    PrimitiveType type = PrimitiveType::Int32;
    std::uint64_t bits = 0;

    static Primitive int32(std::int32_t v);
    static Primitive single(float v);

    std::optional<std::int32_t> asInt32() const;
    std::optional<float> asSingle() const;
    std::string text() const;  // the value in plain text, for dumps
    bool operator==(const Primitive&) const = default;
};

using MemberValue = std::variant<Null, Primitive, Ref>;

struct ClassObject {
    std::size_t layout = 0;           // index into Document::layouts
    std::vector<MemberValue> values;  // one per member of the layout
};

struct StringObject {
    std::string value;  // the bytes as stored (UTF-8 when written by the serializer)
};

struct ArrayObject {
    // How the array was (or is to be) written: BinaryArray, ArraySingleObject or
    // ArraySingleString.
    RecordType record = RecordType::BinaryArray;
    MemberType elementType;
    std::int32_t length = 0;
    // The elements that are not null, by ascending index. Null elements are not stored, so an
    // array of many nulls costs no memory.
    std::vector<std::pair<std::int32_t, MemberValue>> items;

    MemberValue at(std::int32_t index) const;
};

using Object = std::variant<ClassObject, StringObject, ArrayObject>;

struct Document {
    std::int32_t rootId = 1;
    std::map<std::int32_t, std::string> libraries;  // library id -> library name
    std::vector<ClassLayout> layouts;
    std::map<std::int32_t, Object> objects;

    const Object* find(std::int32_t id) const;
    const ClassObject* findClass(std::int32_t id) const;
    const StringObject* findString(std::int32_t id) const;
    const ArrayObject* findArray(std::int32_t id) const;

    const ClassLayout& layoutOf(const ClassObject& object) const { return layouts[object.layout]; }
    // The class object `value` refers to, if it refers to one.
    const ClassObject* classAt(const MemberValue& value) const;
    // The value of `member` of `object`, if the class has such a member.
    const MemberValue* member(const ClassObject& object, std::string_view member) const;
};

}  // namespace engine::nrbf
