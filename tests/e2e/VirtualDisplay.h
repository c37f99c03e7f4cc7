#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace kestrune::e2e {

// A virtual X display of the test's own (Xvfb on a display number it picks itself), with
// xdotool to move and click the mouse on it as a player would. The server ends with the object,
// and with the test process should that one be killed.
class VirtualDisplay {
public:
    // What is missing to make one ("Xvfb is not installed ..."); empty when nothing is.
    static std::string Missing();

    // Starts the server, its output in `folder`/xvfb.log (xdotool's errors go beside it); returns
    // once it takes clients. Throws std::runtime_error when it does not come up.
    explicit VirtualDisplay(const std::filesystem::path& folder);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N", as DISPLAY names it.
    const std::string& name() const { return name_; }

    // Runs xdotool on this display and returns what it printed; throws std::runtime_error
    // when it fails.
    std::string XDoTool(const std::vector<std::string>& args) const;
    // Asks a window to close, as a window manager's close button does.
    void Close(unsigned long window) const;

private:
    pid_t pid_ = -1;
    std::string name_;
    std::filesystem::path log_;
};

}  // namespace kestrune::e2e
