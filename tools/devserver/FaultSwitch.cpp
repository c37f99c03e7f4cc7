/*
 * Decides which fault, if any, a method's next answer gets. Each call of For checks the control
 * file for a change, then looks in the file's table and after it in the command line's. Counts run
 * down in these tables in memory and the file is never written, so one lock covers both the
 * refresh and the countdown.
 */
#include "FaultSwitch.h"

#include "platform/json/Value.h"

#include <sys/stat.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kestrune::devserver {

FaultSwitch::FaultSwitch(const std::vector<std::string>& flags, std::filesystem::path controlFile)
    : _controlFile(std::move(controlFile)) {
    for (const auto& flag : flags) {
        const std::size_t equals = flag.find('=');
        if (equals == std::string::npos || equals == 0)
            throw std::invalid_argument("--fault needs METHOD=FAULT, got '" + flag + "'");
        // Only the first "=" splits the flag, and a method given twice keeps its last fault.
        _flags[flag.substr(0, equals)] = Fault::Parse(std::string_view(flag).substr(equals + 1));
    }
}

std::optional<Fault> FaultSwitch::For(std::string_view method) {
    std::lock_guard lock(_mutex);
    Refresh();
    // Even the file's "*" entry wins over a flag that names the method exactly.
    if (auto fault = Take(_file, method)) return fault;
    return Take(_flags, method);
}

std::optional<Fault> FaultSwitch::Take(Table& table, std::string_view method) {
    auto found = table.find(method);
    // The method's own entry hides "*" until its count is used up and it is erased; from then on
    // "*" applies.
    if (found == table.end()) found = table.find("*");
    if (found == table.end()) return std::nullopt;
    const Fault fault = found->second;
    // A counted fault is used up by its last answer.
    if (fault.times > 0 && --found->second.times == 0) table.erase(found);
    return fault;
}

void FaultSwitch::Refresh() {
    struct stat status {};
    if (::stat(_controlFile.c_str(), &status) != 0) {
        _file.clear();
        // Forgetting the stamp makes a file that comes back be read even if its stamp is the old
        // one.
        _seen.clear();
        return;
    }
    const std::string seen =
        std::to_string(status.st_ino) + ":" + std::to_string(status.st_mtim.tv_sec) + "." +
        std::to_string(status.st_mtim.tv_nsec) + ":" + std::to_string(status.st_size);
    if (seen == _seen) return;
    // Set before the parsing, so a bad file is warned about once and not at every call. An
    // unchanged file is not read again, which also keeps used-up counts from starting over.
    _seen = seen;
    _file.clear();
    try {
        std::ifstream in(_controlFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const json::Value document = json::Parse(text.str());
        if (!document.is_object()) throw std::invalid_argument("not an object");
        for (const auto& [method, fault] : document.items()) {
            if (!fault.is_string()) throw std::invalid_argument("the fault of " + method);
            _file[method] = Fault::Parse(fault.get<std::string>());
        }
    } catch (const std::exception& failure) {
        // Drops the entries read before the bad one, so a file applies as a whole or not at all.
        _file.clear();
        std::fprintf(stderr, "kestrune-devserver: ignoring the fault file %s: %s\n",
                     _controlFile.c_str(), failure.what());
    }
}

}  // namespace kestrune::devserver
