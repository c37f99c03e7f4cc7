#pragma once

#include "platform/di/Container.h"
#include "platform/di/ContainerBuilder.h"

#include <memory>

namespace kestrune {
class BankOffersController;
class BetRewardController;
class CharactersController;
class DailyQuestsController;
class DropController;
class EnergyController;
class EventsController;
class FixedQuestsController;
class IChestRewardWindows;
class ModifiersController;
class MoneyController;
class NewsController;
class PlayerController;
class RateUsController;
class ReadyCharOffersController;
class SaveBurningCardOffersController;
class SettingsController;
class ShopOffersController;
class ShopScreenController;
}  // namespace kestrune

namespace testsupport {

// A session's player feature controllers for a test, made by the session scope's own
// registrations (SessionLifetimeScope::RegisterPlayerControllers) over the test's player and
// settings, with no analytics, no audience rule passing and the test's chest reward windows. A
// test registers the further seams its controllers need on `seams` before the first Get; the
// controllers go with this object.
class SessionControllers {
public:
    SessionControllers(std::shared_ptr<kestrune::PlayerController> player,
                       std::shared_ptr<kestrune::SettingsController> settings,
                       std::shared_ptr<kestrune::IChestRewardWindows> chestWindows);

    di::ContainerBuilder seams;

    template <class T>
    std::shared_ptr<T> Get() {
        if (!_scope) _scope = seams.Build();
        return _scope->Resolve<T>();
    }
    // Each pointer gets its controller.
    template <class... T>
    void Get(std::shared_ptr<T>&... controllers) {
        ((controllers = Get<T>()), ...);
    }

private:
    std::shared_ptr<di::Container> _scope;
};

// The feature controllers as a fixture holds them, each a member of its own name, taken from one
// SessionControllers. A fixture derives from this, starts the set with NewSession, registers
// its further seams and takes the controllers it needs; what it does not take stays null.
struct FeatureControllers {
    // A new set over the test's records (see SessionControllers); the earlier one is dropped.
    SessionControllers& NewSession(std::shared_ptr<kestrune::PlayerController> player,
                                   std::shared_ptr<kestrune::SettingsController> settings,
                                   std::shared_ptr<kestrune::IChestRewardWindows> chestWindows);
    // The controllers the game controller and the drops are made of, from money to drops.
    void TakeGameControllers();
    // Those, the events, the shop's and the offers' controllers.
    void TakeAll();
    // Drops the set, the members last to first.
    void ResetControllers();

    std::unique_ptr<SessionControllers> session;
    std::shared_ptr<kestrune::MoneyController> money;
    std::shared_ptr<kestrune::EnergyController> energy;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<kestrune::ModifiersController> modifiers;
    std::shared_ptr<kestrune::RateUsController> rateUs;
    std::shared_ptr<kestrune::DailyQuestsController> dailyQuests;
    std::shared_ptr<kestrune::FixedQuestsController> fixedQuests;
    std::shared_ptr<kestrune::NewsController> news;
    std::shared_ptr<kestrune::BetRewardController> betReward;
    std::shared_ptr<kestrune::BankOffersController> bankOffers;
    std::shared_ptr<kestrune::DropController> drops;
    std::shared_ptr<kestrune::SaveBurningCardOffersController> saveBurningOffers;
    std::shared_ptr<kestrune::ReadyCharOffersController> readyCharOffers;
    std::shared_ptr<kestrune::EventsController> events;
    std::shared_ptr<kestrune::ShopScreenController> shopScreen;
    std::shared_ptr<kestrune::ShopOffersController> shopOffers;
};

}  // namespace testsupport
