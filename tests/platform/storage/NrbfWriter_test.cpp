/*
 * Checks the writer from three sides: stored streams must survive reading and rewriting unchanged,
 * a document built in memory must match a stream spelled out by hand, and broken documents must
 * give an error without bytes. sample() builds the linked objects that the last two checks start
 * from.
 */
#include "platform/storage/NrbfWriter.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/storage/NrbfReader.h"
#include "tests/platform/storage/NrbfTestBytes.h"

namespace engine::nrbf {
namespace {

using nrbftest::Bytes;

TEST(NrbfWriterTest, RewritesStreamsOfTheDotNetSerializerByteForByte) {
    for (const char* name : nrbftest::kFixtures) {
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> original = nrbftest::fixture(name);
        ReadResult read = Reader::read(original);
        // Stops the whole test at the first unreadable fixture, because the document is
        // dereferenced next.
        ASSERT_TRUE(read.document) << read.error;
        WriteResult written = Writer::write(*read.document);
        ASSERT_TRUE(written.ok()) << written.error;
        EXPECT_EQ(written.bytes, original);
    }
}

// Root {a, b, c, d} with arbitrary document ids: a and d share a class object, b and c a
// string; the array of the class object holds boxed ints with runs of 1, 2, 255 and 256 nulls.
Document sample(std::int32_t root, std::int32_t holder, std::int32_t text, std::int32_t array) {
    Document doc;
    doc.rootId = root;
    doc.libraries[40] = "Lib";
    doc.layouts.push_back(
        {"Root",
         false,
         40,
         {"a", "b", "c", "d"},
         {MemberType{}, MemberType::ofString(), MemberType::ofString(), MemberType{}}});
    doc.layouts.push_back({"Holder", false, 40, {"items"}, {MemberType{BinaryType::ObjectArray}}});
    // The leading number is an index into doc.layouts, and the values follow that layout's member
    // order.
    doc.objects[root] = ClassObject{0, {Ref{holder}, Ref{text}, Ref{text}, Ref{holder}}};
    doc.objects[holder] = ClassObject{1, {Ref{array}}};
    doc.objects[text] = StringObject{"shared"};
    ArrayObject items;
    items.record = RecordType::ArraySingleObject;
    items.length = 518;
    // Only the filled indexes are stored. The gaps are the nulls: index 1, then 3 to 4, 6 to 260,
    // and 262 to 517 up to the length.
    for (std::int32_t i : {0, 2, 5, 261}) items.items.emplace_back(i, Primitive::int32(i));
    doc.objects[array] = items;
    return doc;
}

TEST(NrbfWriterTest, NumbersObjectsInTheOrderItMeetsThem) {
    Bytes expected;
    // Library and objects share one numbering: the root takes 1, the library 2, then holder 3,
    // text 4 and array 5.
    expected.header().u8(12).i32(2).lps("Lib");
    expected.u8(5).i32(1).lps("Root").i32(4).lps("a").lps("b").lps("c").lps("d");
    expected.u8(2).u8(1).u8(1).u8(2).i32(2);
    // A class object is only referenced here and its record follows the root; the string is
    // written in place at its first use and referenced after that.
    expected.ref(3).u8(6).i32(4).lps("shared").ref(4).ref(3);
    expected.u8(5).i32(3).lps("Holder").i32(1).lps("items").u8(5).i32(2).ref(5);
    expected.u8(16).i32(5).i32(518);
    auto boxed = [&expected](std::int32_t v) { expected.u8(8).u8(8).i32(v); };
    boxed(0);
    // A single null has its own record, a run of up to 255 a one-byte count, and 256 needs the
    // four-byte form.
    expected.u8(10);
    boxed(2);
    expected.u8(13).u8(2);
    boxed(5);
    expected.u8(13).u8(255);
    boxed(261);
    expected.u8(14).i32(256);
    expected.end();

    WriteResult a = Writer::write(sample(1, 3, 4, 5));
    // Same graph under other ids, deliberately out of order, so equal bytes show that the stored
    // ids do not leak into the stream.
    WriteResult b = Writer::write(sample(70, 9, 2, 61));
    ASSERT_TRUE(a.ok()) << a.error;
    EXPECT_EQ(a.bytes, expected.data);
    EXPECT_EQ(b.bytes, expected.data);
    EXPECT_TRUE(Reader::read(a.bytes).document);
}

TEST(NrbfWriterTest, RefusesDocumentsItCannotWrite) {
    Document dangling = sample(1, 3, 4, 5);
    // The holder still refers to the array removed here.
    dangling.objects.erase(5);
    Document mistyped;
    mistyped.libraries[2] = "Lib";
    mistyped.layouts.push_back(
        {"P", false, 2, {"n"}, {MemberType::ofPrimitive(PrimitiveType::Int32)}});
    // A float where the layout declares an Int32.
    mistyped.objects[1] = ClassObject{0, {Primitive::single(1.0f)}};
    Document noRoot;
    for (const Document* doc : {&dangling, &mistyped, &noRoot}) {
        WriteResult r = Writer::write(*doc);
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.bytes.empty());
    }
}

}  // namespace
}  // namespace engine::nrbf
