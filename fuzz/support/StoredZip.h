#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// A zip archive of uncompressed entries, made by hand: the fixed entries are laid out once, and
// each input only adds its own entry and the directory, which keeps a harness that feeds one
// file of an archive fast.
class StoredZip {
public:
    void Add(std::string_view path, std::string_view bytes);
    // The archive of the entries added so far plus `path` with `bytes`.
    std::string With(std::string_view path, std::string_view bytes) const;

private:
    struct Entry {
        std::string path;
        std::uint32_t crc = 0;
        std::uint32_t size = 0;
        std::uint32_t offset = 0;
    };

    static void Description(std::string& out, const Entry& entry);
    static void LocalHeader(std::string& out, const Entry& entry);
    static void DirectoryEntry(std::string& out, const Entry& entry);

    std::string body_;
    std::vector<Entry> entries_;
};

}  // namespace fuzz
