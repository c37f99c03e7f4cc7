/*
 * Drives two controllers that run one personal offer at a time: a ready character reserved by the
 * server, and the rescue of a burning card. Tests move the clock and run frames, then check the
 * current and last offer in the local record, where start, end and cooldown are kept. The
 * ready-character controller first asks for existing offers and then creates one, and tests answer
 * both requests by hand. A restart is played by writing the records to JSON, loading them back and
 * making new controllers, so whatever lives just in a controller is lost.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/CardOfferLibrary.h"
#include "content/library/ContentTestDocument.h"
#include "platform/json/FieldSerializer.h"
#include "player/CharactersController.h"
#include "player/OfferTestDoubles.h"
#include "player/ReadyCharOffersController.h"
#include "player/SaveBurningCardOffersController.h"
#include "player/SessionControllersFixture.h"
#include "server/game/TimeUtil.h"

namespace kestrune {
namespace {

using testing::PendingOfferRequests;
using testing::RecordingOfferWindows;

// A session on the fixed clock with the bank, bank type and card-offer libraries of `document`;
// Restart() stores the local record as the server would and starts over from it.
class PersonalOfferTest : public testing::SessionControllersTest {
protected:
    void SetUp() override {
        SessionControllersTest::SetUp();
        TimeUtil::Reset();
        // Made once per test and shared by the controllers that Make() builds, so the switch and
        // the recorded windows carry over a simulated restart.
        targeting = std::make_shared<testing::SwitchTargeting>();
        windows = std::make_shared<RecordingOfferWindows>();
    }

    void TearDown() override {
        TimeUtil::Reset();
        SessionControllersTest::TearDown();
    }

    // Must run before the controllers are made. The three libraries read the same parsed document,
    // so bank items, their types and their card offers match.
    void LoadLibraries(std::string_view document) {
        const auto parsed = testing::ParseContentDocument(document);
        bank.Load(parsed);
        bankTypes.Load(parsed);
        cardOffers.Load(parsed);
    }

    // The records as a new session reads them back; controllers made before hold the old ones.
    void RestoreRecords() {
        // Both records are turned into text before either one is loaded, so loading the first
        // cannot change what is stored of the second. The server record matters too, because it
        // holds the burning cards.
        const std::string server = json::ToJson(player->ServerData());
        const std::string stored = json::ToJson(local());
        player->Load(std::make_shared<ServerData>(json::FromJson<ServerData>(server)));
        player->LoadLocalData(std::make_shared<LocalData>(json::FromJson<LocalData>(stored)));
    }

    BankLibrary bank;
    BankTypeLibrary bankTypes;
    CardOfferLibrary cardOffers;
    std::shared_ptr<testing::SwitchTargeting> targeting;
    std::shared_ptr<RecordingOfferWindows> windows;
};

// Ready-character items 1 (sequence 2) and 2 (sequence 1) of card offer 5: an hour, then ten
// minutes of cooldown, characters 10 and 11.
constexpr std::string_view kReadyCharLibrary = R"({
    "bankType":[{"id":9,"targeting":[{"id":1}]}],
    "bank":[{"id":1,"identificator":"one","type":9,"sequence":2,"offer":5,"targeting":[{"id":1}]},
            {"id":2,"identificator":"two","type":9,"sequence":1,"offer":5,"targeting":[{"id":1}],
             "limitShow":1},
            {"id":3,"identificator":"other","type":6,"offer":5,"targeting":[{"id":1}]}],
    "cardOffer":[{"id":5,"duration":3600,"cooldown":600,"characters":[10,11]}]})";

class ReadyCharOffersTest : public PersonalOfferTest {
protected:
    void SetUp() override {
        PersonalOfferTest::SetUp();
        LoadLibraries(kReadyCharLibrary);
        requests = std::make_shared<PendingOfferRequests>();
        Make();
    }

    void TearDown() override {
        controller->Dispose();
        controller.reset();
        PersonalOfferTest::TearDown();
    }

    // The old controller is disposed first, so that two of them do not react to the same frames.
    // The request double is kept, which means its counts run on over a restart.
    void Make() {
        if (controller) controller->Dispose();
        controller =
            std::make_unique<ReadyCharOffersController>(player, targeting, requests, windows);
    }

    // An offer of the server ending `secondsLeft` from now, reserving character `libId`.
    OfferItem Offer(std::int32_t secondsLeft, std::int32_t libId = 10) const {
        OfferItem item;
        // The outer libId names card offer 5 of the library, while the one inside the card names
        // the character.
        item.libId = 5;
        // With secondsLeft 0 the offer ends at this very second, which the controller already
        // treats as expired.
        item.completeStamp = Now() + secondsLeft;
        item.card.libId = libId;
        item.card.name = "Reserved";
        item.card.baseImage = "base.png";
        item.card.level = 3;
        item.card.age = 21;
        item.card.generations = std::vector<std::string>{"g1", "g2"};
        return item;
    }

    // The server holds no offer; the first one created is valid.
    void ServeNewOffer() {
        // A failed ASSERT here leaves this helper but not the calling test, which goes on to its
        // own checks.
        ASSERT_EQ(requests->PendingGets(), 1u);
        requests->AnswerGet({});
        ASSERT_EQ(requests->PendingCreates(), 1u);
        requests->AnswerCreate(Offer(3600));
    }

    // Looks the record up anew on each call. A reference kept across RestoreRecords() would still
    // point into the old record.
    ReadyCharOffersData& data() { return local().ReadyCharOffers; }

    std::shared_ptr<PendingOfferRequests> requests;
    std::unique_ptr<ReadyCharOffersController> controller;
};

TEST_F(ReadyCharOffersTest, AnOfferRunsItsDurationThenWaitsItsCooldown) {
    const std::int32_t start = Now();
    RunFrames(1);
    EXPECT_EQ(requests->PendingGets(), 1u);
    // The fetch is still unanswered, and further frames must not send a second one.
    RunFrames(2);
    EXPECT_EQ(requests->gets.size(), 1u) << "one fetch while the card is on its way";
    ServeNewOffer();
    EXPECT_EQ(requests->creates[0].offerId, 5);
    // Either character of the card offer may be asked for, so the test accepts both.
    EXPECT_TRUE(requests->creates[0].charId == 10 || requests->creates[0].charId == 11);

    ASSERT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->CurrentBankLibItem()->id, 2) << "the lower sequence first";
    EXPECT_EQ(controller->GetTimeLeft(), 3600);
    ASSERT_TRUE(data().CurrentOffer);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, start);
    EXPECT_EQ(data().CurrentOffer->Duration, 3600);
    EXPECT_EQ(data().CurrentOffer->Cooldown, 600);
    // The request may have named 11. The record takes its character from the answer, which
    // reserved 10.
    EXPECT_EQ(data().CurrentOffer->CharId, 10) << "the reserved card's character";
    EXPECT_TRUE(sync->IsDirty());

    AdvanceSeconds(3599);
    RunFrames(1);
    EXPECT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->GetTimeLeft(), 1);
    // The time left goes from 1 to 0, and the next frame moves the offer from CurrentOffer to
    // LastOffer.
    AdvanceSeconds(1);
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(data().CurrentOffer);
    ASSERT_TRUE(data().LastOffer);
    EXPECT_EQ(data().LastOffer->EndTimestamp, start + 3600);
    ASSERT_EQ(data().Offers.size(), 1u);
    EXPECT_EQ(data().Offers[0].Id, 2);

    // The cooldown of 600 seconds counts from the end of the offer: 599 is too early, and at 600
    // the first frame sends a new fetch.
    AdvanceSeconds(599);
    RunFrames(3);
    EXPECT_EQ(requests->gets.size(), 1u) << "still cooling down";
    AdvanceSeconds(1);
    RunFrames(1);
    ASSERT_EQ(requests->PendingGets(), 1u);
    ServeNewOffer();
    EXPECT_EQ(controller->CurrentBankLibItem()->id, 1) << "item 2 was shown its once";
    // 3600 seconds of offer plus 600 of cooldown make 4200.
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, start + 4200);
}

TEST_F(ReadyCharOffersTest, APurchaseEndsTheOfferAndStartsTheCooldownAtThePurchase) {
    const std::int32_t start = Now();
    controller->TryUpdateOffer();
    ServeNewOffer();
    AdvanceSeconds(100);
    int changes = 0;
    auto subscription = controller->OnInternalDataChanged().Subscribe([&] { ++changes; });
    // Bought after 100 of 3600 seconds, so the end stamp is start + 100 and the next fetch is due
    // at start + 700, not at start + 4200.
    controller->Take(2, controller->OfferClock());
    // The number of events is left open; at least one has to be raised.
    EXPECT_GE(changes, 1);
    EXPECT_FALSE(controller->IsActive());
    ASSERT_TRUE(data().LastOffer);
    EXPECT_TRUE(data().LastOffer->IsBought);
    EXPECT_EQ(data().LastOffer->LastTakeTimestamp, start + 100);
    EXPECT_EQ(data().LastOffer->EndTimestamp, start + 100);

    AdvanceSeconds(599);
    RunFrames(1);
    EXPECT_EQ(requests->gets.size(), 1u);
    AdvanceSeconds(1);
    RunFrames(1);
    EXPECT_EQ(requests->gets.size(), 2u) << "600 s after the purchase";

    // Id 7 is not the running item, so the call must leave the history with its single entry.
    controller->Take(7, 0);
    EXPECT_EQ(data().Offers.size(), 1u) << "a purchase without its running offer records nothing";
}

TEST_F(ReadyCharOffersTest, ARunningOfferSurvivesARestartWithItsStartTime) {
    const std::int32_t start = Now();
    controller->TryUpdateOffer();
    ServeNewOffer();
    AdvanceSeconds(1000);

    RestoreRecords();
    // The new controller finds the offer in the record but not its card, which was held by the old
    // controller, so the offer is inactive until a fetch brings a card.
    Make();
    EXPECT_FALSE(controller->IsActive()) << "until its card is fetched again";
    controller->TryUpdateOffer();
    ASSERT_EQ(requests->PendingGets(), 1u);
    OfferItem expired = Offer(0);
    expired.completeStamp = Now();
    // The empty entry and the one ending now are skipped, and the third is taken.
    requests->AnswerGet({OfferItem{}, expired, Offer(2600, 11)});
    ASSERT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->CurrentOfferItem()->card.libId, 11) << "the first valid entry";
    EXPECT_EQ(controller->CurrentBankLibItem()->id, 2);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, start);
    // The answered card has character 11, yet the stored 10 stays: resuming an offer does not
    // rewrite its record.
    EXPECT_EQ(data().CurrentOffer->CharId, 10) << "the resumed record is kept";
    // 2600 is both what the answered card has left and the duration of 3600 less the 1000 seconds
    // already gone.
    EXPECT_EQ(controller->GetTimeLeft(), 2600);
    // The single creation is from before the restart; a valid fetched offer makes another one
    // needless.
    EXPECT_EQ(requests->creates.size(), 1u);
}

TEST_F(ReadyCharOffersTest, AnOfferWhoseTimeRanOutWhileClosedEndsInTheNextFrame) {
    const std::int32_t start = Now();
    controller->TryUpdateOffer();
    ServeNewOffer();
    RestoreRecords();
    Make();
    AdvanceSeconds(5000);
    controller->TryUpdateOffer();
    // The server's card is valid for 100 more seconds, so the offer resumes at first. The stored
    // start plus 3600 seconds is already past, and the next frame ends it.
    requests->AnswerGet({Offer(100)});
    EXPECT_TRUE(controller->IsActive());
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive());
    ASSERT_TRUE(data().LastOffer);
    EXPECT_EQ(data().LastOffer->StartTimestamp, start);
    // The end is the moment the controller noticed it, start + 5000, and not the planned start +
    // 3600.
    EXPECT_EQ(data().LastOffer->EndTimestamp, start + 5000);
}

TEST_F(ReadyCharOffersTest, AStoredOfferWhoseItemLeftTheLibraryEnds) {
    ReadyCharOffersData::OfferInfo stale;
    stale.Id = 99;
    stale.StartTimestamp = Now() - 10;
    stale.Duration = 3600;
    stale.Cooldown = 60;
    // Planted as if an earlier session had left it; the bank library has no item 99.
    data().CurrentOffer = stale;
    controller->TryUpdateOffer();
    EXPECT_FALSE(data().CurrentOffer);
    ASSERT_TRUE(data().LastOffer);
    EXPECT_EQ(data().LastOffer->Id, 99);
    EXPECT_EQ(data().LastOffer->EndTimestamp, Now());
    EXPECT_EQ(requests->gets.size(), 0u);
    // The wait is the 60 seconds kept in the stored offer, since the item that could have named a
    // cooldown is gone.
    AdvanceSeconds(60);
    controller->TryUpdateOffer();
    EXPECT_EQ(requests->gets.size(), 1u) << "the next offer after the stored cooldown";
}

TEST_F(ReadyCharOffersTest, CreatingRetriesInvalidAnswersAFewTimesOnly) {
    controller->TryUpdateOffer();
    requests->AnswerGet({});
    // This answer has time left but no card, and the next one has a card but no time left. Both
    // are refused, and each refusal sends a new create request at once.
    OfferItem none;
    none.completeStamp = Now() + 100;
    requests->AnswerCreate(none);
    requests->AnswerCreate(Offer(0));
    ASSERT_EQ(requests->PendingCreates(), 1u);
    requests->AnswerCreate(Offer(10));
    EXPECT_TRUE(controller->IsActive()) << "the third answer holds an offer";

    controller->Dispose();
    // An empty record removes the offer started above, which would otherwise be resumed instead of
    // letting a new search begin.
    local() = LocalData{};
    Make();
    controller->TryUpdateOffer();
    requests->AnswerGet({});
    while (requests->PendingCreates() > 0) requests->AnswerCreate(OfferItem{});
    // The first part of the test used 3 requests, and the second controller may add
    // MaxCreateAttempts. The loop above ends because the controller stops asking.
    EXPECT_EQ(requests->creates.size(),
              3u + static_cast<std::size_t>(ReadyCharOffersController::MaxCreateAttempts));
    RunFrames(3);
    // One fetch per controller: once creation has been given up, further frames do not start over.
    EXPECT_EQ(requests->gets.size(), 2u) << "given up for the session";
    EXPECT_FALSE(controller->IsActive());
}

TEST_F(ReadyCharOffersTest, AFailedRequestStopsTheSearchForTheSession) {
    controller->TryUpdateOffer();
    // The unanswered request stays pending, which blocks further fetches in these frames.
    RunFrames(5);
    EXPECT_EQ(requests->gets.size(), 1u);
    EXPECT_FALSE(controller->IsActive());
}

TEST_F(ReadyCharOffersTest, NothingIsOfferedWhileTheSectionIsClosedToThePlayer) {
    targeting->pass = false;
    // Targeting is checked before anything is sent, so not even a fetch goes out.
    RunFrames(2);
    EXPECT_TRUE(requests->gets.empty());
    EXPECT_FALSE(data().CurrentOffer);
}

TEST_F(ReadyCharOffersTest, TheOfferClockLeavesOutTheTimeShift) {
    local().TimeHack = 300;
    EXPECT_EQ(controller->OfferClock(), Now() - 300);
    controller->TryUpdateOffer();
    ServeNewOffer();
    // The start is stored on the shifted clock, 300 seconds behind Now(). The time left is
    // measured on that same clock, so the shift cancels out and the full 3600 remain.
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, Now() - 300);
    EXPECT_EQ(controller->GetTimeLeft(), 3600);
}

TEST_F(ReadyCharOffersTest, ThePreviewShowsTheReservedCard) {
    controller->ShowCharInfoWindow();
    EXPECT_TRUE(windows->previews.empty()) << "no offer yet";
    controller->TryUpdateOffer();
    ServeNewOffer();
    controller->ShowCharInfoWindow();
    ASSERT_EQ(windows->previews.size(), 1u);
    const auto& preview = windows->previews[0];
    EXPECT_EQ(preview.imageUrl, "base.png");
    EXPECT_EQ(preview.character.LibId, 10);
    EXPECT_EQ(preview.character.Name, "Reserved");
    EXPECT_EQ(preview.character.Level, 3);
    EXPECT_EQ(preview.character.Age, 21);
    EXPECT_EQ(preview.character.Generations, (std::vector<std::string>{"g1", "g2"}));
    // The preview's character gets a generation made up for the window: the card's base image, an
    // empty id and no mods.
    ASSERT_TRUE(preview.character.CurrentGeneration);
    EXPECT_EQ(preview.character.CurrentGeneration->Id, "");
    EXPECT_EQ(preview.character.CurrentGeneration->Image, "base.png");
    EXPECT_TRUE(preview.character.CurrentGeneration->Mods.empty());
}

// Save-burning items 1 (sequence 2) and 2 (sequence 1, bought at most once): five minutes of
// cooldown after an offer that ran out, an hour after a purchase.
constexpr std::string_view kSaveBurningLibrary = R"({
    "bankType":[{"id":7,"targeting":[{"id":1}]}], "cardOffer":[],
    "bank":[{"id":1,"identificator":"one","type":7,"sequence":2,"cdShop":3600,"cdTimeout":300,
             "targeting":[{"id":1}]},
            {"id":2,"identificator":"two","type":7,"sequence":1,"cdShop":3600,"cdTimeout":300,
             "limitShop":1,"targeting":[{"id":1}]}]})";

class SaveBurningCardOffersTest : public PersonalOfferTest {
protected:
    void SetUp() override {
        PersonalOfferTest::SetUp();
        LoadLibraries(kSaveBurningLibrary);
        // The screen starts as the shop, so the offer window does not open by itself until a test
        // switches it.
        screen = std::make_shared<testing::FixedScreen>();
        Make();
    }

    void TearDown() override {
        // The controller goes first because it works on the characters controller, and both go
        // before the base fixture's player.
        controller->Dispose();
        controller.reset();
        characters->Dispose();
        characters.reset();
        PersonalOfferTest::TearDown();
    }

    // Both controllers are made anew, in the order of their dependence. After RestoreRecords() a
    // kept characters controller would still serve cards of the old server record.
    void Make() {
        if (controller) controller->Dispose();
        if (characters) characters->Dispose();
        characters = std::make_shared<CharactersController>(player, nullptr, nullptr);
        controller = std::make_unique<SaveBurningCardOffersController>(player, characters,
                                                                       targeting, windows, screen);
    }

    // Writes straight into the current server record, so after a restore the card lands in the new
    // one. Existing controllers pick it up in a later frame.
    void AddBurning(const std::string& id, std::int32_t libId, std::int32_t secondsLeft) {
        CharactersData::Character card;
        card.Id = id;
        card.LibId = libId;
        card.State = ECharState::Temp;
        card.StateCompleteStamp = Now() + secondsLeft;
        server().Characters.BurnCharacters.push_back(card);
    }

    SaveBurningCardOffersData& data() { return local().SaveBurningCardOffers; }

    std::shared_ptr<testing::FixedScreen> screen;
    std::shared_ptr<CharactersController> characters;
    std::unique_ptr<SaveBurningCardOffersController> controller;
};

TEST_F(SaveBurningCardOffersTest, NoBurningCardNoOffer) {
    RunFrames(3);
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(data().CurrentOffer);
}

TEST_F(SaveBurningCardOffersTest, TheCardWithTheLeastTimeLeftIsOffered) {
    // The order matters: "b" and "c" tie at 300 seconds, and a later card with the same time does
    // not displace an earlier one.
    AddBurning("a", 10, 900);
    AddBurning("b", 20, 300);
    AddBurning("c", 30, 300);
    RunFrames(1);
    ASSERT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->CurrentBurningCharacter()->Id, "b") << "the first of the two least";
    EXPECT_TRUE(controller->CurrentBurningCharacter()->IsSaveBurningCardOfferActive);
    EXPECT_EQ(controller->CurrentBankLibItem()->id, 2);
    ASSERT_TRUE(data().CurrentOffer);
    // The record keeps the card's LibId, not its Id "b".
    EXPECT_EQ(data().CurrentOffer->BurningCharId, 20);
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, Now());
}

TEST_F(SaveBurningCardOffersTest, TheWindowOpensByItselfOncePerOfferOnTheCollections) {
    AddBurning("a", 10, 900);
    RunFrames(3);
    ASSERT_TRUE(controller->IsActive());
    EXPECT_TRUE(windows->saveOffers.empty()) << "not on the shop screen";
    // The offer is already running when the screen changes. Three frames on the right screen still
    // open one window, as the offer remembers that it was shown.
    screen->screen = IScreensManager::ScreenType::Collections;
    RunFrames(3);
    ASSERT_EQ(windows->saveOffers.size(), 1u);
    EXPECT_EQ(windows->saveOffers[0].cardId, "a");
    EXPECT_EQ(windows->saveOffers[0].bankId, 2);
    EXPECT_EQ(controller->Place(), "auto");
    EXPECT_TRUE(controller->IsWindowShowed());

    // Opening the window by hand is not held back by that memory, and it replaces the recorded
    // place.
    controller->ShowSaveBurningCardsOfferWindow("manual");
    EXPECT_EQ(windows->saveOffers.size(), 2u);
    EXPECT_EQ(controller->Place(), "manual");
}

TEST_F(SaveBurningCardOffersTest, AnOfferEndsWhenItsCardLeavesTheBurningList) {
    AddBurning("a", 10, 900);
    // This card has 1900 seconds, enough to outlast the 300 seconds of cooldown and be there for
    // the next offer.
    AddBurning("b", 20, 1900);
    RunFrames(1);
    ASSERT_EQ(controller->CurrentBurningCharacter()->Id, "a");
    characters->MoveBurnCharacterToCollection("a");
    const std::int32_t end = Now();
    // Moving the card does not end the offer by itself; the next frame finds the card gone from
    // the burning list and ends it.
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive());
    // The mark has to be cleared on the card in its new place as well, or it would keep showing an
    // offer that is over.
    EXPECT_FALSE(characters->GetCharacter("a")->IsSaveBurningCardOfferActive);
    ASSERT_TRUE(data().LastOffer);
    EXPECT_EQ(data().LastOffer->EndTimestamp, end);
    // Both cooldowns are copied into the last offer. Which one applies depends on whether it was
    // bought: 300 seconds here, 3600 after a purchase.
    EXPECT_EQ(data().LastOffer->LastBankCdTimeout, 300);
    EXPECT_EQ(data().LastOffer->LastBankCdShop, 3600);
    EXPECT_FALSE(controller->IsWindowShowed());

    AdvanceSeconds(299);
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive());
    AdvanceSeconds(1);
    RunFrames(1);
    ASSERT_TRUE(controller->IsActive()) << "cdTimeout after an offer that was not bought";
    EXPECT_EQ(controller->CurrentBurningCharacter()->Id, "b");
}

TEST_F(SaveBurningCardOffersTest, APurchaseWaitsTheShopCooldownShiftedByTheTimeHack) {
    AddBurning("a", 10, 900);
    AddBurning("b", 20, 1900);
    RunFrames(1);
    ASSERT_EQ(controller->CurrentBankLibItem()->id, 2);
    // The purchase is stamped on the clock without the time shift, the one the cooldown is
    // measured on. It ends the offer at once, without waiting for a frame.
    controller->Take(2, TimeUtil::GetCachedServerTimeWithoutHackTime());
    EXPECT_FALSE(controller->IsActive());
    ASSERT_TRUE(data().LastOffer);
    EXPECT_TRUE(data().LastOffer->IsBought);
    characters->MoveBurnCharacterToCollection("a");

    // The shift is set after the purchase and puts the offer clock 100 seconds back. The 3600
    // seconds of cooldown therefore take 3700 on the test clock: at 3699 nothing starts, at 3700
    // the next offer does.
    local().TimeHack = 100;
    AdvanceSeconds(3699);
    RunFrames(1);
    EXPECT_FALSE(controller->IsActive());
    AdvanceSeconds(1);
    RunFrames(1);
    ASSERT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->CurrentBankLibItem()->id, 1) << "item 2 may be bought once";
}

TEST_F(SaveBurningCardOffersTest, ARunningOfferSurvivesARestart) {
    AddBurning("a", 10, 900);
    RunFrames(1);
    // Copied out before the restore, which replaces the record it is read from.
    const auto started = data().CurrentOffer->StartTimestamp;
    AdvanceSeconds(60);
    RestoreRecords();
    Make();
    controller->TryUpdateOffer();
    ASSERT_TRUE(controller->IsActive());
    EXPECT_EQ(controller->CurrentBurningCharacter()->Id, "a");
    EXPECT_TRUE(controller->CurrentBurningCharacter()->IsSaveBurningCardOfferActive);
    // The 60 seconds before the restart still count, because the start is not set again.
    EXPECT_EQ(data().CurrentOffer->StartTimestamp, started);
    EXPECT_FALSE(controller->IsWindowShowed()) << "the window opens again in a new session";
}

TEST_F(SaveBurningCardOffersTest, AStoredOfferWhoseCardBurnedWhileClosedEnds) {
    AddBurning("a", 10, 900);
    RunFrames(1);
    RestoreRecords();
    // The cards are cleared after the restore, so the change hits the new record, and before
    // Make(), so the new controllers start without them.
    server().Characters.BurnCharacters.clear();
    Make();
    controller->TryUpdateOffer();
    EXPECT_FALSE(controller->IsActive());
    EXPECT_FALSE(data().CurrentOffer);
    ASSERT_TRUE(data().LastOffer);
    // The offer ends when the new session finds its card missing, and the cooldown runs from that
    // moment.
    EXPECT_EQ(data().LastOffer->EndTimestamp, Now());
    EXPECT_EQ(data().LastOffer->LastBankCdTimeout, 300);

    // With 1900 seconds the card still has 1600 left when the 300 seconds of cooldown are over.
    AddBurning("b", 20, 1900);
    AdvanceSeconds(300);
    RunFrames(1);
    ASSERT_TRUE(controller->IsActive()) << "a new offer after the stored one's cooldown";
    EXPECT_EQ(controller->CurrentBurningCharacter()->Id, "b");
}

}  // namespace
}  // namespace kestrune
