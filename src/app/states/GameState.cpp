/*
 * Keeps a session open by checking a flag once per yield. The broker's handler writes that flag,
 * and EnterAsync clears it on each entry.
 */
#include "app/states/GameState.h"

#include "platform/tasks/Waits.h"

#include <stdexcept>
#include <utility>

namespace kestrune {

GameState::GameState(std::shared_ptr<ReloadSubscriber> reloadSubscriber,
                     std::shared_ptr<ILoadingAssets> assets)
    : _assets(std::move(assets)) {
    if (!reloadSubscriber) throw std::invalid_argument("GameState: no reload subscriber");
    if (!_assets) throw std::invalid_argument("GameState: no loading assets");
    _subscription = reloadSubscriber->Subscribe(EStateType::Game,
                                                [this](const bool& data) { HandleResult(data); });
}

void GameState::HandleResult(bool data) {
    Log("HandleResult");
    // A message carrying false leaves the wait running.
    _reload = data;
}

tasks::Task<void> GameState::EnterAsync(tasks::CancellationToken token) {
    Log("GameState Enter");
    // The instance is reused, so a true left from the last cycle would end this session at once.
    _reload = false;
    while (!_reload && !token.IsCancellationRequested()) co_await tasks::Yield();
    // Cancellation reaches this unload too.
    _assets->UnloadGameAsset();
}

EStateType GameState::Next() {
    Log("Game Next");
    return EStateType::Loading;
}

}  // namespace kestrune
