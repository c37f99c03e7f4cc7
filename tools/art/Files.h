#pragma once

#include <filesystem>
#include <string>

namespace kestrune::art {

// The whole file; throws std::runtime_error naming a file that cannot be read.
std::string ReadFile(const std::filesystem::path& file);
// Replaces the file's bytes; throws std::runtime_error naming a file that cannot be written.
void WriteFile(const std::filesystem::path& file, const std::string& bytes);

}  // namespace kestrune::art
