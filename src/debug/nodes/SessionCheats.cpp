/*
 * Keeps one process-wide set of session services: handing over replaces it whole, taking back
 * empties it.
 */
#include "debug/nodes/SessionCheats.h"

#include "ui/dungeons/IDungeonCheats.h"

#include <utility>

namespace kestrune::debugging {

SessionCheats::Services& SessionCheats::Current() {
    static Services services;
    return services;
}

void SessionCheats::HandOver(Services services) { Current() = std::move(services); }

void SessionCheats::TakeBack() { Current() = Services{}; }

// The caller's shared pointer keeps the model alive while it is used.
std::shared_ptr<ui::IDungeonCheats> SessionCheats::Dungeon() { return Current().dungeon.lock(); }

}  // namespace kestrune::debugging
