#pragma once

#include <memory>

namespace kestrune::ui {
class IDungeonCheats;
}  // namespace kestrune::ui

namespace kestrune::debugging {

// The running game session's services that the cheat widgets act on. The session hands them
// over when it starts and takes them back when it ends; outside a session there are none.
class SessionCheats {
public:
    struct Services {
        std::weak_ptr<ui::IDungeonCheats> dungeon;
    };

    static void HandOver(Services services);
    static void TakeBack();

    // The session's dungeon model; null outside a session or once it is gone.
    static std::shared_ptr<ui::IDungeonCheats> Dungeon();

private:
    static Services& Current();
};

}  // namespace kestrune::debugging
