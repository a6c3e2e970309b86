/*
 * Decodes a byte stream into a Document in one forward pass, optionally writing a log line per
 * record or primitive value. The parser reads the header, then takes top-level records until
 * MessageEnd; objects nested in members and array elements are read by recursion, stored under
 * their own ids and replaced in the parent by a Ref. References may point forward, so they are
 * collected on the way and checked at the end, together with the root and the absence of cycles. A
 * problem in the stream is thrown as a Failure with its byte offset, which Reader::read turns into
 * the error text.
 */
#include "platform/storage/NrbfReader.h"

#include <cstdio>
#include <map>
#include <new>
#include <string_view>
#include <utility>

namespace engine::nrbf {
namespace {

// Thrown by Parser::fail and caught in Reader::read, so it does not leave this file. The offset is
// counted from the start of the stream.
struct Failure {
    std::size_t offset;
    std::string message;
};

// Knows more records than the parser accepts (MethodCall, for one), so that an error can name a
// refused record. The result is nullptr for an unknown code; describeRecord covers that case with
// the number.
const char* recordName(std::uint8_t type) {
    switch (type) {
        case 0:
            return "SerializationHeaderRecord";
        case 1:
            return "ClassWithId";
        case 2:
            return "SystemClassWithMembers";
        case 3:
            return "ClassWithMembers";
        case 4:
            return "SystemClassWithMembersAndTypes";
        case 5:
            return "ClassWithMembersAndTypes";
        case 6:
            return "BinaryObjectString";
        case 7:
            return "BinaryArray";
        case 8:
            return "MemberPrimitiveTyped";
        case 9:
            return "MemberReference";
        case 10:
            return "ObjectNull";
        case 11:
            return "MessageEnd";
        case 12:
            return "BinaryLibrary";
        case 13:
            return "ObjectNullMultiple256";
        case 14:
            return "ObjectNullMultiple";
        case 15:
            return "ArraySinglePrimitive";
        case 16:
            return "ArraySingleObject";
        case 17:
            return "ArraySingleString";
        case 21:
            return "MethodCall";
        case 22:
            return "MethodReturn";
        default:
            return nullptr;
    }
}

std::string describeRecord(std::uint8_t type) {
    const char* name = recordName(type);
    return name != nullptr ? std::string(name) : "unknown record type " + std::to_string(type);
}

// A name or text in the record log, cut short, since a name may be repeated on many log lines.
std::string logged(std::string_view s) {
    return quotedText(s, 200);
}

std::string describeType(const MemberType& t) {
    std::string s = binaryTypeName(t.kind);
    switch (t.kind) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return s + "(" + primitiveTypeName(t.primitive) + ")";
        case BinaryType::SystemClass:
            return s + "(" + logged(t.className) + ")";
        case BinaryType::Class:
            return s + "(" + logged(t.className) + ", library " + std::to_string(t.libraryId) + ")";
        default:
            return s;
    }
}

// A value read where a record is expected: a member value, or an array element, which may
// also be a run of nulls.
struct ReadValue {
    MemberValue value;
    std::int32_t nullRun = 0;  // > 0: this many null elements
};

// Good for one run: run() moves the document out, and the position is not reset. The bytes and the
// log belong to the caller and must outlive the parser.
class Parser {
  public:
    Parser(std::span<const std::uint8_t> bytes, std::vector<std::string>* log)
        : bytes_(bytes), log_(log) {}

    Document run() {
        readHeader();
        for (;;) {
            // The offset of the type byte is taken before it is read, because errors and log lines
            // name the place where a record starts.
            const std::size_t at = pos_;
            const std::uint8_t type = u8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    note(at, 0, "MessageEnd");
                    // The checks on the whole graph must come before the document is handed over.
                    // Bytes after MessageEnd are not looked at.
                    finish();
                    return std::move(doc_);
                case RecordType::BinaryLibrary:
                    readLibrary(at, 0);
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    readObject(type, at, 0);
                    break;
                // The class records without member types (codes 2 and 3) end up here as well:
                // without the types there is no telling how their values are laid out.
                default:
                    fail(at, "unexpected " + describeRecord(type) + " between objects");
            }
        }
    }

