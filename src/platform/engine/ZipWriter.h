#pragma once

#include <string>

struct zip;
struct zip_source;

namespace engine {

// Writes a zip archive in memory, entry by entry, with a fixed time on every entry so that the
// same files always give the same bytes. Throws std::runtime_error when libzip fails.
class ZipWriter {
public:
    ZipWriter();
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    // `bytes` must stay alive until Finish.
    void Add(const std::string& path, const std::string& bytes);
    // The archive's bytes; the writer is done after it.
    std::string Finish();

private:
    zip_source* source_ = nullptr;
    zip* archive_ = nullptr;
};

}  // namespace engine
