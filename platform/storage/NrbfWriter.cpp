/*
 * Turns a Document into the bytes of one stream. An Emitter holds the state of a single write: the
 * output, one id counter, the maps from document ids to stream ids, and a queue of objects that
 * are numbered but not yet written. It writes the header, then drains the queue, and writing one
 * object's values may number and queue further objects. Writer::write gives each call a fresh
 * Emitter and turns a thrown failure into error text.
 */
#include "platform/storage/NrbfWriter.h"

#include <deque>
#include <map>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace engine::nrbf {
namespace {

struct Failure {
    std::string message;
};

// Good for one run only, since the id maps and the counter are not reset and the output is moved
// out at the end. The Document is held by reference and must outlive it.
class Emitter {
  public:
    explicit Emitter(const Document& doc) : doc_(doc) {}

    std::vector<std::uint8_t> run() {
        if (doc_.find(doc_.rootId) == nullptr) fail("the root object is missing");
        // The root is numbered before any library can take an id, so it gets 1, the root id that
        // the header states as a constant.
        objectIds_[doc_.rootId] = nextId_++;
        u8(static_cast<std::uint8_t>(RecordType::SerializedStreamHeader));
        i32(1);
        i32(-1);
        i32(1);
        i32(0);
        queue_.push_back(doc_.rootId);
        // Ends even when objects refer to each other in a circle: an id is queued only when it is
        // first numbered, so meeting it again adds a reference and no work.
        while (!queue_.empty()) {
            std::int32_t id = queue_.front();
            queue_.pop_front();
            writeObject(id);
        }
        record(RecordType::MessageEnd);
        return std::move(out_);
    }

  private:
    [[noreturn]] static void fail(std::string message) { throw Failure{std::move(message)}; }

    void u8(std::uint8_t v) { out_.push_back(v); }
    // Lowest byte first: 0x12345678 with size 4 gives 78 56 34 12.
    void raw(std::uint64_t v, int size) {
        for (int i = 0; i < size; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }
    void i32(std::int32_t v) { raw(static_cast<std::uint32_t>(v), 4); }
    void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
    // The length goes before the text in groups of seven bits, lowest first, with the high bit set
    // while more follow: 300 is written as AC 02. The loop tests at its end so that an empty
    // string still gets its single zero byte.
    void lps(std::string_view s) {
        if (s.size() > 0x7fffffffu) fail("string too long");
        std::uint32_t n = static_cast<std::uint32_t>(s.size());
        do {
            std::uint8_t b = n & 0x7fu;
            n >>= 7;
            u8(n != 0 ? static_cast<std::uint8_t>(b | 0x80u) : b);
        } while (n != 0);
        out_.insert(out_.end(), s.begin(), s.end());
    }

    // The stream id of library `id`, writing its record first when it is new.
    std::int32_t library(std::int32_t id) {
        if (auto it = libraryIds_.find(id); it != libraryIds_.end()) return it->second;
        auto name = doc_.libraries.find(id);
        if (name == doc_.libraries.end()) fail("unknown library id " + std::to_string(id));
        std::int32_t streamId = nextId_++;
        libraryIds_[id] = streamId;
        record(RecordType::BinaryLibrary);
        i32(streamId);
        lps(name->second);
        return streamId;
    }

    void typeKind(const MemberType& t) { u8(static_cast<std::uint8_t>(t.kind)); }

    void typeInfo(const MemberType& t) {
        switch (t.kind) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                u8(static_cast<std::uint8_t>(t.primitive));
                break;
            case BinaryType::SystemClass:
                lps(t.className);
                break;
            case BinaryType::Class:
                lps(t.className);
                // Relies on needLibraries having run for this type before the current record
                // began; by now the library record could no longer be inserted.
                i32(libraryIds_.at(t.libraryId));
                break;
            default:
                break;
        }
    }

    void needLibraries(const MemberType& t) {
        if (t.kind == BinaryType::Class) library(t.libraryId);
    }

