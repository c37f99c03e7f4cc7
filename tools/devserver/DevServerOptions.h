/*
 * Holds the server's settings: the member initializers are the defaults, and Parse overwrites
 * those the command line names. USAGE repeats these defaults as plain text, so both must change
 * together.
 */
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::devserver {

// The command line of kestrune-devserver.
struct DevServerOptions {
    // Its what() is the message for the user. It is also a runtime_error, so a handler that treats
    // usage mistakes differently must come before one for runtime_error.
    class UsageError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr const char* USAGE =
        "usage: kestrune-devserver [options]\n"
        "  --state DIR      state folder: TLS files, player database, request log, fault file\n"
        "                   (default: run/devserver)\n"
        "  --reset          start with no players (the CA is kept)\n"
        "  --port N         port on 127.0.0.1; 0 picks a free one (default: 8443)\n"
        "  --secrets FILE   secrets file with the signing secret \"serverKey\"\n"
        "                   (default: $KESTRUNE_SECRETS)\n"
        "  --seed N         seed of the server's random choices (default: 1)\n"
        "  --time MS        start the server clock at MS milliseconds since 1970 (default: now)\n"
        "  --fault M=FAULT  answer method M (or * for all, static for the static host) with a\n"
        "                   fault: http:STATUS, cut, malformed, code:N, types, delay:MS\n"
        "  --data DIR       the data folder with devserver/ and the game libraries\n"
        "  --help           show this text\n"
        "On start it prints \"ca FILE\" and then \"listening on 127.0.0.1:PORT\" on stdout.\n";

    std::filesystem::path state = "run/devserver";
    bool reset = false;
    int port = 8443;
    // Without a value when neither --secrets nor a non-empty KESTRUNE_SECRETS names a file.
    std::optional<std::filesystem::path> secrets;
    std::uint64_t seed = 1;
    // Optional because 0 is a valid start time and cannot stand for "now".
    std::optional<std::int64_t> time;
    // METHOD=FAULT texts in command line order, already checked by Parse.
    std::vector<std::string> faults;
    // Has no default here, as the caller of Parse supplies it.
    std::filesystem::path data;
    bool help = false;

    // `defaultData` is the data folder without --data. Throws UsageError.
    static DevServerOptions Parse(const std::vector<std::string_view>& args,
                                  std::filesystem::path defaultData);
};

}  // namespace kestrune::devserver
