// libFuzzer target for the MS-NRBF reader and the two save-file layouts. Built and run by
// fuzz.sh; not part of the normal build.
//
// Besides "no crash, no hang, no huge allocation", it checks that whatever the reader accepts
// the writer can write, that the written stream reads again, and that writing it once more gives
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/storage/NrbfReader.h"
#include "platform/storage/NrbfWriter.h"
#include "shell/save/PlayerInfoFile.h"
#include "shell/save/StickerFile.h"

namespace {

void check(bool condition) {
    if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    std::vector<std::string> log;
    engine::nrbf::ReadResult read = engine::nrbf::Reader::read(bytes, &log);
    check(read.document.has_value() != !read.error.empty());
    if (read.document) {
        engine::nrbf::WriteResult first = engine::nrbf::Writer::write(*read.document);
        check(first.ok());
        engine::nrbf::ReadResult again = engine::nrbf::Reader::read(first.bytes);
        check(again.document.has_value());
        engine::nrbf::WriteResult second = engine::nrbf::Writer::write(*again.document);
        check(second.ok() && second.bytes == first.bytes);
    }

    auto player = shell::PlayerInfoFile::decode(bytes);
    if (player)
        check(shell::PlayerInfoFile::decode(shell::PlayerInfoFile::encode(*player.value))
                  .value.has_value());
    auto stickers = shell::StickerFile::decode(bytes);
    if (stickers) {
        auto back = shell::StickerFile::decode(shell::StickerFile::encode(*stickers.value));
        check(back.value.has_value() &&
              back.value->stickerList.size() == stickers.value->stickerList.size());
    }
    return 0;
}