    // Writes the bare bits with no record or type byte, because the metadata already gives the
    // type. The type must therefore match exactly, and a Null is refused too.
    void primitive(const MemberValue& v, PrimitiveType type) {
        const Primitive* p = std::get_if<Primitive>(&v);
        if (p == nullptr || p->type != type) {
            fail(std::string("a member of type ") + primitiveTypeName(type) +
                 " holds another value");
        }
        raw(p->bits, primitiveSize(static_cast<std::uint8_t>(type)));
    }

    // Zero or fewer writes nothing, so callers need not test for an empty gap. 255 still fits the
    // one-byte count; 256 takes the four-byte form.
    void nulls(std::int64_t n) {
        if (n <= 0) return;
        if (n == 1) {
            record(RecordType::ObjectNull);
        } else if (n < 256) {
            record(RecordType::ObjectNullMultiple256);
            u8(static_cast<std::uint8_t>(n));
        } else {
            record(RecordType::ObjectNullMultiple);
            i32(static_cast<std::int32_t>(n));
        }
    }

    void value(const MemberValue& v, BinaryType kind) {
        if (std::holds_alternative<Null>(v)) {
            record(RecordType::ObjectNull);
            return;
        }
        if (const Primitive* p = std::get_if<Primitive>(&v)) {
            // Only an Object slot leaves the type open, so only there does a primitive carry its
            // own type byte.
            if (kind != BinaryType::Object)
                fail("a primitive value in a member that is not an object");
            record(RecordType::MemberPrimitiveTyped);
            u8(static_cast<std::uint8_t>(p->type));
            raw(p->bits, primitiveSize(static_cast<std::uint8_t>(p->type)));
            return;
        }
        const std::int32_t id = std::get<Ref>(v).id;
        const Object* target = doc_.find(id);
        if (target == nullptr) fail("reference to unknown object id " + std::to_string(id));
        if (auto it = objectIds_.find(id); it != objectIds_.end()) {
            record(RecordType::MemberReference);
            i32(it->second);
            return;
        }
        const std::int32_t streamId = nextId_++;
        // Recorded before the object is written, so a second reference finds the number. With 5 as
        // the next id, two members holding the same new array both write a reference to 5, but it
        // is queued once.
        objectIds_[id] = streamId;
        if (const auto* s = std::get_if<StringObject>(target)) {
            record(RecordType::BinaryObjectString);
            i32(streamId);
            lps(s->value);
            return;
        }
        record(RecordType::MemberReference);
        i32(streamId);
        queue_.push_back(id);
    }

    void writeObject(std::int32_t id) {
        const std::int32_t streamId = objectIds_.at(id);
        const Object& object = doc_.objects.at(id);
        // Reached only when the root itself is a string; value() writes other strings in place and
        // never queues them.
        if (const auto* s = std::get_if<StringObject>(&object)) {
            record(RecordType::BinaryObjectString);
            i32(streamId);
            lps(s->value);
        } else if (const auto* c = std::get_if<ClassObject>(&object)) {
            writeClass(streamId, *c);
        } else {
            writeArray(streamId, std::get<ArrayObject>(object));
        }
    }

