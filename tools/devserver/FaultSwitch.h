#pragma once

#include "Fault.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune::devserver {

// The faults per method: those of the command line ("METHOD=FAULT", "*" for every method), and
// over them those of the control file, a JSON object {"METHOD": "FAULT", ...} in the state
// folder, read again whenever it changed (so a test switches faults on and off while the server
// runs; only who may write the state folder can). A control file that cannot be read counts as
// empty, with a warning on stderr.
class FaultSwitch {
public:
    // Throws std::invalid_argument for a bad command-line entry.
    FaultSwitch(const std::vector<std::string>& flags, std::filesystem::path controlFile);

    std::optional<Fault> For(std::string_view method);

private:
    using Table = std::map<std::string, Fault, std::less<>>;

    void Refresh();
    static std::optional<Fault> Take(Table& table, std::string_view method);

    std::mutex _mutex;
    Table _flags;
    Table _file;
    std::filesystem::path _controlFile;
    // What the file was when last read: a rewrite (a new inode when renamed into place, or a
    // new time or size) reads it again.
    std::string _seen;
};

}  // namespace kestrune::devserver
