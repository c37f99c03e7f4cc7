/*
 * Spawns the client with stdout and stderr sent to two files in the run's folder, then reaps it
 * and reads those files back. The process id is the shared state: it is non-negative only while a
 * child is still to be reaped, and Ended, Wait and the destructor all check it first. Whichever of
 * Ended or Wait reaps the child stores its status for later calls.
 */
#include "ClientProcess.h"

#include "support/ChildExit.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace kestrune::e2e {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The test's environment with `changes` (NAME=VALUE) put in.
std::vector<std::string> Environment(const std::vector<std::string>& changes) {
    std::vector<std::string> all;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        // The name keeps its '=', so a change to "PATH=" replaces PATH but leaves "PATHEXT="
        // alone.
        const std::string name = text.substr(0, text.find('=') + 1);
        bool replaced = false;
        for (const std::string& change : changes) replaced = replaced || change.starts_with(name);
        if (!replaced) all.push_back(text);
    }
    all.insert(all.end(), changes.begin(), changes.end());
    return all;
}

int StatusOf(int status) {
    // A death by signal is told apart from a plain exit as a shell does it: signal 9 gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ClientProcess::Result ClientProcess::Run(const std::vector<std::string>& args,
                                         const std::filesystem::path& folder, double limitSeconds) {
    ClientProcess client(args, folder);
    return client.Wait(limitSeconds);
}

ClientProcess::ClientProcess(const std::vector<std::string>& args,
                             const std::filesystem::path& folder,
                             const std::vector<std::string>& environment)
    : outFile_(folder / "client.out"), errFile_(folder / "client.err") {
    // Must come before the spawn: O_CREAT makes the files but not their folder.
    std::filesystem::create_directories(folder);
    std::vector<std::string> all{KESTRUNE_CLIENT};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers reach into the strings of `all`, which must neither change nor go away before
    // posix_spawn returns.
    for (auto& arg : all) argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables = Environment(environment);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0600);
    const int spawned = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("the client did not start");
}

ClientProcess::~ClientProcess() {
    // Without this check kill would get -1, which signals every process the test may signal.
    if (pid_ < 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
}

std::string ClientProcess::Out() const { return ReadFile(outFile_); }

bool ClientProcess::Ended() {
    if (pid_ < 0) return true;
    int status = 0;
    // WNOHANG makes waitpid return 0 at once while the client still runs.
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = StatusOf(status);
    // A reaped id can be reused by the system, so it is forgotten here.
    pid_ = -1;
    return true;
}

ClientProcess::Result ClientProcess::Wait(double limitSeconds) {
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(limitSeconds));
    if (pid_ >= 0) {
        if (const auto status = testsupport::WaitForChildExit(pid_, deadline)) {
            status_ = *status;
        } else {
            kill(pid_, SIGKILL);
            int ignored = 0;
            // Collects the killed child, so that no zombie stays behind.
            waitpid(pid_, &ignored, 0);
            status_ = -1;
        }
        pid_ = -1;
    }
    Result result;
    result.status = status_;
    // Read only once the client is gone, so its own output is complete.
    result.out = ReadFile(outFile_);
    result.err = ReadFile(errFile_);
    return result;
}

}  // namespace kestrune::e2e
