/*
 * Turns the arguments into a Launch or an exit status. ParseOptions lets CLI11 split them and
 * hands the values to small parsers that fill Options; CheckFolders then looks at the disk, and
 * LoadScript reads the input script. Faults travel as exceptions, UsageError for arguments and
 * ScriptError for the script, and ReadCommandLine turns both into kExitUsage. Since parsing comes
 * first, a bad value beside --help is still reported as an error.
 */
#include "host/CommandLine.h"

#include "core/device/DesktopAndroidHost.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <exception>
#include <string_view>
#include <system_error>
#include <utility>

namespace kestrune::host {
namespace {

// Written by hand, as CLI11's own help is switched off: an option added or changed in ParseOptions
// has to be changed here too.
constexpr const char* kUsage =
    "usage: kestrune [options]\n"
    "  --data DIR         shipped data (default: the data folder beside the executable)\n"
    "  --persistent DIR   writable player storage (default: $XDG_DATA_HOME/kestrune)\n"
    "  --secrets FILE     secrets file (default: $KESTRUNE_SECRETS)\n"
    "  --server HOST:PORT the game server's API and static host (e.g. the development server)\n"
    "  --ca FILE          trust the CA certificate FILE (PEM) beside the system's\n"
    "  --frames N         run N frames, then quit\n"
    "  --seconds S        run S seconds (of game time with --fast), then quit\n"
    "  --play FILE        replay the input script FILE, then quit (README: Driving the client)\n"
    "  --fast             frames back to back, each 1/60 s of game time, held to the wall clock\n"
    "                     only while the network is awaited (for input scripts and tests)\n"
    "  --dump-ui          print the UI tree (paths, active flags, texts) when quitting\n"
    "  --screenshot-at-exit FILE\n"
    "                     write the last frame to FILE as a PNG when quitting\n"
    "  --window           show the game in a desktop window: the left mouse button touches the\n"
    "                     screen, the wheel scrolls, Escape is the back key; closing it quits\n"
    "  --seed N           seed the engine's random source with N (default: a random seed)\n"
    "  --payment-view OUTCOME  what the player does in the platform's payment view: paid,\n"
    "                     cancelled (default), failed, pending (left open) or processing\n"
    "                     (paid, settled by the platform later)\n"
    "  --share-target PACKAGE  the app the player picks in the system share sheet (an empty\n"
    "                     text: the player cancels; default: the sheet stays open)\n"
    "  --game-version VERSION  the game version the device reports, NAME.CODE (e.g. 0.0.1:\n"
    "                     version name 0.0, version code 1; default: the build's)\n"
    "  --help             show this text\n"
    "exit status: 0 done, 1 the client failed, 2 bad arguments or input script,\n"
    "  3 the input script failed (an action did not complete in its time limit)\n";

// An input script that can't be read or has a bad line; it counts as a bad argument.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The whole text as a number of T, or none.
template <class T>
std::optional<T> WholeNumber(std::string_view text) {
    T value{};
    // from_chars stops at the first character it can't use and still reports success, so the end
    // is compared as well: "60x" reads 60 but leaves the x, and gives none. Empty text, leading
    // blanks, a plus sign and a number too large for T give none too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

long ParseFrames(std::string_view text) {
    const auto value = WholeNumber<long>(text);
    if (!value || *value <= 0) {
        throw UsageError("--frames needs a whole number above 0, got '" + std::string(text) + "'");
    }
    return *value;
}

double ParseSeconds(std::string_view text) {
    const auto value = WholeNumber<double>(text);
    // Written as a negated "above 0" rather than "<= 0" because from_chars also reads "nan", for
    // which both comparisons are false; this way it is refused.
    if (!value || !(*value > 0)) {
        throw UsageError("--seconds needs a number above 0, got '" + std::string(text) + "'");
    }
    return *value;
}

std::uint32_t ParseSeed(std::string_view text) {
    // The unsigned type does the range check: "-1" fails because from_chars takes no minus sign
    // for it, and "4294967296" because it overflows. 0 is a valid seed.
    const auto value = WholeNumber<std::uint32_t>(text);
    if (!value) {
        throw UsageError("--seed needs a whole number from 0 to 4294967295, got '" +
                         std::string(text) + "'");
    }
    return *value;
}

ostrelle::PaymentView::Outcome ParsePaymentView(std::string_view text) {
    const auto outcome = ostrelle::PaymentView::ParseOutcome(text);
    if (!outcome) {
        throw UsageError(
            "--payment-view needs paid, cancelled, failed, pending or processing, got '" +
            std::string(text) + "'");
    }
    return *outcome;
}

// "NAME.CODE": a dotted version name of whole numbers, a point and the whole version code.
android::PackageInfo ParseGameVersion(std::string_view text) {
    // The last point divides the two, so the name may have points of its own: "1.2.3" gives the
    // name "1.2" and the code 3. Without a point both parts stay empty and the text is refused.
    const std::size_t dot = text.rfind('.');
    const std::string_view name =
        dot == std::string_view::npos ? std::string_view() : text.substr(0, dot);
    const std::string_view code =
        dot == std::string_view::npos ? std::string_view() : text.substr(dot + 1);
    // Digits and points alone would let empty parts through, so a point at either end and two in a
    // row are ruled out separately: "1..3" leaves the name "1." and fails.
    const bool nameOk = !name.empty() && name.front() != '.' && name.back() != '.' &&
                        name.find("..") == std::string_view::npos &&
                        std::all_of(name.begin(), name.end(), [](char c) {
                            return std::isdigit(static_cast<unsigned char>(c)) || c == '.';
                        });
    // A signed number may be read with a minus, hence the test below: "1.0.-5" gives the code -5
    // and is refused.
    const auto number = WholeNumber<std::int32_t>(code);
    if (!nameOk || !number || *number < 0) {
        throw UsageError("--game-version needs NAME.CODE of whole numbers, got '" +
                         std::string(text) + "'");
    }
    return {vornhald::device::DesktopAndroidHost::PACKAGE_NAME, std::string(name), *number};
}

// "HOST:PORT": a host name or IPv4 address, and a port from 1 to 65535.
std::string ParseServer(std::string_view text) {
    // Without a colon the whole text is the host and the port is empty, which WholeNumber refuses,
    // so the port can't be left out. An IPv6 address such as "[::1]:80" fails on the brackets and
    // colons in its host part.
    const std::size_t colon = text.rfind(':');
    const std::string_view host = colon == std::string_view::npos ? text : text.substr(0, colon);
    const std::string_view port =
        colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    const bool hostOk = !host.empty() && std::all_of(host.begin(), host.end(), [](char c) {
        // The cast matters: a plain char may be negative for bytes outside ASCII, and isalnum is
        // undefined for such values.
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    });
    const auto number = WholeNumber<int>(port);
    if (!hostOk || !number || *number < 1 || *number > 65535) {
        throw UsageError("--server needs HOST:PORT, got '" + std::string(text) + "'");
    }
    return std::string(text);
}

std::filesystem::path ParseScreenshotFile(std::string_view text) {
    // Caught here because CheckFolders would let an empty name pass: its parent folder is empty as
    // well.
    if (text.empty()) throw UsageError("--screenshot-at-exit needs a file name");
    return std::filesystem::path(text);
}

// The build stages the shipped data (with the packed bundles) beside the executable, as an
// installed client has it.
std::filesystem::path DefaultDataPath() {
    std::error_code error;
    // The link names the running executable itself, so the folder depends neither on the working
    // directory nor on how the program was called. If it can't be read, "data" in the working
    // directory is used.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "data";
    return executable.parent_path() / "data";
}

std::filesystem::path DefaultPersistentPath() {
    // A variable set to empty text counts as unset, here and for HOME. With neither, the storage
    // is a folder in the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "kestrune";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "kestrune";
    }
    return "persistent";
}

// An option of one value, turned into the field by `parse` (which throws UsageError).
template <class Parse>
void AddValue(CLI::App& app, const char* name, Parse parse) {
    // The lambda runs later, inside app.parse, so it keeps its own copy of `parse`. A UsageError
    // thrown there is no CLI::ParseError and reaches the caller of ParseOptions with its text
    // unchanged.
    app.add_option_function<std::string>(name, [parse](const std::string& value) { parse(value); });
}

// The persistent folder is not checked, so a first run may name one that doesn't exist yet.
void CheckFolders(const Options& options) {
    if (!std::filesystem::is_directory(options.data)) {
        throw UsageError("data folder '" + options.data.string() + "' does not exist");
    }
    if (options.secrets && !std::filesystem::is_regular_file(*options.secrets)) {
        throw UsageError("secrets file '" + options.secrets->string() + "' does not exist");
    }
    if (options.ca && !std::filesystem::is_regular_file(*options.ca)) {
        throw UsageError("CA file '" + options.ca->string() + "' does not exist");
    }
    // Checked before the session, so that the picture has a place to go at the end.
    if (options.screenshotAtExit) {
        const std::filesystem::path folder = options.screenshotAtExit->parent_path();
        // A bare name such as "last.png" has no parent path and means the working directory, so
        // there is nothing to check.
        if (!folder.empty() && !std::filesystem::is_directory(folder)) {
            throw UsageError("screenshot folder '" + folder.string() + "' does not exist");
        }
    }
}

std::optional<engine::InputScript> LoadScript(const Options& options) {
    if (!options.play) return std::nullopt;
    try {
        return engine::InputScript::Load(*options.play);
    } catch (const engine::InputScript::ParseError& error) {
        // The path is put in front only for a ParseError; other failures pass on their own text.
        throw ScriptError("play: " + options.play->string() + ": " + error.what());
    } catch (const std::exception& error) {
        throw ScriptError(std::string("play: ") + error.what());
    }
}

}  // namespace

const char* Usage() { return kUsage; }

Options ParseOptions(const std::vector<std::string>& args) {
    Options options;
    CLI::App app("kestrune");
    // The help text is the one above, printed by the caller.
    app.set_help_flag();
    // As a person retyping a flag expects: the last value counts.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // An ordinary flag, so --help doesn't end the parse and the caller decides what to do with it.
    // Options take the defaults set above only when added after them, so this order must stay.
    app.add_flag("-h,--help", options.help);
    app.add_flag("--dump-ui", options.dumpUi);
    app.add_flag("--window", options.window);
    app.add_flag_callback("--fast", [&options] { options.pacing = Pacing::Fixed; });
    // The lambdas write through a reference to the local `options`, which is sound because
    // app.parse runs before this function returns.
    AddValue(app, "--data", [&options](std::string_view v) { options.data = v; });
    AddValue(app, "--persistent", [&options](std::string_view v) { options.persistent = v; });
    AddValue(app, "--secrets", [&options](std::string_view v) { options.secrets = v; });
    AddValue(app, "--ca", [&options](std::string_view v) { options.ca = v; });
    AddValue(app, "--play", [&options](std::string_view v) { options.play = v; });
    AddValue(app, "--frames", [&options](std::string_view v) { options.frames = ParseFrames(v); });
    AddValue(app, "--seconds",
             [&options](std::string_view v) { options.seconds = ParseSeconds(v); });
    AddValue(app, "--seed", [&options](std::string_view v) { options.seed = ParseSeed(v); });
    AddValue(app, "--server", [&options](std::string_view v) { options.server = ParseServer(v); });
    AddValue(app, "--payment-view",
             [&options](std::string_view v) { options.paymentView = ParsePaymentView(v); });
    AddValue(app, "--game-version",
             [&options](std::string_view v) { options.gameVersion = ParseGameVersion(v); });
    AddValue(app, "--share-target",
             [&options](std::string_view v) { options.shareTarget = std::string(v); });
    AddValue(app, "--screenshot-at-exit",
             [&options](std::string_view v) { options.screenshotAtExit = ParseScreenshotFile(v); });

    // CLI11 takes the arguments last first.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // CLI11's own complaints, such as an unknown option or a missing value, become UsageError,
        // so callers have one type to catch.
        throw UsageError(error.what());
    }
    if (options.frames && options.seconds) {
        throw UsageError("--frames and --seconds can't be used together");
    }
    // Defaults come after the parse so that given values win. An empty path counts as not given.
    if (options.data.empty()) options.data = DefaultDataPath();
    if (options.persistent.empty()) options.persistent = DefaultPersistentPath();
    if (!options.secrets) {
        // The variable is read only without --secrets. Its file is then checked by CheckFolders
        // just like one named on the command line.
        if (const char* env = std::getenv("KESTRUNE_SECRETS"); env && *env) options.secrets = env;
    }
    return options;
}

std::variant<Launch, int> ReadCommandLine(const std::vector<std::string>& args, std::FILE* out,
                                          std::FILE* err) {
    try {
        Launch launch{ParseOptions(args), std::nullopt};
        // Before CheckFolders, so that the help can be shown even where the data folder is
        // missing.
        if (launch.options.help) {
            std::fputs(kUsage, out);
            return kExitDone;
        }
        CheckFolders(launch.options);
        launch.script = LoadScript(launch.options);
        return launch;
    } catch (const UsageError& error) {
        std::fprintf(err, "kestrune: %s\n%s", error.what(), kUsage);
        return kExitUsage;
    } catch (const ScriptError& error) {
        // No usage text here: the arguments were fine, and it would bury the script's error.
        std::fprintf(err, "kestrune: %s\n", error.what());
        return kExitUsage;
    }
}

}  // namespace kestrune::host
