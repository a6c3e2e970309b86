/*
 * Chained calls append little-endian integers, length-prefixed strings and whole records to one
 * growing vector, so a test spells out a stream in the order a reader meets it. Nothing is checked
 * on the way: ids, counts and the closing end() are up to the caller. Stored sample files load
 * into the same vector type, ready for comparison.
 */
#pragma once
// Builds MS-NRBF byte streams by hand for the reader and writer tests.
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace nrbftest {

struct Bytes {
    std::vector<std::uint8_t> data;

    Bytes& u8(std::uint8_t v) {
        data.push_back(v);
        return *this;
    }
    Bytes& i32(std::int32_t v) {
        // Low byte first on any host: 518 gives 06 02 00 00, and -1 gives four ff bytes.
        for (int i = 0; i < 4; ++i)
            data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
        return *this;
    }
    Bytes& lps(std::string_view s) {
        std::size_t n = s.size();
        // The body runs at least once, so an empty string still gets its length byte 0; a length
        // of 200 becomes c8 01.
        do {
            std::uint8_t b = n & 0x7f;
            n >>= 7;
            data.push_back(n != 0 ? static_cast<std::uint8_t>(b | 0x80) : b);
        } while (n != 0);
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& header(std::int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
    Bytes& library(std::int32_t id = 2) { return u8(12).i32(id).lps("Lib, Version=0.0.0.0"); }
    // ClassWithMembersAndTypes with Object-typed members; their values must follow.
    Bytes& objectClass(std::int32_t id, std::string_view name, std::vector<std::string> members,
                       std::int32_t library = 2) {
        u8(5).i32(id).lps(name).i32(static_cast<std::int32_t>(members.size()));
        for (const auto& m : members) lps(m);
        for (std::size_t i = 0; i < members.size(); ++i) u8(2);
        return i32(library);
    }
    Bytes& ref(std::int32_t id) { return u8(9).i32(id); }
    Bytes& end() { return u8(11); }
};

inline std::vector<std::uint8_t> fixture(const std::string& name) {
    std::ifstream in(std::string(LG_SOURCE_DIR) + "/tests/fixtures/nrbf/" + name, std::ios::binary);
    // A file that cannot be opened yields an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline const char* const kFixtures[] = {"player.dat", "stickers-0.dat", "stickers-1.dat",
                                        "stickers-5.dat", "stickers-nolist.dat"};

}  // namespace nrbftest
