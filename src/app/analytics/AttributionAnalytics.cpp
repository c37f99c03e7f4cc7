/*
 * Brings the attribution SDK up in Configure: debug flag, developer key, listener, initialisation,
 * user id, start. The listener is a scene object that is found or created before initialisation,
 * because the SDK is given its name there and answers through it.
 */
#include "app/analytics/AttributionAnalytics.h"

#include "app/analytics/AttributionListener.h"
#include "core/config/Secrets.h"
#include "core/logging/Debug.h"
#include "platform/attribution/AttributionSdk.h"
#include "platform/engine/core/GameObject.h"
#include "player/SettingsController.h"

namespace kestrune {

AttributionAnalytics::AttributionAnalytics(std::shared_ptr<PlayerController> playerController,
                                           std::shared_ptr<SettingsController> settingsController)
    : _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)) {}

void AttributionAnalytics::Configure() {
    if (vornhald::debugging::Debug::isDebugBuild()) attribution::AttributionSdk::SetIsDebug(true);
    std::string devKey;
    try {
        devKey = vornhald::config::Secrets::Instance().Get(DEV_KEY_SECRET);
    } catch (const std::exception& missing) {
        // Without its key the SDK still starts; it then attributes nothing.
        VH_LOG_WARNING(std::string("AttributionAnalytics: ") + missing.what());
    }
    // Must come before InitSdk, which takes the name of the listener's game object.
    AttributionListener* listener = CreateListener();
    attribution::AttributionSdk::InitSdk(devKey, APP_STORE_ID,
                                         listener != nullptr ? listener->gameObject()->name() : "");
    // The user id is set before StartSdk, so it is in place when the SDK starts; without a
    // settings controller it is left out.
    if (_settingsController)
        attribution::AttributionSdk::SetCustomerUserId(_settingsController->MobileId());
    attribution::AttributionSdk::StartSdk();
}

AttributionListener* AttributionAnalytics::CreateListener() {
    // Reuses a listener that already exists, so a second Configure does not create another.
    if (auto* found = engine::GameObject::FindObjectOfType<AttributionListener>()) return found;
    auto object = engine::GameObject::Create("AttributionListener");
    auto* listener = object->AddComponent<AttributionListener>().get();
    // Keeps the object across scene loads, so that later answers still find it.
    engine::GameObject::DontDestroyOnLoad(object.get());
    return listener;
}

}  // namespace kestrune
