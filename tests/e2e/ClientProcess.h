#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace kestrune::e2e {

// One run of the real client executable: started with its arguments, stdout and stderr kept in
// files, waited for up to a limit of real time (a hang guard: a run that exceeds it is killed
// and reported as hung).
class ClientProcess {
public:
    struct Result {
        // The exit status; -1 when the run hung and was killed.
        int status = -1;
        std::string out;
        std::string err;
    };

    static Result Run(const std::vector<std::string>& args, const std::filesystem::path& folder,
                      double limitSeconds = 90.0);
};

}  // namespace kestrune::e2e
