#include "ClientLog.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace kestrune::e2e {
namespace {

// What every session logs today, whatever it plays (the start's scene content, the loading
// spinners): accepted by every case.
constexpr const char* kSessionWarnings[] = {
    "DontDestroyOnLoad only works for root GameObjects",
    "Animator.Play: state 'Start' could not be found on 'Spinner'",
};

}  // namespace

::testing::AssertionResult CleanLog(const std::string& log,
                                    const std::vector<std::string>& expected) {
    std::istringstream lines(log);
    std::string line;
    std::string offending;
    while (std::getline(lines, line)) {
        if (line.starts_with("[Exception]")) {
            offending += line + "\n";
            continue;
        }
        if (!line.starts_with("[Error]") && !line.starts_with("[Assert]") &&
            !line.starts_with("[Warning]")) {
            continue;
        }
        const auto in = [&line](const std::string& part) {
            return line.find(part) != std::string::npos;
        };
        const bool named =
            std::any_of(expected.begin(), expected.end(), in) ||
            std::any_of(std::begin(kSessionWarnings), std::end(kSessionWarnings), in);
        if (!named) offending += line + "\n";
    }
    if (offending.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unexpected lines in the client's log:\n" << offending;
}

}  // namespace kestrune::e2e
