#pragma once

#include "app/states/BaseState.h"
#include "platform/broker/ISubscriber.h"
#include "platform/broker/Subscription.h"
#include "platform/di/TypeLists.h"

#include <memory>

namespace kestrune {

// The session: holds it open until a reload message for the game state arrives, then destroys
// the object that carries the session scope (whose services go with it) and names Loading.
class GameState final : public BaseState {
public:
    using ReloadSubscriber = broker::ISubscriber<EStateType, bool>;
    using Dependencies = di::Deps<ReloadSubscriber>;

    explicit GameState(std::shared_ptr<ReloadSubscriber> reloadSubscriber);

    EStateType StateType() const override { return EStateType::Game; }
    tasks::Task<void> EnterAsync(tasks::CancellationToken token) override;
    EStateType Next() override;

    void HandleResult(bool data);

private:
    bool _reload = false;
    broker::Subscription _subscription;
};

}  // namespace kestrune
