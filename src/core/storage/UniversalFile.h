#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/types/Event.h"

namespace vornhald::storage {

// Whole-file reads and writes and directories in the application's storage; paths are full
// file-system paths. A full disk turns into a warning and one OnDiskFull notification, other
// write and directory failures into an error log: none of them reaches the caller. Byte reads
// and deletes raise their failures, since their callers need to know. No file stays open
// between calls.
class UniversalFile {
public:
    // The codes that mean a full disk where the storage reports result codes; here a full disk
    // is ENOSPC or EDQUOT, which count the same.
    static constexpr std::int32_t HR_ERROR_HANDLE_DISK_FULL = static_cast<std::int32_t>(0x80070027);
    static constexpr std::int32_t HR_ERROR_DISK_FULL = static_cast<std::int32_t>(0x80070070);

    // Raised once for each save or directory creation that ran out of space.
    static Event<>& OnDiskFull();

    // Create or replace the file. The new content replaces the old only once it is written whole:
    // a failed save (a full disk included) leaves the old file as it was.
    static void Save(const std::string& path, std::span<const std::uint8_t> bytes);
    // The text as UTF-8, without a byte-order mark.
    static void Save(const std::string& path, std::string_view data);

    // The whole file as text; a UTF-8 byte-order mark is dropped. A missing or unreadable file
    // logs a warning and reads as the empty text.
    static std::string LoadText(const std::string& path);
    // Raises std::system_error for a missing or unreadable file.
    static std::vector<std::uint8_t> LoadBytes(const std::string& path);

    // Raises std::system_error when the file cannot be deleted (a directory, for example); a
    // file that is not there is already deleted.
    static void Delete(const std::string& path);
    static bool Exists(const std::string& path);
    static bool IsDirectoryExists(const std::string& path);

    // With any missing parents.
    static void CreateDirectory(const std::string& path);
    // A non-empty directory is deleted only when `recursive`.
    static void DeleteDirectory(const std::string& path, bool recursive);

    static void NotifyDiskFull();
};

}  // namespace vornhald::storage