  private:
    // Being noreturn, it lets a function that returns a value end in a call to fail without a
    // return statement after it.
    [[noreturn]] void fail(std::size_t at, std::string message) {
        throw Failure{at, std::move(message)};
    }

    // Cannot wrap around, because pos_ moves forward only after the bytes it passes have been
    // checked to exist.
    std::size_t remaining() const { return bytes_.size() - pos_; }

    void need(std::size_t n) {
        if (remaining() < n) fail(pos_, "stream ends inside a record");
    }

    // Assembles the value byte by byte, lowest first, so the result does not depend on the
    // machine's byte order: 2c 01 gives 0x2c + (0x01 << 8) = 300. The unread upper bytes stay
    // zero, as Primitive::bits expects.
    std::uint64_t raw(int size) {
        need(static_cast<std::size_t>(size));
        std::uint64_t v = 0;
        for (int i = 0; i < size; ++i) v |= std::uint64_t{bytes_[pos_ + i]} << (8 * i);
        pos_ += static_cast<std::size_t>(size);
        return v;
    }

    std::uint8_t u8() { return static_cast<std::uint8_t>(raw(1)); }
    std::int32_t i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(raw(4))); }

    // A count or length that the rest of the stream must be able to hold, at `unit` bytes each.
    std::int32_t count(const char* what, std::size_t unit) {
        const std::size_t at = pos_;
        std::int32_t n = i32();
        if (n < 0) fail(at, std::string("negative ") + what);
        // Checked before the caller reserves memory, so that a few damaged bytes cannot ask for a
        // huge block. Ten members at 2 bytes each need 20 bytes after the count itself. The
        // product is taken in 64 bits so that it cannot overflow, and a unit of 0 leaves just the
        // check for a negative number.
        if (static_cast<std::uint64_t>(n) * unit > remaining()) {
            fail(at,
                 std::string(what) + " " + std::to_string(n) + " is more than the stream holds");
        }
        return n;
    }

    std::int32_t objectId(const char* what) {
        const std::size_t at = pos_;
        std::int32_t id = i32();
        // Zero is the one value refused; negative ids are accepted.
        if (id == 0) fail(at, std::string(what) + " 0 is not a valid id");
        return id;
    }

    // LengthPrefixedString: a length in 7-bit groups (at most 5 bytes), then UTF-8 bytes.
    std::string lps() {
        const std::size_t at = pos_;
        std::uint64_t length = 0;
        // Seven bits per byte, lowest group first, with the high bit saying that another byte
        // follows: 96 01 gives 0x16 + (1 << 7) = 150. The shifts run 0, 7, 14, 21, 28, so a sixth
        // byte is refused before it is read.
        for (int shift = 0;; shift += 7) {
            if (shift > 28) fail(at, "bad string length");
            std::uint8_t b = u8();
            length |= std::uint64_t{b & 0x7fu} << shift;
            if ((b & 0x80u) == 0) break;
        }
        // Five groups hold 35 bits, more than a length may have, hence the 64-bit sum and this
        // limit.
        if (length > 0x7fffffffu) fail(at, "bad string length");
        if (length > remaining()) fail(at, "string length past the end of the stream");
        std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_),
                      static_cast<std::size_t>(length));
        pos_ += static_cast<std::size_t>(length);
        return s;
    }

    Primitive primitive(std::uint8_t code, std::size_t at) {
        int size = primitiveSize(code);
        // A size of 0 has to stop here: raw(0) would succeed without consuming anything, and the
        // rest of the stream would be read out of step.
        if (size == 0) fail(at, "unsupported primitive type " + std::to_string(code));
        return {static_cast<PrimitiveType>(code), raw(size)};
    }

    void note(std::size_t at, int depth, const std::string& text) {
        if (log_ == nullptr) return;
        // At the limit one closing line is added, which takes the size past the limit, so the
        // equality below does not hold again and later calls add nothing. The label is dropped as
        // well, since the line it was meant for is not written.
        if (log_->size() >= Reader::kMaxLogLines) {
            if (log_->size() == Reader::kMaxLogLines) log_->push_back("(no further records shown)");
            label_.clear();
            return;
        }
        // Room for the 20 digits of the largest 64-bit offset, the space and the terminating zero.
        char prefix[24];
        std::snprintf(prefix, sizeof prefix, "%6zu ", at);
        log_->push_back(prefix + std::string(static_cast<std::size_t>(depth) * 2, ' ') + label_ +
                        text);
        label_.clear();
    }

    // Names the value whose record is logged next ("name": BinaryObjectString ...).
    void label(std::string text) {
        if (log_ != nullptr) label_ = std::move(text);
    }

    void readHeader() {
        const std::size_t at = pos_;
        if (remaining() == 0) fail(at, "empty stream");
        std::uint8_t type = u8();
        if (type != 0) fail(at, "stream does not start with a header record");
        std::int32_t root = i32();
        std::int32_t header = i32();
        std::int32_t major = i32();
        std::int32_t minor = i32();
        // Logged before the version is checked, so that the log shows the header of a stream that
        // is then refused. The header id is logged but not kept.
        note(at, 0,
             "SerializationHeaderRecord RootId=" + std::to_string(root) +
                 " HeaderId=" + std::to_string(header) + " Version=" + std::to_string(major) + "." +
                 std::to_string(minor));
        if (major != 1 || minor != 0) fail(at, "unsupported stream version");
        if (root == 0) fail(at, "root id 0 is not a valid id");
        doc_.rootId = root;
    }

    void readLibrary(std::size_t at, int depth) {
        std::int32_t id = objectId("library id");
        std::string name = lps();
        // The name is logged first because the next statement moves it into the map.
        note(at, depth,
             "BinaryLibrary LibraryId=" + std::to_string(id) + " LibraryName=" + logged(name));
        if (!doc_.libraries.emplace(id, std::move(name)).second) {
            fail(at, "library id " + std::to_string(id) + " defined twice");
        }
    }

    // Reads the extra information that belongs to a type: a primitive code, a class name, or a
    // class name with a library id. The remaining kinds have none and consume no bytes.
    MemberType typeInfo(BinaryType kind, std::size_t at) {
        MemberType t;
        t.kind = kind;
        switch (kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray: {
                std::uint8_t code = u8();
                if (primitiveSize(code) == 0) {
                    fail(at, "unsupported primitive type " + std::to_string(code));
                }
                t.primitive = static_cast<PrimitiveType>(code);
                break;
            }
            case BinaryType::SystemClass:
                t.className = lps();
                break;
            case BinaryType::Class: {
                t.className = lps();
                const std::size_t libAt = pos_;
                t.libraryId = i32();
                // A library has to be defined earlier in the stream than the first type that names
                // it, so this can be checked at once, unlike object references, which may point
                // forward.
                if (!doc_.libraries.contains(t.libraryId)) {
                    fail(libAt, "unknown library id " + std::to_string(t.libraryId));
                }
                break;
            }
            default:
                break;
        }
        return t;
    }

    BinaryType binaryType(std::size_t at) {
        std::uint8_t code = u8();
        // The codes run from 0 to 7 without a gap, so one comparison is enough to make the cast
        // below valid.
        if (code > static_cast<std::uint8_t>(BinaryType::PrimitiveArray)) {
            fail(at, "unknown member type " + std::to_string(code));
        }
        return static_cast<BinaryType>(code);
    }

    // Reserves `id` for an object whose record starts at `at`; ids are unique in a stream.
    Object& define(std::int32_t id, std::size_t at) {
        // The empty string is a placeholder that holds the id while the object's contents are
        // read. Callers may keep the returned reference through nested reads, because inserting
        // into a std::map does not move its other elements.
        auto [it, inserted] = doc_.objects.try_emplace(id, StringObject{});
        if (!inserted) fail(at, "object id " + std::to_string(id) + " defined twice");
        return it->second;
    }

    // Reads an object record whose type byte (at `at`) has been read; returns its id.
    std::int32_t readObject(std::uint8_t type, std::size_t at, int depth) {
        // Bounds the recursion from readObject through readClassValues or readArray and readValue
        // back to here, which would otherwise let a deeply nested stream use up the call stack.
        if (depth > Reader::kMaxNesting) fail(at, "records nested too deeply");
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId: {
                std::int32_t id = objectId("object id");
                const std::size_t metaAt = pos_;
                std::int32_t metadata = i32();
                // The metadata id is the object id of an earlier record that carried its member
                // types. An object that was itself read from a ClassWithId is not in this map, so
                // its id cannot serve as metadata.
                auto layout = layoutByObject_.find(metadata);
                if (layout == layoutByObject_.end()) {
                    fail(metaAt, "unknown metadata id " + std::to_string(metadata));
                }
                note(at, depth,
                     "ClassWithId ObjectId=" + std::to_string(id) +
                         " MetadataId=" + std::to_string(metadata) + " (" +
                         logged(doc_.layouts[layout->second].name) + ")");
                readClassValues(id, layout->second, at, depth);
                return id;
            }
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
                return readClassWithTypes(type, at, depth);
            case RecordType::BinaryObjectString: {
                std::int32_t id = objectId("object id");
                std::string value = lps();
                note(at, depth,
                     "BinaryObjectString ObjectId=" + std::to_string(id) +
                         " Value=" + logged(value));
                define(id, at) = StringObject{std::move(value)};
                return id;
            }
            case RecordType::BinaryArray:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return readArray(type, at, depth);
            default:
                fail(at, "unexpected " + describeRecord(type));
        }
    }

    // The order of reads is the order of the fields: object id, class name, member count, all the
    // names, all the kind bytes, the extra information for each kind and, for a class from a
    // library, the library id. The member values follow directly.
    std::int32_t readClassWithTypes(std::uint8_t type, std::size_t at, int depth) {
        const bool system =
            type == static_cast<std::uint8_t>(RecordType::SystemClassWithMembersAndTypes);
        std::int32_t id = objectId("object id");
        ClassLayout layout;
        layout.systemClass = system;
        layout.name = lps();
        // Every member needs at least a name length byte and a type byte.
        std::int32_t members = count("member count", 2);
        layout.memberNames.reserve(static_cast<std::size_t>(members));
        for (std::int32_t i = 0; i < members; ++i) layout.memberNames.push_back(lps());
        std::vector<BinaryType> kinds;
        kinds.reserve(static_cast<std::size_t>(members));
        // The kinds stand together ahead of the extra information, so they have to be collected
        // first and completed in a second loop.
        for (std::int32_t i = 0; i < members; ++i) kinds.push_back(binaryType(pos_));
        layout.memberTypes.reserve(kinds.size());
        for (BinaryType kind : kinds) layout.memberTypes.push_back(typeInfo(kind, pos_));
        if (!system) {
            const std::size_t libAt = pos_;
            layout.libraryId = i32();
            if (!doc_.libraries.contains(layout.libraryId)) {
                fail(libAt, "unknown library id " + std::to_string(layout.libraryId));
            }
        }
        std::string text =
            std::string(system ? "SystemClassWithMembersAndTypes" : "ClassWithMembersAndTypes") +
            " ObjectId=" + std::to_string(id) + " Name=" + logged(layout.name);
        if (!system) text += " LibraryId=" + std::to_string(layout.libraryId);
        text += " Members=[";
        for (std::size_t i = 0; i < layout.memberNames.size(); ++i) {
            if (i > 0) text += ", ";
            text += logged(layout.memberNames[i]) + ": " + describeType(layout.memberTypes[i]);
        }
        // Written before the values are read, so that the parent's line comes ahead of the lines
        // of its members, and before the layout is moved away below.
        note(at, depth, text + "]");

        doc_.layouts.push_back(std::move(layout));
        const std::size_t index = doc_.layouts.size() - 1;
        // Registered before the values are read, because an object nested in this one may be of
        // the same class and name this id as its metadata.
        layoutByObject_[id] = index;
        readClassValues(id, index, at, depth);
        return id;
    }

    void readClassValues(std::int32_t id, std::size_t layoutIndex, std::size_t at, int depth) {
        // The id is taken before the members are read, so a nested record that uses the same id is
        // refused as a duplicate.
        Object& slot = define(id, at);
        ClassObject object;
        object.layout = layoutIndex;
        // Nested records may add layouts, so the layout is looked up afresh for every member.
        const std::size_t members = doc_.layouts[layoutIndex].memberTypes.size();
        object.values.reserve(members);
        for (std::size_t i = 0; i < members; ++i) {
            const MemberType& t = doc_.layouts[layoutIndex].memberTypes[i];
            const std::string& name = doc_.layouts[layoutIndex].memberNames[i];
            // A primitive member is stored as bare bytes, its type being known from the layout.
            // Values of the other kinds open with a record type byte, which readValue handles.
            if (t.kind == BinaryType::Primitive) {
                const std::size_t valueAt = pos_;
                Primitive p = primitive(static_cast<std::uint8_t>(t.primitive), valueAt);
                note(valueAt, depth + 1, logged(name) + " = " + p.text());
                object.values.emplace_back(p);
            } else {
                // The references t and name are not used once readValue has run: a nested class
                // record can make the layouts vector grow and leave them dangling.
                const BinaryType kind = t.kind;
                label(logged(name) + ": ");
                object.values.push_back(readValue(kind, depth + 1, false).value);
            }
        }
        // Replaces the placeholder in one go, once all the members have been read.
        slot = std::move(object);
    }

    std::int32_t readArray(std::uint8_t type, std::size_t at, int depth) {
        ArrayObject array;
        array.record = static_cast<RecordType>(type);
        std::int32_t id = objectId("object id");
        std::string text;
        if (array.record == RecordType::BinaryArray) {
            const std::size_t kindAt = pos_;
            std::uint8_t arrayKind = u8();
            if (arrayKind != 0) fail(kindAt, "only single-dimensional arrays are supported");
            const std::size_t rankAt = pos_;
            if (i32() != 1) fail(rankAt, "array rank must be 1");
            // The unit is 0 because the length need not be matched by bytes in the stream: a
            // single five-byte ObjectNullMultiple record can stand for a million elements. Arrays
            // of primitives get their own check further down.
            array.length = count("array length", 0);
            array.elementType = typeInfo(binaryType(pos_), pos_);
            text = "BinaryArray ObjectId=" + std::to_string(id) +
                   " Single Rank=1 Length=" + std::to_string(array.length) +
                   " Type=" + describeType(array.elementType);
        } else {
            array.length = count("array length", 0);
            // These two records carry no element type of their own; it follows from the record
            // type.
            array.elementType.kind = array.record == RecordType::ArraySingleString
                                         ? BinaryType::String
                                         : BinaryType::Object;
            text = std::string(recordName(type)) + " ObjectId=" + std::to_string(id) +
                   " Length=" + std::to_string(array.length);
        }
        note(at, depth, text);
        Object& slot = define(id, at);

        if (array.elementType.kind == BinaryType::Primitive) {
            const int size = primitiveSize(static_cast<std::uint8_t>(array.elementType.primitive));
            // Primitive elements are packed without record bytes, so the space they need is known
            // in advance: 1000 Int32 elements take 4000 bytes. The check must come before the
            // reserve, which trusts the length.
            if (static_cast<std::uint64_t>(array.length) * static_cast<std::uint64_t>(size) >
                remaining()) {
                fail(pos_, "array elements past the end of the stream");
            }
            array.items.reserve(static_cast<std::size_t>(array.length));
            for (std::int32_t i = 0; i < array.length; ++i) {
                const std::size_t valueAt = pos_;
                Primitive p =
                    primitive(static_cast<std::uint8_t>(array.elementType.primitive), valueAt);
                note(valueAt, depth + 1, "[" + std::to_string(i) + "] = " + p.text());
                array.items.emplace_back(i, p);
            }
        } else {
            std::int32_t i = 0;
            while (i < array.length) {
                const std::size_t valueAt = pos_;
                label("[" + std::to_string(i) + "] ");
                ReadValue v = readValue(array.elementType.kind, depth + 1, true);
                if (v.nullRun > 0) {
                    // Compares with the elements left instead of adding to i, which could overflow
                    // for a large run. In an array of 10 with i at 3, a run of 5 fits into the 7
                    // left and moves i to 8.
                    if (v.nullRun > array.length - i)
                        fail(valueAt, "null run past the end of the array");
                    i += v.nullRun;
                } else {
                    // Nulls advance the index without being stored. The items still come out in
                    // ascending order, which the binary search in ArrayObject::at relies on.
                    if (!std::holds_alternative<Null>(v.value))
                        array.items.emplace_back(i, v.value);
                    ++i;
                }
            }
        }
        slot = std::move(array);
        return id;
    }

    // Reads the record that stands for a value of a member (or array element) of type `kind`.
    ReadValue readValue(BinaryType kind, int depth, bool inArray) {
        // Loops because a library record may stand in front of the value that needs it; it is
        // stored and the next record is read. The other accepted records end the loop with a
        // value.
        for (;;) {
            const std::size_t at = pos_;
            const std::uint8_t type = u8();
            switch (static_cast<RecordType>(type)) {
                case RecordType::ObjectNull:
                    note(at, depth, "ObjectNull");
                    return {Null{}};
                case RecordType::MemberReference: {
                    std::int32_t id = objectId("reference");
                    note(at, depth, "MemberReference IdRef=" + std::to_string(id));
                    // The object may come later in the stream, so the id is kept with its offset
                    // and looked up in finish.
                    references_.emplace_back(id, at);
                    return {Ref{id}};
                }
                case RecordType::MemberPrimitiveTyped: {
                    // An Object member says nothing about its contents, so a primitive there
                    // brings its own type code. Members of the other kinds that get here cannot
                    // hold a primitive.
                    if (kind != BinaryType::Object)
                        fail(at, "primitive value in a member of type " +
                                     std::string(binaryTypeName(kind)));
                    Primitive p = primitive(u8(), at);
                    note(at, depth,
                         std::string("MemberPrimitiveTyped ") + primitiveTypeName(p.type) + " " +
                             p.text());
                    return {p};
                }
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    // A class member takes exactly one value, and readClassValues ignores nullRun,
                    // so a run is refused here.
                    if (!inArray) fail(at, describeRecord(type) + " outside an array");
                    std::int32_t n =
                        type == static_cast<std::uint8_t>(RecordType::ObjectNullMultiple256)
                            ? u8()
                            : i32();
                    // Besides negative counts this refuses 0, which readArray would take for a
                    // single ordinary value and count as one element.
                    if (n <= 0) fail(at, "null run of " + std::to_string(n));
                    note(at, depth, describeRecord(type) + " NullCount=" + std::to_string(n));
                    return {Null{}, n};
                }
                case RecordType::BinaryLibrary:
                    readLibrary(at, depth);
                    continue;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                case RecordType::BinaryObjectString:
                case RecordType::BinaryArray:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    // An object written in place is stored in the document under its own id, so
                    // the parent holds the same kind of Ref as it would for a MemberReference.
                    return {Ref{readObject(type, at, depth)}};
                default:
                    fail(at, "unexpected " + describeRecord(type) + " as a value");
            }
        }
    }

    // The order matters: checkAcyclic fetches children with objects.at, which would throw an
    // exception that Reader::read does not catch if a reference led nowhere. The loop over the
    // references rules that out first.
    void finish() {
        if (doc_.find(doc_.rootId) == nullptr) {
            fail(pos_, "root object " + std::to_string(doc_.rootId) + " is not in the stream");
        }
        for (const auto& [id, at] : references_) {
            if (doc_.find(id) == nullptr)
                fail(at, "reference to unknown object id " + std::to_string(id));
        }
        checkAcyclic();
    }

    // None of the object graphs we store can hold a cycle, and code that walks a document may
    // rely on that; a stream with one is refused.
    void checkAcyclic() {
        // No mark means not visited yet, Open means on the path being followed, and Done means
        // that everything below has been followed. With 1 -> 2 -> 3 -> 1 the last step meets 1
        // still Open, which is a cycle. When 2 and 3 both refer to 4, the second visit finds 4
        // Done and passes on.
        enum class Mark : std::uint8_t { Open, Done };
        std::map<std::int32_t, Mark> marks;
        auto children = [this](const Object& o) {
            std::vector<std::int32_t> out;
            auto add = [&out](const MemberValue& v) {
                if (const Ref* r = std::get_if<Ref>(&v)) out.push_back(r->id);
            };
            if (const auto* c = std::get_if<ClassObject>(&o)) {
                for (const auto& v : c->values) add(v);
            } else if (const auto* a = std::get_if<ArrayObject>(&o)) {
                for (const auto& item : a->items) add(item.second);
            }
            return out;
        };
        // Starts from each object in turn, not just from the root, so that a cycle the root does
        // not reach is found too.
        for (const auto& [start, object] : doc_.objects) {
            if (marks.contains(start)) continue;
            // Depth-first without recursion: each frame is an object and its unvisited children.
            std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> stack;
            // Marked before its children are followed, so that an object referring to itself is
            // caught as well.
            marks[start] = Mark::Open;
            stack.emplace_back(start, children(object));
            while (!stack.empty()) {
                // References into the top frame: they end with the pop_back or the emplace_back
                // below, so neither is used after those calls.
                auto& [id, next] = stack.back();
                if (next.empty()) {
                    marks[id] = Mark::Done;
                    stack.pop_back();
                    continue;
                }
                std::int32_t child = next.back();
                next.pop_back();
                auto mark = marks.find(child);
                if (mark != marks.end()) {
                    if (mark->second == Mark::Open) {
                        // The whole stream has been read by now, so the offset reported is the end
                        // of the last record and not the place of the reference.
                        fail(pos_, "reference cycle through object " + std::to_string(child));
                    }
                    continue;
                }
                marks[child] = Mark::Open;
                std::vector<std::int32_t> grandchildren = children(doc_.objects.at(child));
                stack.emplace_back(child, std::move(grandchildren));
            }
        }
    }

    std::span<const std::uint8_t> bytes_;
    std::vector<std::string>* log_;
    std::size_t pos_ = 0;
    // Text put in front of the next log line and cleared by note; it stays empty when there is no
    // log.
    std::string label_;
    Document doc_;
    // From the object id of a class record with types to its index in doc_.layouts. An index stays
    // valid when the vector grows, where a pointer would not.
    std::map<std::int32_t, std::size_t> layoutByObject_;
    std::vector<std::pair<std::int32_t, std::size_t>> references_;  // id, offset of the record
};

}  // namespace

std::string quotedText(std::string_view text, std::size_t shown) {
    std::string out = "\"";
    // The loop variable is unsigned so that bytes from 0x80 up, as in UTF-8 text, are not taken
    // for control characters and pass unchanged. A tab comes out as \x09.
    for (unsigned char c : text.substr(0, shown)) {
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    // The limit and the total both count bytes of the input, not characters or escapes: 250 bytes
    // with a limit of 200 give the first 200, the closing quote and then the note "... (250
    // bytes)".
    if (text.size() > shown) out += "... (" + std::to_string(text.size()) + " bytes)";
    return out;
}

ReadResult Reader::read(std::span<const std::uint8_t> bytes, std::vector<std::string>* recordLog) {
    ReadResult result;
    try {
        // The document is assigned only if the whole run succeeds, so a partly read graph is not
        // handed out. The log keeps the lines written up to the failure, which show how far the
        // reading got.
        result.document = Parser(bytes, recordLog).run();
    } catch (const Failure& f) {
        result.error = "at byte " + std::to_string(f.offset) + ": " + f.message;
    } catch (const std::bad_alloc&) {
        result.error = "out of memory";
    }
    return result;
}

}  // namespace engine::nrbf
