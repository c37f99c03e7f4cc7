/*
 * Creates the collections screen on the first switch to it and reactivates the same object on
 * later ones; the two panel methods do nothing.
 */
#include "app/scopes/SceneSessionUi.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Transform.h"

namespace kestrune {

SceneSessionUi::SceneSessionUi(engine::GameObject* gameAsset) : _gameAsset(gameAsset) {}

void SceneSessionUi::InitPanels() {}

void SceneSessionUi::ShowAllPanels() {}

void SceneSessionUi::SwitchToCollections() {
    if (!_collections) {
        auto screen = engine::GameObject::Create("Collections");
        // Without a game asset the screen is still created, just with no parent.
        if (_gameAsset) screen->transform()->SetParent(_gameAsset->transform(), false);
        _collections = screen.get();
    }
    _collections->SetActive(true);
    engine::Log::Info("Screen switched to Collections");
}

}  // namespace kestrune
