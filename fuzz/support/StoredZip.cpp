/*
 * Assembles zip bytes directly in strings. Add appends a local header and the data to body_ and
 * remembers the entry; With copies that body, appends one more entry, then writes the directory
 * and the end record. The object itself stays unchanged by With, so one set of fixed entries
 * serves many calls. Offsets count from the start of the body, which is also the start of the
 * archive.
 */
#include "support/StoredZip.h"

#include <zlib.h>

namespace fuzz {

namespace {

// Zip numbers are little-endian, so the low byte goes first: 0x0800 becomes 00 08. Bits above the
// low 16 are dropped.
void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xffff);
    Put16(out, value >> 16);
}

// zlib's CRC-32, started from zero, over the uncompressed bytes.
std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0L, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

constexpr std::uint32_t kVersion = 20;
constexpr std::uint32_t kUtf8Names = 0x0800;
// 1980-01-01 00:00 in DOS form.
constexpr std::uint32_t kDate = 0x21;

}  // namespace

// What a local header and a directory entry both say of an entry, in the same order.
void StoredZip::Description(std::string& out, const Entry& entry) {
    Put16(out, kUtf8Names);
    Put16(out, 0);  // stored
    Put16(out, 0);
    Put16(out, kDate);
    Put32(out, entry.crc);
    // Compressed and uncompressed size are the same number, because the data is stored as it is.
    Put32(out, entry.size);
    Put32(out, entry.size);
    Put16(out, static_cast<std::uint32_t>(entry.path.size()));
}

void StoredZip::LocalHeader(std::string& out, const Entry& entry) {
    // Written low byte first, this gives 50 4b 03 04, the "PK" mark of a local header.
    Put32(out, 0x04034b50);
    Put16(out, kVersion);
    Description(out, entry);
    Put16(out, 0);
    out += entry.path;
}

void StoredZip::DirectoryEntry(std::string& out, const Entry& entry) {
    Put32(out, 0x02014b50);
    Put16(out, kVersion);
    Put16(out, kVersion);
    Description(out, entry);
    Put16(out, 0);  // extra field
    Put16(out, 0);  // comment
    Put16(out, 0);  // disk
    Put16(out, 0);  // internal attributes
    Put32(out, 0);  // external attributes
    // Where the entry's local header starts; readers go from the directory to the data through it.
    Put32(out, entry.offset);
    out += entry.path;
}

void StoredZip::Add(std::string_view path, std::string_view bytes) {
    // The offset is taken before the header is appended. After Add("a", "xy") the body holds 30
    // header bytes, 1 of name and 2 of data, so the next entry starts at 33.
    Entry entry{std::string(path), Crc(bytes), static_cast<std::uint32_t>(bytes.size()),
                static_cast<std::uint32_t>(body_.size())};
    LocalHeader(body_, entry);
    body_ += bytes;
    entries_.push_back(std::move(entry));
}

std::string StoredZip::With(std::string_view path, std::string_view bytes) const {
    std::string out = body_;
    const Entry last{std::string(path), Crc(bytes), static_cast<std::uint32_t>(bytes.size()),
                     static_cast<std::uint32_t>(out.size())};
    LocalHeader(out, last);
    out += bytes;
    const auto directoryOffset = static_cast<std::uint32_t>(out.size());
    for (const Entry& entry : entries_) DirectoryEntry(out, entry);
    DirectoryEntry(out, last);
    // Measured before the end record is appended, so it covers the directory entries alone.
    const auto directorySize = static_cast<std::uint32_t>(out.size()) - directoryOffset;
    const auto count = static_cast<std::uint32_t>(entries_.size() + 1);
    Put32(out, 0x06054b50);
    Put16(out, 0);
    Put16(out, 0);
    // The count is written twice: entries on this disk and entries in total, equal in a
    // single-part archive.
    Put16(out, count);
    Put16(out, count);
    Put32(out, directorySize);
    Put32(out, directoryOffset);
    Put16(out, 0);
    return out;
}

}  // namespace fuzz
