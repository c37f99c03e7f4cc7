#pragma once

#include "platform/android/PackageInfo.h"
#include "platform/engine/input/InputScript.h"
#include "platform/publishing/PaymentView.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace kestrune::host {

// Exit statuses of the client.
constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kExitPlayFailed = 3;

// How frames follow each other.
enum class Pacing {
    // Each frame lasts the wall time since the previous one, then the rest of the target frame
    // rate's period is slept: what a person watching sees.
    Wall,
    // Frames back to back, each one period of game time, but never ahead of the wall clock while
    // the network is awaited (FrameLoop): input scripts and tests.
    Fixed,
};

struct Options {
    std::filesystem::path data;
    std::filesystem::path persistent;
    std::optional<std::filesystem::path> secrets;
    std::optional<std::string> server;
    std::optional<std::filesystem::path> ca;
    std::optional<long> frames;
    std::optional<double> seconds;
    std::optional<std::filesystem::path> play;
    std::optional<std::filesystem::path> screenshotAtExit;
    std::optional<std::uint32_t> seed;
    std::optional<ostrelle::PaymentView::Outcome> paymentView;
    std::optional<android::PackageInfo> gameVersion;
    std::optional<std::string> shareTarget;
    Pacing pacing = Pacing::Wall;
    bool dumpUi = false;
    bool window = false;
    bool help = false;
};

// A command line that can't be run: what() names the argument and what it needs.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The help text, as --help prints it.
const char* Usage();

// The arguments (without the program name) as options, with the defaults filled in: the data
// folder beside the executable, the player storage under $XDG_DATA_HOME (or ~/.local/share), the
// secrets file of $KESTRUNE_SECRETS. Throws UsageError. Checks no file.
Options ParseOptions(const std::vector<std::string>& args);

// What a launch needs before its first frame: the options and the input script, read.
struct Launch {
    Options options;
    std::optional<engine::InputScript> script;
};

// The command line read and checked before the first frame, so that a mistake costs no session:
// the options, the folders and files they name, and the input script. Either the launch, or the
// exit status to end with at once: kExitDone after --help (the text on `out`), kExitUsage for bad
// arguments or a bad input script (the reason on `err`, for arguments with the help text).
std::variant<Launch, int> ReadCommandLine(const std::vector<std::string>& args, std::FILE* out,
                                          std::FILE* err);

}  // namespace kestrune::host
