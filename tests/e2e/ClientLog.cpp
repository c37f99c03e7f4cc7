/*
 * Reads the log a line at a time, judges each by its prefix and gathers the offending ones into a
 * single assertion result.
 */
#include "ClientLog.h"

#include <algorithm>
#include <sstream>

namespace kestrune::e2e {

::testing::AssertionResult CleanLog(const std::string& log,
                                    const std::vector<std::string>& expected) {
    std::istringstream lines(log);
    std::string line;
    std::string offending;
    while (std::getline(lines, line)) {
        // Decided before `expected` is consulted, so no entry there can excuse an exception.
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
        // With an empty `expected` none_of is true, so every line that gets here is reported.
        if (std::none_of(expected.begin(), expected.end(), in)) offending += line + "\n";
    }
    if (offending.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "unexpected lines in the client's log:\n" << offending;
}

}  // namespace kestrune::e2e
