/*
 * Turns the command line into a DevServerOptions, checking each value as it is read. Flags are
 * handled left to right, so a repeated flag overrides the earlier one, except that repeated faults
 * add up. The environment is consulted after the loop, and bad input ends in a UsageError.
 */
#include "DevServerOptions.h"

#include "Fault.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>

namespace kestrune::devserver {
namespace {

// The whole text must be a number within low and high, both included. For a port, "8443" passes,
// while "80x" stops at the x and "70000" is above 65535, so both are refused.
template <class T>
T Number(std::string_view flag, std::string_view text, T low, T high) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc{} || end != text.data() + text.size() || value < low ||
        value > high) {
        throw DevServerOptions::UsageError(std::string(flag) + " needs a number from " +
                                           std::to_string(low) + " to " + std::to_string(high) +
                                           ", got '" + std::string(text) + "'");
    }
    return value;
}

}  // namespace

DevServerOptions DevServerOptions::Parse(const std::vector<std::string_view>& args,
                                         std::filesystem::path defaultData) {
    DevServerOptions options;
    options.data = std::move(defaultData);
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view arg = args[i];
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            continue;
        }
        if (arg == "--reset") {
            options.reset = true;
            continue;
        }
        const bool takesValue = arg == "--state" || arg == "--port" || arg == "--secrets" ||
                                arg == "--seed" || arg == "--time" || arg == "--fault" ||
                                arg == "--data";
        if (!takesValue) throw UsageError("unknown argument '" + std::string(arg) + "'");
        if (i + 1 >= args.size()) throw UsageError(std::string(arg) + " needs a value");
        const std::string_view value = args[++i];
        if (arg == "--state") options.state = value;
        if (arg == "--port") options.port = Number<int>(arg, value, 0, 65535);
        if (arg == "--secrets") options.secrets = std::filesystem::path(value);
        if (arg == "--seed") options.seed = Number<std::uint64_t>(arg, value, 0, UINT64_MAX);
        // Stopping at half the int64 range leaves as much again for time added later before a sum
        // overflows.
        if (arg == "--time") options.time = Number<std::int64_t>(arg, value, 0, INT64_MAX / 2);
        if (arg == "--fault") {
            const std::size_t equals = value.find('=');
            try {
                if (equals == std::string_view::npos || equals == 0)
                    throw std::invalid_argument("--fault needs METHOD=FAULT, got '" +
                                                std::string(value) + "'");
                // Parsed only to have a bad fault refused at startup. The first '=' splits, so
                // "login=http:500" checks "http:500", and the full text is stored below.
                Fault::Parse(value.substr(equals + 1));
            } catch (const std::invalid_argument& error) {
                throw UsageError(error.what());
            }
            options.faults.emplace_back(value);
        }
        if (arg == "--data") options.data = value;
    }
    if (options.state.empty()) throw UsageError("--state needs a folder");
    // The flag wins over the environment, and an empty variable counts as unset, leaving secrets
    // without a value.
    if (!options.secrets) {
        if (const char* env = std::getenv("KESTRUNE_SECRETS"); env && *env)
            options.secrets = std::filesystem::path(env);
    }
    return options;
}

}  // namespace kestrune::devserver
