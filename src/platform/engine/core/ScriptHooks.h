#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class Script;

// Which of the per-frame hooks a script type overrides, worked out when the script is added,
// so that each frame step walks only the scripts it has something to call on. A hook counts as
// overridden whenever the type's own member cannot be shown to be Script's empty one (a
// non-public override, an overload set): the step then calls it, as it would any override.
class ScriptHooks {
public:
    static constexpr std::uint8_t kStart = 1;
    static constexpr std::uint8_t kUpdate = 2;
    static constexpr std::uint8_t kLateUpdate = 4;
    static constexpr std::uint8_t kAll = kStart | kUpdate | kLateUpdate;

    template <class T>
    static constexpr std::uint8_t Of() {
        if constexpr (!std::is_base_of_v<Script, T>) {
            return 0;
        } else {
            std::uint8_t hooks = 0;
            // Script's own member is visible here (ScriptHooks is its friend); the type of
            // &T::Hook names the class that declares the hook that T's objects run.
            if (!requires { requires std::is_same_v<decltype(&T::Start), void (Script::*)()>; })
                hooks |= kStart;
            if (!requires { requires std::is_same_v<decltype(&T::Update), void (Script::*)()>; })
                hooks |= kUpdate;
            if (!requires {
                    requires std::is_same_v<decltype(&T::LateUpdate), void (Script::*)()>;
                })
                hooks |= kLateUpdate;
            return hooks;
        }
    }
};

}  // namespace engine
