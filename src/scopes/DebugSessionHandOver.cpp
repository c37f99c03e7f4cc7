/*
 * Looks up the session's dungeon cheats when the session starts and gives them to the static
 * SessionCheats, until Dispose takes them back.
 */
#include "scopes/DebugSessionHandOver.h"

#include "debug/nodes/SessionCheats.h"
#include "platform/di/Container.h"
#include "ui/dungeons/IDungeonCheats.h"

#include <utility>

namespace kestrune {

DebugSessionHandOver::DebugSessionHandOver(std::weak_ptr<di::Container> session)
    : _session(std::move(session)) {}

void DebugSessionHandOver::Start() {
    // Locked for this call only; a lasting shared pointer would keep the session's container
    // alive.
    const std::shared_ptr<di::Container> session = _session.lock();
    if (!session) return;
    debugging::SessionCheats::Services services;
    auto dungeons = session->ResolveAll<ui::IDungeonCheats>();
    // With several registrations the last one wins; with none the field stays unset and the
    // hand-over still happens.
    if (!dungeons.empty()) services.dungeon = dungeons.back();
    debugging::SessionCheats::HandOver(std::move(services));
}

void DebugSessionHandOver::Dispose() { debugging::SessionCheats::TakeBack(); }

}  // namespace kestrune
