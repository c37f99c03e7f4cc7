#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// What the harnesses share: the input as text, a private scratch folder for parsers that read
// files, and the failure that libFuzzer records as a finding.
namespace fuzz {

inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A folder of this process (made once, mode 0700), for the files a harness writes.
const std::filesystem::path& ScratchFolder();

// Writes `bytes` to `file`, replacing it; aborts when it cannot (a broken harness, not a find).
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// A broken property (a value that reads but does not read back): a finding.
[[noreturn]] void Fail(std::string_view what);

// Turns the engine log's default sink off: parsers log their failures, and printing them for
// every input only slows the run.
void QuietLog();

}  // namespace fuzz
