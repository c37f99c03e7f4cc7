/*
 * Wires the session's player controllers for tests and hands them out as shared pointers. The
 * constructor only fills the container builder; the container is built at the first Get, so a
 * fixture calls NewSession, registers its further seams and only then takes controllers. The
 * fixture's members share ownership with the container, which is why dropping a set means clearing
 * both.
 */
#include "support/SessionControllers.h"

#include "app/analytics/AnalyticsService.h"
#include "content/library/ITargetingService.h"
#include "player/BankOffersController.h"
#include "player/BetRewardController.h"
#include "player/CharactersController.h"
#include "player/DailyQuestsController.h"
#include "player/DropController.h"
#include "player/EnergyController.h"
#include "player/EventsController.h"
#include "player/FixedQuestsController.h"
#include "player/IChestRewardWindows.h"
#include "player/ModifiersController.h"
#include "player/MoneyController.h"
#include "player/NewsController.h"
#include "player/PlayerController.h"
#include "player/RateUsController.h"
#include "player/ReadyCharOffersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/SettingsController.h"
#include "player/ShopOffersController.h"
#include "player/ShopScreenController.h"
#include "scopes/SessionLifetimeScope.h"
#include "support/GameClientParts.h"

#include <utility>

namespace testsupport {

SessionControllers::SessionControllers(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<kestrune::SettingsController> settings,
    std::shared_ptr<kestrune::IChestRewardWindows> chestWindows) {
    seams.RegisterInstance(std::move(player));
    seams.RegisterInstance(std::move(settings));
    // Registered as a factory that yields null, so resolving the service succeeds and gives an
    // empty pointer.
    seams.RegisterFactory<kestrune::AnalyticsService>(di::Lifetime::Singleton, [](di::Container&) {
        return std::shared_ptr<kestrune::AnalyticsService>();
    });
    seams.RegisterInstance<kestrune::ITargetingService>(std::make_shared<NoTargeting>());
    seams.RegisterInstance(std::move(chestWindows));
    // Registrations only, nothing is resolved here; that leaves room for the test's own seams.
    kestrune::SessionLifetimeScope::RegisterPlayerControllers(seams);
}

SessionControllers& FeatureControllers::NewSession(
    std::shared_ptr<kestrune::PlayerController> player,
    std::shared_ptr<kestrune::SettingsController> settings,
    std::shared_ptr<kestrune::IChestRewardWindows> chestWindows) {
    // The members go too, not just the session: otherwise a controller the new test does not take
    // would still be the earlier set's.
    ResetControllers();
    session = std::make_unique<SessionControllers>(std::move(player), std::move(settings),
                                                   std::move(chestWindows));
    return *session;
}

void FeatureControllers::TakeGameControllers() {
    // Needs a session from NewSession. Resolves in the order listed, and the first one builds the
    // container if no Get has done so yet.
    session->Get(money, energy, characters, modifiers, rateUs, dailyQuests, fixedQuests, news,
                 betReward, bankOffers, drops);
}

void FeatureControllers::TakeAll() {
    // The game's controllers come first, the others from the same container after them.
    TakeGameControllers();
    session->Get(saveBurningOffers, readyCharOffers, events, shopScreen, shopOffers);
}

void FeatureControllers::ResetControllers() {
    // Ends the session's hold on the container first. Controllers held by the members below
    // outlive that and are let go one by one, so the order of these lines matters. Calling this on
    // an empty set does nothing.
    session.reset();
    shopOffers.reset();
    shopScreen.reset();
    events.reset();
    readyCharOffers.reset();
    saveBurningOffers.reset();
    drops.reset();
    bankOffers.reset();
    betReward.reset();
    news.reset();
    fixedQuests.reset();
    dailyQuests.reset();
    rateUs.reset();
    modifiers.reset();
    characters.reset();
    energy.reset();
    money.reset();
}

}  // namespace testsupport
