/*
 * Reads and writes whole files through POSIX calls and handles directories through
 * std::filesystem. The helpers turn failed system calls into std::system_error, and the public
 * methods decide what becomes of it: saves and directory changes report it and return, while
 * LoadBytes and Delete let it through. A save runs from SaveReported to WriteFile, which fills a
 * temporary file and renames it over the target. Write failures then pass through
 * ReportWriteFailure, which tells a full disk from the rest by the error code.
 */
#include "core/storage/UniversalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "platform/engine/core/Log.h"

namespace vornhald::storage {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The code is kept as an errno value in the exception, because ReportWriteFailure later compares
// it with ENOSPC and EDQUOT.
[[noreturn]] void Throw(int code, std::string_view what, std::string_view path) {
    throw std::system_error(code, std::generic_category(), std::string(what) + std::string(path));
}

// errno is read before anything else can change it.
[[noreturn]] void ThrowLastError(std::string_view what, std::string_view path) {
    const int code = errno;
    Throw(code, what, path);
}

// Owns one open descriptor, with -1 meaning none. It can be moved but not copied, so no two
// objects close the same number. The destructor closes without reporting, which serves the error
// paths; writers call Close to learn of a failure.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Some file systems report a full disk only when the file is closed.
    void Close(const std::string& path) {
        const int fd = fd_;
        // Cleared before the close is attempted, so that the destructor does not close the number
        // again when this throws. By then the number could belong to another file.
        fd_ = -1;
        if (::close(fd) != 0) ThrowLastError("cannot close ", path);
    }

private:
    int fd_;
};

// O_CLOEXEC keeps the descriptor out of programs started by exec. The mode 0666 counts only when
// the file is created, and the process umask reduces it.
FileDescriptor Open(const std::string& path, int flags, const std::string& reported) {
    FileDescriptor fd(::open(path.c_str(), flags | O_CLOEXEC, 0666));
    if (fd.get() < 0) ThrowLastError("cannot open ", reported);
    return fd;
}

FileDescriptor Open(const std::string& path, int flags) { return Open(path, flags, path); }

// Failures name `reported`, the file the caller asked for.
void WriteAll(const FileDescriptor& fd, const char* data, std::size_t size,
              const std::string& reported) {
    std::size_t done = 0;
    // One write may take fewer bytes than offered: of 10 bytes the first call may take 6, and the
    // next then starts at offset 6 with 4 left.
    while (done < size) {
        const ssize_t written = ::write(fd.get(), data + done, size - done);
        if (written < 0) {
            // A signal arrived before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            ThrowLastError("cannot write ", reported);
        }
        done += static_cast<std::size_t>(written);
    }
}

// A name of our own beside the target, created exclusively: a file or folder that happens to
// carry a temporary-looking name is never consumed, and a stale one never blocks a save.
std::pair<FileDescriptor, std::string> CreateTemporaryBeside(const std::string& path) {
    static constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz0123456789";
    static std::mt19937 random{std::random_device{}()};
    // Both bounds are inclusive, so the 36 characters give indexes 0 to 35.
    std::uniform_int_distribution<std::size_t> pick(0, kLetters.size() - 1);
    constexpr int kAttempts = 100;
    for (int attempt = 0;; ++attempt) {
        // For "save.dat" the name looks like "save.dat.k3x9a0qz.tmp". It has to be in the target's
        // own folder, because rename cannot move a file to another file system.
        std::string name = path + ".";
        for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
        name += ".tmp";
        FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() >= 0) return {std::move(fd), std::move(name)};
        // Only a taken name is worth another try, up to 100 in all. Other errors, such as a
        // missing folder, end the loop at once.
        if (errno != EEXIST || attempt + 1 == kAttempts) ThrowLastError("cannot open ", path);
    }
}

// A path that does not exist is not special, so new files take the temporary route. Neither is a
// directory; a save to one fails at the rename and is reported.
bool IsSpecialFile(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status) &&
           !std::filesystem::is_directory(status);
}

// The content goes to a temporary file beside the target, which replaces the target only once
// it is whole: a full disk or a crash half-way never leaves a truncated file in place of the
// old one. Devices and pipes cannot be replaced and are written in place.
void WriteFile(const std::string& path, const char* data, std::size_t size) {
    if (IsSpecialFile(path)) {
        FileDescriptor fd = Open(path, O_WRONLY | O_CREAT | O_TRUNC);
        WriteAll(fd, data, size, path);
        fd.Close(path);
        return;
    }
    auto [fd, temporary] = CreateTemporaryBeside(path);
    try {
        WriteAll(fd, data, size, path);
        // The data must reach the disk before the rename. Otherwise a crash could leave the new
        // name in place with content that was never stored. Closing comes before the rename too,
        // so that an error reported only on close still leaves the old file.
        if (::fsync(fd.get()) != 0) ThrowLastError("cannot write ", path);
        fd.Close(path);
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowLastError("cannot write ", path);
    } catch (...) {
        ::unlink(temporary.c_str());
        // The exception already holds its code and message, so the unlink above cannot disturb
        // them by changing errno.
        throw;
    }
}

