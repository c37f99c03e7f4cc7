/*
 * Fetches the player's profile through the publishing SDK and stores its id in the settings. The
 * callback-based web call is turned into a task by a completion source. The caller awaits
 * FetchUserProfile and then passes the result to SetupUserProfile, which refuses an empty one.
 */
#include "app/social/OstrelleSocialService.h"

#include "core/juggler/Juggler.h"
#include "core/logging/Debug.h"
#include "platform/engine/core/GameObject.h"
#include "platform/publishing/OstrelleSdk.h"
#include "platform/publishing/Person.h"
#include "platform/tasks/CompletionSource.h"
#include "player/SettingsController.h"

#include <exception>
#include <stdexcept>

namespace kestrune {

OstrelleSocialService::OstrelleSocialService(std::shared_ptr<IAppContent> appContent,
                                             std::shared_ptr<PlayerController> playerController,
                                             std::shared_ptr<SettingsController> settingsController)
    : _appContent(std::move(appContent)),
      _playerController(std::move(playerController)),
      _settingsController(std::move(settingsController)) {}

void OstrelleSocialService::Initialize() { ostrelle::OstrelleSdk::Initialize(); }

tasks::Task<std::optional<UserProfile>> OstrelleSocialService::FetchUserProfile() {
    tasks::CompletionSource<std::optional<UserProfile>> source;
    auto* hub = engine::GameObject::FindObjectOfType<vornhald::Juggler>();
    if (hub == nullptr) {
        vornhald::debugging::Debug::LogError("FetchUserProfile failure status code: 0");
        // Without a hub no request can be made, so the task returned is already complete and
        // empty; the logged status 0 marks this case.
        source.TrySetResult(std::nullopt);
        return source.Task();
    }
    // The source is captured by value, so the callback can still complete the task after this
    // method has returned.
    ostrelle::OstrelleSdk::GetProfile(*hub, [source](long statusCode, const std::string& body) {
        if (statusCode < 200 || statusCode > 299) {
            vornhald::debugging::Debug::LogError("FetchUserProfile failure status code: " +
                                                 std::to_string(statusCode));
            source.TrySetResult(std::nullopt);
            return;
        }
        try {
            const auto persons = ostrelle::Person::ReadList(body);
            // at(0) throws on an empty list, so a readable answer without persons ends in the
            // handler below too.
            source.TrySetResult(UserProfile{persons.at(0).id});
        } catch (const std::exception& error) {
            vornhald::debugging::Debug::LogError(std::string("FetchUserProfile-ex:") +
                                                 error.what());
            // Hands the error to whoever awaits the task, keeping a bad body distinct from a
            // failed status, which gives an empty result.
            source.TrySetException(std::current_exception());
        }
    });
    return source.Task();
}

void OstrelleSocialService::SetupUserProfile(const std::optional<UserProfile>& profile) {
    if (!profile) throw std::invalid_argument("SetupUserProfile-Ostrelle not fetched");
    _settingsController->SetSocialId(profile->Id);
}

}  // namespace kestrune
