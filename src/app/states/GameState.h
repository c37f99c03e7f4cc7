#pragma once

#include "app/states/BaseState.h"
#include "app/states/ILoadingAssets.h"
#include "platform/broker/ISubscriber.h"
#include "platform/broker/Subscription.h"
#include "platform/di/TypeLists.h"

#include <memory>

namespace kestrune {

// The session: holds it open until a reload message for the game state arrives, then unloads
// the game asset that carries the session scope (whose services go with it) and names Loading.
class GameState final : public BaseState {
public:
    using ReloadSubscriber = broker::ISubscriber<EStateType, bool>;
    using Dependencies = di::Deps<ReloadSubscriber, ILoadingAssets>;

    GameState(std::shared_ptr<ReloadSubscriber> reloadSubscriber,
              std::shared_ptr<ILoadingAssets> assets);

    EStateType StateType() const override { return EStateType::Game; }
    tasks::Task<void> EnterAsync(tasks::CancellationToken token) override;
    EStateType Next() override;

    void HandleResult(bool data);

private:
    std::shared_ptr<ILoadingAssets> _assets;
    bool _reload = false;
    broker::Subscription _subscription;
};

}  // namespace kestrune
