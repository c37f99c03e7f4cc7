#include "app/states/GameState.h"

#include "platform/engine/core/GameObject.h"
#include "platform/tasks/Waits.h"
#include "scopes/SessionLifetimeScope.h"

#include <stdexcept>

namespace kestrune {

GameState::GameState(std::shared_ptr<ReloadSubscriber> reloadSubscriber) {
    if (!reloadSubscriber) throw std::invalid_argument("GameState: no reload subscriber");
    _subscription = reloadSubscriber->Subscribe(EStateType::Game,
                                                [this](const bool& data) { HandleResult(data); });
}

void GameState::HandleResult(bool data) {
    Log("HandleResult");
    _reload = data;
}

tasks::Task<void> GameState::EnterAsync(tasks::CancellationToken token) {
    Log("GameState Enter");
    _reload = false;
    while (!_reload && !token.IsCancellationRequested()) co_await tasks::Yield();

    auto* scope = engine::GameObject::FindObjectOfType<SessionLifetimeScope>(true);
    if (scope == nullptr) {
        throw std::runtime_error("GameState: no object carries the session scope");
    }
    engine::Object::Destroy(scope->gameObject());
}

EStateType GameState::Next() {
    Log("Game Next");
    return EStateType::Loading;
}

}  // namespace kestrune
