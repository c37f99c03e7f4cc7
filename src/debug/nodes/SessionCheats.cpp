#include "debug/nodes/SessionCheats.h"

#include "debug/nodes/IDungeonCheats.h"

#include <utility>

namespace kestrune::debugging {

SessionCheats::Services& SessionCheats::Current() {
    static Services services;
    return services;
}

void SessionCheats::HandOver(Services services) { Current() = std::move(services); }

void SessionCheats::TakeBack() { Current() = Services{}; }

std::shared_ptr<IDungeonCheats> SessionCheats::Dungeon() { return Current().dungeon.lock(); }

}  // namespace kestrune::debugging
