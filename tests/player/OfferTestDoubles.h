/*
 * Test doubles for the targeting, request, window, screen and share interfaces that controllers
 * depend on, plus a helper that reloads the local record. They keep their state in public members:
 * a test sets a switch or a screen, lets the controller run, then reads the recorded calls.
 * Requests are not answered by themselves, so the test decides what happens between a request and
 * its answer.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "content/library/BankLibItem.h"
#include "content/library/ITargetingService.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersData.h"
#include "player/IOfferRequests.h"
#include "player/IOfferWindows.h"
#include "player/IScreensManager.h"
#include "player/IShareRequests.h"
#include "player/LocalData.h"
#include "player/PlayerController.h"

namespace kestrune::testing {

// Passes every non-empty list of rules while `pass` is set.
class SwitchTargeting : public ITargetingService {
public:
    // A missing list and an empty one both fail even while the switch is set, so an item needs at
    // least one rule to be offered. What the rules say is not looked at.
    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override {
        return pass && targeting && !targeting->empty();
    }
    bool pass = true;
};

// Keeps each request's callback until the test answers it; a request never answered stands
// for a failed one.
class PendingOfferRequests : public IOfferRequests {
public:
    struct Create {
        std::int32_t offerId = 0;
        std::int32_t charId = 0;
        std::function<void(const OfferItem&)> callback;
    };

    void GetCardOfferRequest(std::function<void(const std::vector<OfferItem>&)> callback) override {
        gets.push_back(std::move(callback));
    }
    void CreateCardOfferRequest(std::int32_t offerId, std::int32_t charId,
                                std::function<void(const OfferItem&)> callback) override {
        creates.push_back({offerId, charId, std::move(callback)});
    }

    // Answers the oldest unanswered request of each kind.
    void AnswerGet(const std::vector<OfferItem>& offers) {
        // The callback is moved out and the index advanced before the call, because the callback
        // may send another request. That would append to the same vector and could reallocate it
        // under a function still running. With nothing pending, at() throws.
        auto callback = std::move(gets.at(answeredGets++));
        callback(offers);
    }
    void AnswerCreate(const OfferItem& offer) {
        // A controller that retries on an invalid answer appends its next request from inside this
        // callback, so the same order matters here.
        auto callback = std::move(creates.at(answeredCreates++).callback);
        callback(offer);
    }
    // Answered entries stay in the vector, so its size is the number of requests ever made: two
    // made and one answered leave one pending.
    std::size_t PendingGets() const { return gets.size() - answeredGets; }
    std::size_t PendingCreates() const { return creates.size() - answeredCreates; }

    std::vector<std::function<void(const std::vector<OfferItem>&)>> gets;
    std::vector<Create> creates;
    std::size_t answeredGets = 0;
    std::size_t answeredCreates = 0;
};

class RecordingOfferWindows : public IOfferWindows {
public:
    struct Preview {
        std::string imageUrl;
        CharactersData::Character character;
    };
    struct SaveOffer {
        std::string cardId;
        std::int32_t bankId = 0;
    };

    // The callback argument is dropped and does not run.
    void ShowCharacterPreview(const std::string& imageUrl,
                              const CharactersData::Character& character,
                              std::function<void()>) override {
        previews.push_back({imageUrl, character});
    }
    void ShowSpecialOfferSaveBurningCardWindow(const CharactersData::Character& character,
                                               std::shared_ptr<BankLibItem> bankLibItem,
                                               SaveBurningCardOffersController&) override {
        // A missing bank item is recorded as id 0.
        saveOffers.push_back({character.Id, bankLibItem ? bankLibItem->id : 0});
    }

    std::vector<Preview> previews;
    std::vector<SaveOffer> saveOffers;
};

class FixedScreen : public IScreensManager {
public:
    ScreenType CurrentScreenType() const override { return screen; }
    ScreenType screen = ScreenType::Shop;
};

class RecordingShareRequests : public IShareRequests {
public:
    void QuestWeekShareRequest() override { sent.push_back("questWeek.share"); }
    void UserHackDropsRequest(std::int32_t dropId) override {
        sent.push_back("user.hackDrops " + std::to_string(dropId));
    }
    std::vector<std::string> sent;
};

// The local record as a new session reads it back from the server: controllers made before
// still hold the old one.
inline void ReloadLocalRecord(PlayerController& player) {
    // Going through JSON yields a separate object, and anything the JSON form does not carry is
    // lost, as in a real restart.
    const std::string stored = json::ToJson(player.LocalData());
    player.LoadLocalData(std::make_shared<LocalData>(json::FromJson<LocalData>(stored)));
}

}  // namespace kestrune::testing