// As many bytes as the file held when it was opened, fewer if it shrank meanwhile.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    FileDescriptor fd = Open(path, O_RDONLY);
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) ThrowLastError("cannot read ", path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0) {
            if (errno == EINTR) continue;
            ThrowLastError("cannot read ", path);
        }
        // The file ended before the size measured at opening. Without this exit the loop would
        // repeat zero-byte reads forever.
        if (count == 0) break;
        done += static_cast<std::size_t>(count);
    }
    // Cuts off the part that was never filled: if 100 bytes were expected and 60 came, 60 remain.
    bytes.resize(done);
    return bytes;
}

bool IsDiskFull(int code) {
    return code == ENOSPC || code == EDQUOT || code == UniversalFile::HR_ERROR_HANDLE_DISK_FULL ||
           code == UniversalFile::HR_ERROR_DISK_FULL;
}

// A full disk is one warning and one notification; anything else an error with its code.
void ReportWriteFailure(std::string_view operation, const std::system_error& failure) {
    // The failure comes from Throw or from create_directories, and both carry the system's error
    // number.
    const int code = failure.code().value();
    if (IsDiskFull(code)) {
        engine::Log::Warning(failure.what());
        UniversalFile::NotifyDiskFull();
        return;
    }
    engine::Log::Error(std::string(operation) + " ex message:" + failure.what() +
                       " HResult=" + std::to_string(code));
}

void SaveReported(const std::string& path, const char* data, std::size_t size) {
    try {
        WriteFile(path, data, size);
    } catch (const std::system_error& failure) {
        ReportWriteFailure("Save", failure);
    }
}

void RemoveDirectory(const std::string& path, bool recursive) {
    if (!recursive) {
        // rmdir itself refuses a directory that still has entries, which gives the non-recursive
        // case its protection.
        if (::rmdir(path.c_str()) != 0) ThrowLastError("cannot delete directory ", path);
        return;
    }
    // remove_all would accept a missing path without complaint and would delete a plain file.
    // These checks make both cases fail, as rmdir does.
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    if (error) Throw(error.value(), "cannot delete directory ", path);
    if (!std::filesystem::exists(status)) Throw(ENOENT, "cannot delete directory ", path);
    if (!std::filesystem::is_directory(status)) Throw(ENOTDIR, "cannot delete directory ", path);
    std::filesystem::remove_all(path);
}

}  // namespace

Event<>& UniversalFile::OnDiskFull() {
    // Created on the first call, so code that subscribes during static initialization still finds
    // it ready.
    static Event<> onDiskFull;
    return onDiskFull;
}

void UniversalFile::Save(const std::string& path, std::span<const std::uint8_t> bytes) {
    SaveReported(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void UniversalFile::Save(const std::string& path, std::string_view data) {
    SaveReported(path, data.data(), data.size());
}

std::string UniversalFile::LoadText(const std::string& path) {
    try {
        const std::vector<std::uint8_t> bytes = ReadFile(path);
        std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Content of EF BB BF 41 gives "A". The view points into the byte vector, so the text is
        // copied out before the vector goes away.
        if (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
        return std::string(text);
    } catch (const std::system_error& failure) {
        engine::Log::Warning("error on LoadText in UniversalFile, path = " + path +
                             " exeption = " + failure.what());
        return {};
    }
}

std::vector<std::uint8_t> UniversalFile::LoadBytes(const std::string& path) {
    return ReadFile(path);
}

void UniversalFile::Delete(const std::string& path) {
    // errno is looked at only after unlink has failed, when it holds the reason.
    if (::unlink(path.c_str()) == 0 || errno == ENOENT) return;
    ThrowLastError("cannot delete ", path);
}

bool UniversalFile::Exists(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Devices and pipes count as existing, directories do not. A link is followed, so one whose
    // target is gone counts as missing.
    return std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

bool UniversalFile::IsDirectoryExists(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

void UniversalFile::CreateDirectory(const std::string& path) {
    try {
        // Directories that are already there are not an error. The filesystem exception derives
        // from std::system_error, so the handler below catches it.
        std::filesystem::create_directories(path);
    } catch (const std::system_error& failure) {
        ReportWriteFailure("CreateDirectory", failure);
    }
}

void UniversalFile::DeleteDirectory(const std::string& path, bool recursive) {
    try {
        // A missing directory is logged as an error here, whereas Delete accepts a missing file.
        RemoveDirectory(path, recursive);
    } catch (const std::system_error& failure) {
        engine::Log::Error(std::string("DeleteDirectory message:") + failure.what());
    }
}

void UniversalFile::NotifyDiskFull() { OnDiskFull().Raise(); }

}  // namespace vornhald::storage
