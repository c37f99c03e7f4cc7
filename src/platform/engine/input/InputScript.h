#pragma once

#include "platform/engine/input/KeyCode.h"
#include "platform/engine/math/Vector2.h"

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An input script: what a session does, one action a line, so that the client can be driven
// end to end without a person (InputScriptPlayer plays it).
//
//   # comment; blank lines are skipped
//   wait-active PATH [LIMIT]     wait until the object at PATH is active in the hierarchy
//   wait SECONDS                 let SECONDS of frame time pass
//   click PATH [LIMIT]           wait until PATH is active, then press and release at its centre
//   key KEY                      press and release a key (a KeyCode name, e.g. Escape, A, F1)
//   type TEXT                    type TEXT into the focused input field (click it first)
//   drag PATH DX DY [SECONDS]    wait until PATH is active, press at its centre, move by DX,DY
//                                screen pixels (DY up) over SECONDS (default 0.25), release
//   screenshot FILE              write the frame to FILE as a PNG
//
// PATH is names from a scene root joined by '/' (see ObjectPath). Words are separated by blanks;
// a PATH, FILE or TEXT with blanks is written in double quotes ("Canvas/Sign in/Ok"). LIMIT is
// seconds of frame time, default 10; drag waits that default too. A comment is a line whose first
// non-blank character is '#'.
class InputScript {
public:
    enum class Kind { WaitActive, Wait, Click, Key, Type, Drag, Screenshot };

    struct Action {
        Kind kind = Kind::Wait;
        // Line in the script, from 1.
        int line = 0;
        // WaitActive, Click, Drag.
        std::string path;
        // Seconds to wait for `path` to be active: WaitActive, Click, Drag.
        double limit = 0.0;
        // Wait: how long; Drag: how long the move takes.
        double seconds = 0.0;
        KeyCode key = KeyCode::None;
        // Drag, in screen pixels.
        Vector2 delta;
        // Screenshot; never empty.
        std::string file;
        // Type; never empty.
        std::string text;
    };

    // what() is "line N: problem", e.g. "line 3: unknown action 'clik'".
    class ParseError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static constexpr double kDefaultLimit = 10.0;
    static constexpr double kDefaultDragSeconds = 0.25;

    // Throws ParseError at the first bad line.
    static InputScript Parse(std::string_view text);
    // Throws std::runtime_error when the file can't be read, ParseError for a bad line.
    static InputScript Load(const std::filesystem::path& file);

    const std::vector<Action>& actions() const { return actions_; }
    // The action's name as scripts write it ("wait-active").
    static std::string_view NameOf(Kind kind);

private:
    std::vector<Action> actions_;
};

}  // namespace engine
