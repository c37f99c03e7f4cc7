/*
 * Gives harnesses a scratch folder, a checked file write and a way to stop the run. The folder is
 * made at the first ScratchFolder call and removed with its static owner at normal exit; an abort
 * through Fail skips that removal.
 */
#include "support/FuzzInput.h"

#include <stdlib.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "platform/engine/core/Log.h"

namespace fuzz {

namespace {

// Removed again when the run ends normally.
struct Scratch {
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kestrune-fuzz-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs a writable string, and the
        // result is read back from it.
        if (mkdtemp(pattern.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), "mkdtemp " + pattern);
        }
        folder = pattern;
    }
    ~Scratch() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // A copy would delete the folder while the other still uses it.
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::filesystem::path folder;
};

}  // namespace

const std::filesystem::path& ScratchFolder() {
    static const Scratch scratch;
    return scratch.folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a late write error also shows in the check below.
    out.close();
    if (!out) Fail("cannot write " + file.string());
}

void Fail(std::string_view what) {
    // The view may lack a terminating zero, so its length is passed as the precision.
    std::fprintf(stderr, "fuzz property broken: %.*s\n", static_cast<int>(what.size()),
                 what.data());
    std::abort();
}

void QuietLog() { engine::Log::SetDefaultSinkEnabled(false); }

}  // namespace fuzz
