#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vornhald::config {

// The named secret values of a run (the request-signing secret, encryption passwords, SDK keys),
// which never live in the source tree: a JSON object of texts, {"serverKey": "..."}, in a file
// named on the command line (--secrets FILE) or by the environment (KESTRUNE_SECRETS). Error
// messages name the file and the key, never a value.
class Secrets {
public:
    static constexpr const char* ENVIRONMENT_VARIABLE = "KESTRUNE_SECRETS";

    // Reads `file` once. Throws std::runtime_error when it cannot be read or is not a JSON
    // object whose values are all texts.
    static Secrets Read(const std::filesystem::path& file);

    // Makes the secrets of `file` those of the process (once at start-up).
    static void Load(const std::filesystem::path& file);
    // The secrets of the process: those loaded, else on first use those of the file that
    // KESTRUNE_SECRETS names. Throws when neither exists.
    static const Secrets& Instance();
    // Forgets the process's secrets (tests).
    static void Unload();

    bool Has(std::string_view name) const;
    // Throws std::runtime_error naming the key and the file when the key is missing.
    const std::string& Get(std::string_view name) const;

private:
    Secrets(std::filesystem::path source, std::map<std::string, std::string, std::less<>> values)
        : source_(std::move(source)), values_(std::move(values)) {}

    std::filesystem::path source_;
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace vornhald::config
