/*
 * Streams the body into a partial file and renames it over the target once the transfer succeeded.
 * Open runs lazily from the first ReceiveData, or from Finish for an empty body. opened_ marks a
 * partial file that the destructor still has to discard.
 */
#include "platform/engine/web/DownloadHandlerFile.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

DownloadHandlerFile::DownloadHandlerFile(fs::path path) : path_(std::move(path)) {
    partial_ = path_;
    // "a/b.bin" gives "a/b.bin.part": the same folder, so the rename stays within one directory.
    partial_ += ".part";
}

DownloadHandlerFile::~DownloadHandlerFile() {
    // A request dropped before it finished: nothing half-written stays.
    if (opened_) Discard();
}

bool DownloadHandlerFile::Open() {
    if (opened_) return static_cast<bool>(out_);
    // Set before the attempt, so a failed open is not retried for later chunks.
    opened_ = true;
    std::error_code ignored;
    if (path_.has_parent_path()) fs::create_directories(path_.parent_path(), ignored);
    out_.open(partial_, std::ios::binary | std::ios::trunc);
    if (!out_) SetError("Cannot open " + partial_.string() + " for writing");
    return static_cast<bool>(out_);
}

void DownloadHandlerFile::Discard() {
    if (out_.is_open()) out_.close();
    std::error_code ignored;
    fs::remove(partial_, ignored);
    opened_ = false;
}

bool DownloadHandlerFile::ReceiveData(std::string_view chunk) {
    if (!Open()) return false;
    out_.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    if (out_) return true;
    SetError("Cannot write to " + partial_.string());
    return false;
}

bool DownloadHandlerFile::Finish(bool transferOk) {
    if (!transferOk) {
        Discard();
        return true;
    }
    // An empty body still makes an (empty) file.
    if (!Open()) {
        Discard();
        return false;
    }
    // Closing writes out what is buffered, so the check must come after it and before the rename.
    out_.close();
    if (!out_) {
        SetError("Cannot write to " + partial_.string());
        Discard();
        return false;
    }
    std::error_code error;
    fs::rename(partial_, path_, error);
    opened_ = false;
    if (error) {
        // The message is built first because the removal below overwrites `error`.
        SetError("Cannot move the download to " + path_.string() + ": " + error.message());
        fs::remove(partial_, error);
        return false;
    }
    return true;
}

}  // namespace engine
