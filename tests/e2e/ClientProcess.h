#pragma once

#include <sys/types.h>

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

    // Starts the client and returns at once, for a test that drives it from outside while it
    // runs. `environment` holds NAME=VALUE entries that replace or add to the test's own.
    // Throws std::runtime_error when it does not start.
    ClientProcess(const std::vector<std::string>& args, const std::filesystem::path& folder,
                  const std::vector<std::string>& environment = {});
    // A client still running is killed.
    ~ClientProcess();
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;

    // What it wrote on stdout so far.
    std::string Out() const;
    // Whether it has ended (then Wait returns at once).
    bool Ended();
    // Waits for the end, at most `limitSeconds` (then kills it: hung).
    Result Wait(double limitSeconds);

private:
    std::filesystem::path outFile_;
    std::filesystem::path errFile_;
    pid_t pid_ = -1;
    int status_ = -1;
};

}  // namespace kestrune::e2e
