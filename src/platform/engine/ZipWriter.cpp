/*
 * Packs files into a zip archive held in memory. The constructor opens an archive on a buffer
 * source, Add queues entries, and Finish writes them and returns the bytes; call Finish once,
 * after the last Add.
 */
#include "platform/engine/ZipWriter.h"

#include <zip.h>

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace engine {
namespace {

// 1980-01-01, the earliest time a zip entry can carry.
constexpr time_t kFixedTime = 315532800;

[[noreturn]] void Fail(zip_error_t* error) {
    // Copied before zip_error_fini, which frees the text.
    const std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    throw std::runtime_error("cannot make a zip archive: " + text);
}

}  // namespace

ZipWriter::ZipWriter() {
    zip_error_t error;
    zip_error_init(&error);
    source_ = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (source_ == nullptr) Fail(&error);
    // The archive gives up its own reference when it closes; this extra one keeps the buffer
    // readable for Finish.
    zip_source_keep(source_);
    archive_ = zip_open_from_source(source_, ZIP_TRUNCATE, &error);
    if (archive_ == nullptr) {
        zip_source_free(source_);
        source_ = nullptr;
        Fail(&error);
    }
    zip_error_fini(&error);
}

ZipWriter::~ZipWriter() {
    if (archive_ != nullptr) zip_discard(archive_);
    if (source_ != nullptr) zip_source_free(source_);
}

void ZipWriter::Add(const std::string& path, const std::string& bytes) {
    // libzip does not copy the data and reads it in zip_close, so bytes must stay alive and
    // unchanged until Finish is done.
    zip_source_t* data = zip_source_buffer(archive_, bytes.data(), bytes.size(), 0);
    if (data == nullptr) throw std::runtime_error(zip_strerror(archive_));
    const zip_int64_t index = zip_file_add(archive_, path.c_str(), data, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // zip_file_add takes over data only when it succeeds.
        zip_source_free(data);
        throw std::runtime_error(zip_strerror(archive_));
    }
    zip_file_set_mtime(archive_, static_cast<zip_uint64_t>(index), kFixedTime, 0);
}

std::string ZipWriter::Finish() {
    if (zip_close(archive_) != 0) throw std::runtime_error(zip_strerror(archive_));
    // A successful zip_close has freed the archive, so the destructor must not discard it.
    archive_ = nullptr;
    if (zip_source_open(source_) != 0) throw std::runtime_error("cannot reopen the bundle");
    zip_source_seek(source_, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source_);
    zip_source_seek(source_, 0, SEEK_SET);
    // A failed tell gives -1; the clamp keeps it from becoming a huge length.
    std::string bytes(static_cast<std::size_t>(std::max<zip_int64_t>(size, 0)), '\0');
    const zip_int64_t read = zip_source_read(source_, bytes.data(), bytes.size());
    zip_source_close(source_);
    if (read != size) throw std::runtime_error("cannot read the packed bundle back");
    return bytes;
}

}  // namespace engine
