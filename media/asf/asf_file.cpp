/*
 * Reads an ASF file's Header Object bytes in two steps, and writes a replacement header in front
 * of the rest of the file through TSafeRewrite. readHeaderBytes reads the fixed prefix to learn
 * the declared header size and checks it against the file length. It then reads the whole header
 * again from offset 0. rewriteHeader writes the new header, copies the source's bytes after the
 * old header, and commits only if every step succeeded.
 */
#include "media/asf/asf_file.h"

#include "media/asf/asf_reader.h"
#include "media/saferewrite.h"

namespace pk::asf {

bool readHeaderBytes(TFileStream& file, std::string& header, uint64_t& fileLength,
                     AsfParseError& error) {
    int64_t size = file.size();
    // A negative size is a stream error reported as such; a file shorter than the 30-byte prefix
    // is too short.
    if (size < static_cast<int64_t>(kHeaderPrefixSize)) {
        error = {0, size < 0 ? file.error() : "file too short"};
        return false;
    }
    fileLength = static_cast<uint64_t>(size);
    uint8_t prefix[kHeaderPrefixSize];
    uint64_t headerSize = 0;
    if (!file.seek(0) || !file.readExact(prefix)) {
        error = {0, file.error()};
        return false;
    }
    std::string_view prefixView(reinterpret_cast<const char*>(prefix), sizeof prefix);
    if (!readHeaderPrefix(prefixView, headerSize, error))
        return false;
    // Offset 16 is where the 64-bit size follows the 16-byte GUID.
    if (headerSize > fileLength) {
        error = {16, "header size past end of file"};
        return false;
    }
    // Sized first, then filled by rereading from offset 0, so the prefix is part of the header
    // string.
    header.assign(static_cast<size_t>(headerSize), '\0');
    auto bytes = std::span(reinterpret_cast<uint8_t*>(header.data()), header.size());
    if (!file.seek(0) || !file.readExact(bytes)) {
        error = {0, file.error()};
        return false;
    }
    return true;
}

bool rewriteHeader(const std::string& fileName, TFileStream& source, uint64_t oldHeaderSize,
                   std::string_view newHeader, std::span<uint8_t> buffer,
                   const PcbTagUserProcess& progress, std::string& error) {
    TSafeRewrite rewrite(fileName);
    auto headerBytes =
        std::span(reinterpret_cast<const uint8_t*>(newHeader.data()), newHeader.size());
    // Bytes after the old header, measured on the source now; 10,000 - 500 gives 9,500 to copy.
    int64_t tail = source.size() - static_cast<int64_t>(oldHeaderSize);
    bool ok = rewrite.begin() && rewrite.write(headerBytes) &&
              (tail <= 0 || rewrite.copyFrom(source, static_cast<int64_t>(oldHeaderSize), tail,
                                             buffer, progress, "WMA")) &&
              rewrite.commit();
    if (!ok)
        error = rewrite.error();
    return ok;
}

}  // namespace pk::asf
