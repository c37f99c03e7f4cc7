/*
 * Keeps the player's locale and id for the whole process and, on Open, joins them with the
 * project's support settings and the platform and version of the game into one support request.
 * Init comes before Open, which reads what it stored.
 */
#include "app/support/GameFeedback.h"

#include "core/config/ConfigurationData.h"
#include "core/device/OperatingSystem.h"
#include "core/plugins/feedback/Feedback.h"

#include <utility>

namespace kestrune::support {

void GameFeedback::Init(std::string locale_, std::string playerId_) {
    locale = std::move(locale_);
    playerId = std::move(playerId_);
}

void GameFeedback::Open(const std::string& mailBodyPrefix) {
    const auto& configuration = vornhald::config::ConfigurationData::Instance();
    const auto& support = configuration.Support();
    vornhald::plugins::Feedback::SupportData data;
    data.ProjectName = configuration.ProjectName();
    data.MailAddress = support.MailAddress;
    data.MailSubject = support.MailSubject;
    // Both are empty strings before Init and after Reset; the request is opened all the same.
    data.PlayerLocale = locale;
    data.PlayerId = playerId;
    data.ExternalPlatformName = vornhald::device::OperatingSystem::ExternalPlatformName();
    data.GameVersion = vornhald::device::OperatingSystem::GameVersion();
    vornhald::plugins::Feedback::OpenOmnidesk(data, mailBodyPrefix);
}

void GameFeedback::Reset() {
    locale.clear();
    playerId.clear();
}

}  // namespace kestrune::support
