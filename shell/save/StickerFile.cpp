/*
 * Converts a sticker list to and from a graph of objects linked by id: the root points to a list,
 * the list to an array, the array to one object per sticker, and a sticker to its name string if
 * it has one. encode builds that graph and hands it to the writer. decode follows the same links
 * and stops at the first that does not fit, so a refused stream yields an error text and no
 * stickers. save and load add SaveFile's file handling.
 */
#include "shell/save/StickerFile.h"

#include <limits>
#include <map>

#include "platform/core/Log.h"
#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"

namespace shell {
namespace {

namespace nrbf = engine::nrbf;

constexpr std::int32_t kLibrary = 2;
// Stops at the comma after the element's class name, just before the library name. decode compares
// only this much, so a list written under another library name is still accepted.
constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[Sticker,";

// Indexes into Document::layouts. Each object made in encode names its class by one of these, so a
// new layout needs an entry here and a larger resize there.
enum Layout : std::size_t { kStickerDataLayout, kListLayout, kStickerLayout };

// Leaves value unset, which is what makes the result test as false.
template <typename T>
LoadResult<T> refused(std::string error) {
    LoadResult<T> r;
    r.error = std::move(error);
    return r;
}

// Gives null both for an absent member and for one that holds a reference or null instead of a
// primitive. readSingle and readInt32 report either case as false and leave their output
// untouched.
const nrbf::Primitive* primitiveMember(const nrbf::Document& doc, const nrbf::ClassObject& o,
                                       std::string_view name) {
    const nrbf::MemberValue* v = doc.member(o, name);
    return v == nullptr ? nullptr : std::get_if<nrbf::Primitive>(v);
}

bool readSingle(const nrbf::Document& doc, const nrbf::ClassObject& o, std::string_view name,
                float& out) {
    const nrbf::Primitive* p = primitiveMember(doc, o, name);
    if (p == nullptr || !p->asSingle()) return false;
    out = *p->asSingle();
    return true;
}

bool readInt32(const nrbf::Document& doc, const nrbf::ClassObject& o, std::string_view name,
               std::int32_t& out) {
    const nrbf::Primitive* p = primitiveMember(doc, o, name);
    if (p == nullptr || !p->asInt32()) return false;
    out = *p->asInt32();
    return true;
}

// Accepts a null object, so the result of a failed lookup can be passed in directly. The null test
// must come first because layoutOf needs a real object.
bool isClass(const nrbf::Document& doc, const nrbf::ClassObject* o, std::string_view name) {
    return o != nullptr && !doc.layoutOf(*o).systemClass && doc.layoutOf(*o).name == name;
}

// Reads sticker `index` of the list; returns an error text, empty when it was read.
std::string readSticker(const nrbf::Document& doc, const nrbf::MemberValue& element,
                        std::size_t index, Sticker& out) {
    // Indexes count from 0 but the messages count from 1, so a fault at index 0 is reported as
    // "sticker 1".
    const std::string which = "sticker " + std::to_string(index + 1);
    const nrbf::ClassObject* o = doc.classAt(element);
    if (!isClass(doc, o, "Sticker")) return which + " is not a Sticker";
    // The chain stops at the first bad number, so out may be partly filled on failure. decode then
    // drops the sticker along with the whole list.
    if (!readInt32(doc, *o, "stickerNumber", out.stickerNumber) ||
        !readSingle(doc, *o, "locationX", out.locationX) ||
        !readSingle(doc, *o, "locationY", out.locationY) ||
        !readSingle(doc, *o, "locationZ", out.locationZ)) {
        return which + " has a missing or mistyped number";
    }
    const nrbf::MemberValue* name = doc.member(*o, "name");
    if (name == nullptr) return which + " has no name member";
    // A null name is valid and means the sticker has none, whereas a record without the member at
    // all was refused just above.
    if (std::holds_alternative<nrbf::Null>(*name)) {
        out.name.reset();
        return {};
    }
    // The name is held as a reference to a string object, not inside the sticker, which is how
    // several stickers can share one text.
    const nrbf::Ref* ref = std::get_if<nrbf::Ref>(name);
    const nrbf::StringObject* text = ref ? doc.findString(ref->id) : nullptr;
    if (text == nullptr) return which + " has a name that is not a string";
    out.name = text->value;
    return {};
}

}  // namespace

std::int32_t StickerFile::listCapacity(std::int32_t count) {
    if (count <= 0) return 0;
    // Doubling in 64 bits cannot overflow for any 32-bit count. A count of 4 stays at 4 and 5
    // gives 8; a count of 1073741825 doubles to 2147483648, which the final min lowers to
    // 2147483647.
    std::int64_t capacity = 4;
    while (capacity < count) capacity *= 2;
    // The runtime caps the growth at the largest array length it allows.
    return static_cast<std::int32_t>(
        std::min<std::int64_t>(capacity, std::numeric_limits<std::int32_t>::max()));
}

// The prefix already ends in a comma, so only a space is added before the library name. The same
// text must serve as the list's layout name and as the declared type of the stickerList member.
std::string StickerFile::listTypeName() {
    return std::string(kListPrefix) + " " + SaveFile::libraryName() + "]]";
}

std::vector<std::uint8_t> StickerFile::encode(const StickerData& record) {
    nrbf::Document doc;
    doc.rootId = 1;
    doc.libraries[kLibrary] = SaveFile::libraryName();

    using nrbf::MemberType;
    using nrbf::PrimitiveType;
    // All three slots must exist before they are assigned by index below.
    doc.layouts.resize(3);
    doc.layouts[kStickerDataLayout] = {"StickerData",
                                       false,
                                       kLibrary,
                                       {"stickerList"},
                                       {MemberType::ofSystemClass(listTypeName())}};
    // The list is a runtime class, hence true and library id 0. Its array type still names our
    // library, because the elements are our own class.
    doc.layouts[kListLayout] = {
        listTypeName(),
        true,
        0,
        {"_items", "_size", "_version"},
        {MemberType::ofClass("Sticker[]", kLibrary), MemberType::ofPrimitive(PrimitiveType::Int32),
         MemberType::ofPrimitive(PrimitiveType::Int32)}};
    doc.layouts[kStickerLayout] = {
        "Sticker",
        false,
        kLibrary,
        {"stickerNumber", "locationX", "locationY", "locationZ", "name"},
        {MemberType::ofPrimitive(PrimitiveType::Int32),
         MemberType::ofPrimitive(PrimitiveType::Single),
         MemberType::ofPrimitive(PrimitiveType::Single),
         MemberType::ofPrimitive(PrimitiveType::Single), MemberType::ofString()}};

    // Ids here only link the objects; the writer numbers them as the serializer does.
    const auto count = static_cast<std::int32_t>(record.stickerList.size());
    // Id 1 is the root and 2 the library, so the list starts at 3. Stickers take a consecutive run
    // from 5, and the name strings follow them.
    constexpr std::int32_t kListId = 3;
    constexpr std::int32_t kArrayId = 4;
    constexpr std::int32_t kFirstStickerId = 5;
    doc.objects[1] = nrbf::ClassObject{kStickerDataLayout, {nrbf::Ref{kListId}}};
    // Each Add to the list counts one change.
    doc.objects[kListId] = nrbf::ClassObject{
        kListLayout,
        {nrbf::Ref{kArrayId}, nrbf::Primitive::int32(count), nrbf::Primitive::int32(count)}};

    nrbf::ArrayObject items;
    items.record = nrbf::RecordType::BinaryArray;
    items.elementType = MemberType::ofClass("Sticker", kLibrary);
    // The length is the capacity, not the number of stickers: five stickers give a length of 8
    // with five stored entries, and the three spare slots are simply left out.
    items.length = listCapacity(count);
    // Equal names share one string object, so a repeated name is written once.
    std::map<std::string, std::int32_t> strings;
    // First id after the stickers: with three stickers they use 5, 6 and 7, and the strings begin
    // at 8.
    std::int32_t nextStringId = kFirstStickerId + count;
    for (std::int32_t i = 0; i < count; ++i) {
        const Sticker& s = record.stickerList[static_cast<std::size_t>(i)];
        nrbf::MemberValue name = nrbf::Null{};
        if (s.name) {
            // The id is used up only when the name is new. Three stickers named "a", "b", "a" get
            // the string ids 8, 9 and 8, and two string objects are stored.
            auto [it, added] = strings.try_emplace(*s.name, nextStringId);
            if (added) doc.objects[nextStringId++] = nrbf::StringObject{*s.name};
            name = nrbf::Ref{it->second};
        }
        // The values must follow the member order of the Sticker layout, with the name last.
        doc.objects[kFirstStickerId + i] = nrbf::ClassObject{
            kStickerLayout,
            {nrbf::Primitive::int32(s.stickerNumber), nrbf::Primitive::single(s.locationX),
             nrbf::Primitive::single(s.locationY), nrbf::Primitive::single(s.locationZ), name}};
        items.items.emplace_back(i, nrbf::Ref{kFirstStickerId + i});
    }
    // The array is moved into the document only after the loop has filled it; items must not be
    // used after this.
    doc.objects[kArrayId] = std::move(items);
    return nrbf::Writer::write(doc).bytes;
}

LoadResult<StickerData> StickerFile::decode(std::span<const std::uint8_t> bytes) {
    nrbf::ReadResult read = nrbf::Reader::read(bytes);
    if (!read.document) return refused<StickerData>(read.error);
    const nrbf::Document& doc = *read.document;

    const nrbf::ClassObject* root = doc.findClass(doc.rootId);
    if (!isClass(doc, root, "StickerData")) {
        return refused<StickerData>("the root object is not a StickerData");
    }
    const nrbf::MemberValue* listValue = doc.member(*root, "stickerList");
    if (listValue == nullptr) return refused<StickerData>("StickerData has no stickerList");

    LoadResult<StickerData> result;
    // A null list is a valid empty record, unlike a record that lacks the member, which was
    // refused above.
    if (std::holds_alternative<nrbf::Null>(*listValue)) {
        result.value = StickerData{};
        return result;
    }
    const nrbf::ClassObject* list = doc.classAt(*listValue);
    // The reverse of the check in isClass: the list has to be a runtime class, and its name is
    // matched by prefix only.
    if (list == nullptr || !doc.layoutOf(*list).systemClass ||
        !doc.layoutOf(*list).name.starts_with(kListPrefix)) {
        return refused<StickerData>("stickerList is not a list of Sticker");
    }
    const nrbf::MemberValue* itemsValue = doc.member(*list, "_items");
    const nrbf::Ref* itemsRef = itemsValue ? std::get_if<nrbf::Ref>(itemsValue) : nullptr;
    const nrbf::ArrayObject* items = itemsRef ? doc.findArray(itemsRef->id) : nullptr;
    std::int32_t size = 0;
    if (items == nullptr || !readInt32(doc, *list, "_size", size)) {
        return refused<StickerData>("the sticker list has no items or no size");
    }
    // The size may be smaller than the array, since spare capacity is normal: 5 in 8 slots passes,
    // 9 in 8 does not. Ruling out negative sizes here also keeps the casts to size_t below from
    // turning them into huge numbers.
    if (size < 0 || size > items->length) {
        return refused<StickerData>("the sticker list's size " + std::to_string(size) +
                                    " does not fit its " + std::to_string(items->length) +
                                    " slots");
    }

    // Null slots are not stored, so a list that claims more stickers than the array holds
    // objects has a null sticker in it.
    if (static_cast<std::size_t>(size) > items->items.size()) {
        return refused<StickerData>("the sticker list holds a null sticker");
    }
    // The cut comes after the size checks, so those apply to the full claimed size. With 620
    // stickers, kept becomes 500 and the last 120 are never decoded, so a bad record among them
    // does not refuse the list.
    std::int32_t kept = size;
    if (static_cast<std::size_t>(size) > kMaxStickers) {
        kept = static_cast<std::int32_t>(kMaxStickers);
        engine::Log::write("sticker list of " + std::to_string(size) +
                           " stickers read as its first " + std::to_string(kept));
    }
    StickerData data;
    data.stickerList.reserve(static_cast<std::size_t>(kept));
    // One unreadable sticker refuses the whole list. result.value is set only after the loop, so
    // the caller never receives part of it.
    for (std::int32_t i = 0; i < kept; ++i) {
        Sticker s;
        std::string error = readSticker(doc, items->at(i), static_cast<std::size_t>(i), s);
        if (!error.empty()) return refused<StickerData>(error);
        data.stickerList.push_back(std::move(s));
    }
    result.value = std::move(data);
    return result;
}

bool StickerFile::save(const std::string& path, const StickerData& record) {
    return SaveFile::write(path, encode(record));
}

LoadResult<StickerData> StickerFile::load(const std::string& path) {
    return SaveFile::load<StickerData>(path, "sticker list",
                                       [](const auto& bytes) { return decode(bytes); });
}

}  // namespace shell
