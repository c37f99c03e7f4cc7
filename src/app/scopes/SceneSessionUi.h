#pragma once

#include "app/presenter/ISessionUi.h"
#include "platform/engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace kestrune {

// The session's HUD and screens while the game asset carries none: the collections screen is
// an object "Collections" under the game asset, shown when the session switches to it; it has
// no back step of its own.
class SceneSessionUi final : public ISessionUi {
public:
    explicit SceneSessionUi(engine::GameObject* gameAsset);

    void InitPanels() override;
    void ShowAllPanels() override;
    void SwitchToCollections() override;
    bool CurrentScreenCanGoBack() override { return false; }

private:
    engine::Ref<engine::GameObject> _gameAsset;
    engine::Ref<engine::GameObject> _collections;
};

}  // namespace kestrune
