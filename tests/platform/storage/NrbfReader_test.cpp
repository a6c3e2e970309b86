/*
 * Checks that the reader turns malformed streams into an error without a document, and that it
 * still accepts an unusual but valid graph. Damaged streams are built record by record with
 * chained Bytes calls, each paired with a fragment of the message it must cause; a real fixture
 * cut at every length covers the breaks nobody listed.
 */
#include "platform/storage/NrbfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/storage/NrbfTestBytes.h"

namespace engine::nrbf {
namespace {

using nrbftest::Bytes;

struct DamagedCase {
    const char* what;
    Bytes stream;
    const char* error;  // a fragment of the expected message
};

// Cases that close with end() have their message end in place, so the refusal has to come from the
// damage named and not from a stream that stops early.
std::vector<DamagedCase> damagedCases() {
    std::vector<DamagedCase> cases;
    auto add = [&](const char* what, Bytes b, const char* error) {
        cases.push_back({what, std::move(b), error});
    };
    add("empty", Bytes(), "empty stream");
    add("no header", Bytes().library().end(), "does not start with a header");
    // A header written by hand: record type 0, root id 1, header id -1, then major version 2 and
    // minor 0.
    add("other version", Bytes().u8(0).i32(1).i32(-1).i32(2).i32(0).end(),
        "unsupported stream version");
    add("no message end", Bytes().header().u8(6).i32(1).lps("x"), "stream ends inside a record");
    add("string past the end", Bytes().header().u8(6).i32(1).u8(100).u8('a'),
        "string length past the end");
    // A length is stored seven bits to a byte, the high bit meaning that more follows. A 32-bit
    // length needs at most five bytes, and here the fifth still announces another.
    add("string length too long",
        Bytes().header().u8(6).i32(1).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(0xff).u8(1),
        "bad string length");
    add("unknown record", Bytes().header().u8(99), "unknown record type 99");
    add("record out of place", Bytes().header().ref(1).end(), "unexpected MemberReference");
    add("unknown object", Bytes().header().library().objectClass(1, "A", {"a"}).ref(9).end(),
        "reference to unknown object id 9");
    add("reference to id 0", Bytes().header().library().objectClass(1, "A", {"a"}).ref(0).end(),
        "0 is not a valid id");
    add("root not in the stream", Bytes().header(5).u8(6).i32(1).lps("x").end(), "root object 5");
    // Object 1 refers to object 3, which reuses the class layout of object 1 (record type 1) and
    // refers back to 1.
    add("cycle",
        Bytes()
            .header()
            .library()
            .objectClass(1, "A", {"a"})
            .ref(3)
            .u8(1)
            .i32(3)
            .i32(1)
            .ref(1)
            .end(),
        "reference cycle");
    add("duplicate id", Bytes().header().u8(6).i32(1).lps("x").u8(6).i32(1).lps("y").end(),
        "defined twice");
    add("unknown metadata", Bytes().header().u8(1).i32(1).i32(7).end(), "unknown metadata id 7");
    add("unknown library", Bytes().header().objectClass(1, "A", {}, 5).end(),
        "unknown library id 5");
    add("huge member count", Bytes().header().library().u8(5).i32(1).lps("A").i32(0x7fffffff).end(),
        "more than the stream holds");
    // Announces 0x7fffffff Int32 elements but holds one, so the length has to be checked against
    // the bytes left before anything is sized by it.
    add("huge primitive array",
        Bytes().header().u8(7).i32(1).u8(0).i32(1).i32(0x7fffffff).u8(0).u8(8).i32(1).end(),
        "past the end");
    add("negative array length", Bytes().header().u8(16).i32(1).i32(-1).end(),
        "negative array length");
    add("rectangular array", Bytes().header().u8(7).i32(1).u8(2).i32(2).i32(1).i32(1).u8(1).end(),
        "single-dimensional");
    // The array has 2 slots and the run claims 3 nulls.
    add("null run past the array", Bytes().header().u8(16).i32(1).i32(2).u8(13).u8(3).end(),
        "null run past the end");
    add("null run in a member",
        Bytes().header().library().objectClass(1, "A", {"a"}).u8(13).u8(2).end(),
        "outside an array");
    add("primitive type String in member types",
        Bytes().header().library().u8(5).i32(1).lps("A").i32(1).lps("a").u8(0).u8(18).i32(2).end(),
        "unsupported primitive type 18");
    // The member is declared as a string (type 1), but its value is a record of type 8 that holds
    // the Int32 5.
    add("boxed primitive in a string member",
        Bytes()
            .header()
            .library()
            .u8(5)
            .i32(1)
            .lps("A")
            .i32(1)
            .lps("a")
            .u8(1)
            .i32(2)
            .u8(8)
            .u8(8)
            .i32(5)
            .end(),
        "primitive value in a member");
    // Forty arrays of one element, each holding the next and the innermost a null: valid record by
    // record, refused only for its depth.
    Bytes deep;
    deep.header();
    for (int i = 1; i <= 40; ++i) deep.u8(16).i32(i).i32(1);
    deep.u8(10).end();
    add("nesting too deep", deep, "nested too deeply");
    return cases;
}

TEST(NrbfReaderTest, DamagedStreamsAreRefusedWithAReason) {
    for (const DamagedCase& c : damagedCases()) {
        SCOPED_TRACE(c.what);
        ReadResult r = Reader::read(c.stream.data);
        EXPECT_FALSE(r.document.has_value());
        EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
        // Searching backwards from position 0 can match only at the start, so this checks that the
        // message begins with the byte position.
        EXPECT_EQ(r.error.rfind("at byte ", 0), 0u) << r.error;
    }
}

TEST(NrbfReaderTest, EveryTruncationOfARealStreamIsRefused) {
    const std::vector<std::uint8_t> full = nrbftest::fixture("stickers-5.dat");
    ASSERT_FALSE(full.empty());
    // The whole fixture must read first, else the refusals below would prove nothing about the
    // cuts. It must also end at its message end, since a prefix that lost only trailing bytes
    // would still be read.
    ASSERT_TRUE(Reader::read(full).document);
    for (std::size_t n = 0; n < full.size(); ++n) {
        ReadResult r = Reader::read(std::span(full.data(), n));
        EXPECT_FALSE(r.document.has_value()) << "prefix of " << n << " bytes";
        EXPECT_FALSE(r.error.empty());
    }
}

TEST(NrbfReaderTest, ReadsAGraphOfSharedObjectsAndAHugeRunOfNulls) {
    // Root A{a, b, c}: a and b refer to one array of 2^31-1 elements, all null but the last,
    // which is the string that c also refers to. Shared objects are no cycle, and nulls cost
    // nothing to hold.
    Bytes b;
    // All three references come before the objects they name, so ids can be resolved only once the
    // later records are in.
    b.header().library().objectClass(1, "A", {"a", "b", "c"}).ref(3).ref(3).ref(4);
    // The run of 0x7ffffffe nulls fills indexes 0 to 0x7ffffffd, which leaves exactly one slot,
    // index 0x7ffffffe, for the string with id 4.
    b.u8(16).i32(3).i32(0x7fffffff).u8(14).i32(0x7ffffffe).u8(6).i32(4).lps("last");
    b.end();
    b.u8(0xee);  // bytes after the end are not part of the stream
    std::vector<std::string> log;
    ReadResult r = Reader::read(b.data, &log);
    ASSERT_TRUE(r.document) << r.error;
    const Document& doc = *r.document;
    const ArrayObject* array = doc.findArray(3);
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->length, 0x7fffffff);
    EXPECT_TRUE(std::holds_alternative<Null>(array->at(12345)));
    // A string written inline as an element is held as a reference to its id, the same value that
    // member c has.
    EXPECT_EQ(array->at(0x7ffffffe), MemberValue(Ref{4}));
    ASSERT_NE(doc.findString(4), nullptr);
    EXPECT_EQ(doc.findString(4)->value, "last");
    EXPECT_EQ(*doc.member(*doc.findClass(1), "c"), MemberValue(Ref{4}));
    EXPECT_NE(log.back().find("MessageEnd"), std::string::npos);
}

}  // namespace
}  // namespace engine::nrbf