    void writeClass(std::int32_t streamId, const ClassObject& object) {
        if (object.layout >= doc_.layouts.size()) fail("unknown class layout");
        const ClassLayout& layout = doc_.layouts[object.layout];
        if (layout.memberTypes.size() != layout.memberNames.size() ||
            object.values.size() != layout.memberNames.size()) {
            fail("class " + layout.name + " has the wrong number of values");
        }
        // Library records have to be complete before the class record starts. For a layout already
        // written these calls find known ids and write nothing.
        if (!layout.systemClass) library(layout.libraryId);
        for (const MemberType& t : layout.memberTypes) needLibraries(t);

        if (auto it = layoutIds_.find(object.layout); it != layoutIds_.end()) {
            record(RecordType::ClassWithId);
            i32(streamId);
            i32(it->second);
        } else {
            // The metadata has no id of its own: later objects of this layout point at the stream
            // id of this first one.
            layoutIds_[object.layout] = streamId;
            record(layout.systemClass ? RecordType::SystemClassWithMembersAndTypes
                                      : RecordType::ClassWithMembersAndTypes);
            i32(streamId);
            lps(layout.name);
            i32(static_cast<std::int32_t>(layout.memberNames.size()));
            for (const auto& name : layout.memberNames) lps(name);
            // All kinds come first, then all the extra type data, so the two loops cannot be
            // merged.
            for (const auto& t : layout.memberTypes) typeKind(t);
            for (const auto& t : layout.memberTypes) typeInfo(t);
            if (!layout.systemClass) i32(libraryIds_.at(layout.libraryId));
        }
        for (std::size_t i = 0; i < object.values.size(); ++i) {
            const MemberType& t = layout.memberTypes[i];
            if (t.kind == BinaryType::Primitive) {
                primitive(object.values[i], t.primitive);
            } else {
                value(object.values[i], t.kind);
            }
        }
    }

    void writeArray(std::int32_t streamId, const ArrayObject& array) {
        needLibraries(array.elementType);
        record(array.record);
        i32(streamId);
        if (array.record == RecordType::BinaryArray) {
            u8(0);  // single-dimensional
            i32(1);
            i32(array.length);
            typeKind(array.elementType);
            typeInfo(array.elementType);
        } else if (array.record == RecordType::ArraySingleObject ||
                   array.record == RecordType::ArraySingleString) {
            i32(array.length);
        } else {
            fail("unsupported array record");
        }
        // Decides how value() treats a primitive element: accepted with its type in an object
        // array, refused in a string array.
        const BinaryType kind =
            array.record == RecordType::BinaryArray
                ? array.elementType.kind
                : (array.record == RecordType::ArraySingleString ? BinaryType::String
                                                                 : BinaryType::Object);
        // Primitive elements lie back to back with no null records, so gaps cannot be expressed:
        // the indexes must run from 0 to length - 1 in order.
        if (kind == BinaryType::Primitive) {
            if (array.items.size() != static_cast<std::size_t>(array.length)) {
                fail("a primitive array must hold every element");
            }
            for (std::int32_t i = 0; i < array.length; ++i) {
                if (array.items[static_cast<std::size_t>(i)].first != i) {
                    fail("a primitive array must hold every element");
                }
                primitive(array.items[static_cast<std::size_t>(i)].second,
                          array.elementType.primitive);
            }
            return;
        }
        std::int64_t next = 0;  // the first index not yet written
        // Items may be sparse: length 10 with values at 2 and 5 writes two nulls, a value, two
        // nulls, a value, four nulls. Explicit nulls are skipped here so that they join the
        // surrounding run. A repeated index fails, being below `next`.
        for (const auto& [index, v] : array.items) {
            if (std::holds_alternative<Null>(v)) continue;
            if (index < next || index >= array.length) fail("array elements out of order");
            nulls(index - next);
            value(v, kind);
            next = std::int64_t{index} + 1;
        }
        nulls(array.length - next);
    }

    const Document& doc_;
    std::vector<std::uint8_t> out_;
    // Shared by objects and libraries, so no two of them get the same stream id.
    std::int32_t nextId_ = 1;
    std::map<std::int32_t, std::int32_t> objectIds_;   // document id -> stream id
    std::map<std::int32_t, std::int32_t> libraryIds_;  // document library id -> stream id
    std::map<std::size_t, std::int32_t> layoutIds_;    // layout -> stream id of its metadata
    std::deque<std::int32_t> queue_;
};

}  // namespace

WriteResult Writer::write(const Document& document) {
    WriteResult result;
    try {
        // The bytes are assigned only when run() returns, so a failure part way leaves them empty.
        result.bytes = Emitter(document).run();
    } catch (const Failure& f) {
        result.error = f.message;
    } catch (const std::out_of_range&) {
        result.error = "the document refers to an object that is not in it";
    }
    return result;
}

}  // namespace engine::nrbf
