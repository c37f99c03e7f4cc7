/*
 * Records what the mutation windows ask of the game and of other windows, and builds the
 * libraries, player and cached pictures those windows read. Requests land as short texts in calls
 * or opened, while callbacks are mostly stored for a test to run when it wants the answer to
 * arrive. SetUp leaves card c-1 in the collection with its first generation; StartModification and
 * FinishModification rewrite that record in place, so they belong before a window is opened. At
 * finds objects below a window by path, and the other path helpers build on it.
 */
#include "MutationFixture.h"

#include "content/cache/CacheContainer.h"
#include "content/cache/CacheFileName.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/drops/Price.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "player/LocalData.h"
#include "player/ServerData.h"
#include "server/game/TimeUtil.h"
#include "support/GameClientParts.h"
#include "support/KtxFixture.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace uitest {
namespace {

// One document serves all five libraries. The parts refer to each other by id: library card 10 has
// rarity 2, and generation g-2 carries modifiers 7, 8 and 9, so each of these needs its entry
// here. Tests compare the texts and amounts literally, for example the 300 of currency2 under
// switchModPrice in the rollback window.
constexpr const char* kLibrary = R"({
    "locale": {"shared": {"age": "Age", "buttons": {"ok": "OK", "cancel": "Cancel"}},
               "windows": {"chest": {"skip": "Skip"},
                           "characterMutationProgress": {"title": "Mutation",
                               "slotsTitle": "Mutagens", "progressDescription": "Evolving",
                               "speedupBtn": "Speed up", "revertBtn": "Revert",
                               "getNowBtn": "Get now", "getNowDescription": "Almost there",
                               "waitDescription": "Waiting", "collectionBtn": "Collection",
                               "continueBtn": "Tap to continue", "retryBtn": "Retry"},
                           "characterMutationCancel": {"title": "Sure?"},
                           "characterRollbackConfirm": {"title": "Revert", "description": "Pay",
                                                        "slotsTitle": "Lost"},
                           "characterMutationInfo": {"title": "Mutated", "description": "Done",
                                                     "titleMutation": "With", "okBtn": "Fine"}}},
    "modifier": [{"id": 7, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3},
                 {"id": 8, "title": "Halo", "parts": 4, "rarity": 5, "bundle": 3},
                 {"id": 9, "title": "Tail", "parts": 4, "rarity": 1, "bundle": 3}],
    "char": [{"id": 10, "rarity": 2}],
    "charRarity": [{"id": 2, "modificationDuration": 7200}],
    "control": {"client": {
        "cardSpeedupPrice": [{"id": 1, "data": {"currency1": 5}}],
        "switchModPrice": [{"id": 2, "data": {"currency2": 300}}],
        "firstRegenerationPrice": [{"id": 2, "data": {"currency2": 100}}],
        "regenerationPriceStep": [{"id": 2, "data": {"currency2": 40}}],
        "regenerationEnable": true, "timeLeftForShowEndModify": 10,
        "tutorialModificationDuration": 60, "tutorialSpeedupModificationPrice": 2}}})";

}  // namespace

// The price itself is ignored. The currency is written on a refusal too, so a test steers the
// window with two fields: enough = false with "currency2" leads to the window for missing coins.
bool FakeMutationGame::CheckPrice(const kestrune::Price&, std::string& currency) const {
    currency = currencyId;
    return enough;
}
// Payments and refunds are only listed; no balance changes, and a payment does not affect the next
// CheckPrice.
void FakeMutationGame::PayPrice(const kestrune::Price& price) { paid.push_back(price); }
void FakeMutationGame::RefundPrice(const kestrune::Price& price) { refunded.push_back(price); }
void FakeMutationGame::StartCharacterModifySpeedUp(const std::string& characterId,
                                                   std::int32_t speedupType,
                                                   std::function<void()> onDone,
                                                   std::function<void()> onFailed) {
    // Gives entries such as "speedup c-1 1". Neither callback runs here: the test plays the server
    // by invoking pendingDone or pendingFailed.
    calls.push_back("speedup " + characterId + " " + std::to_string(speedupType));
    pendingDone = std::move(onDone);
    pendingFailed = std::move(onFailed);
}
void FakeMutationGame::StartCharacterRegenerate(const std::string& characterId,
                                                const std::vector<std::int32_t>& mods,
                                                std::function<void()> onDone) {
    calls.push_back("regenerate " + characterId);
    regenerateMods = mods;
    // Shares pendingDone with the speed-up, so the later of the two requests replaces the callback
    // of the earlier one.
    pendingDone = std::move(onDone);
}
void FakeMutationGame::ApplyCharacterModification(const std::string& characterId) {
    calls.push_back("apply " + characterId);
}
void FakeMutationGame::SwitchGeneration(
    const std::string& characterId, const std::string& generationId,
    std::function<void(const kestrune::CharSwitchModResponse&)> onDone) {
    calls.push_back("switch " + characterId + " " + generationId);
    // Kept in a slot of its own because this callback takes the response as an argument.
    pendingSwitch = std::move(onDone);
}
void FakeMutationGame::TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) {
    calls.push_back("rateUs " + std::to_string(screenType));
    // Answered at once, unlike the requests above. The check matters because calling an empty
    // std::function throws.
    if (onDone) onDone();
}

// Only the picture is recorded. The close callback is dropped, so a test cannot play the closing
// of a preview.
void FakeMutationWindows::ShowCharacterPreview(const std::string& imageUrl,
                                               const kestrune::CharactersData::Character&,
                                               kestrune::ui::Window::Action) {
    opened.push_back("preview " + imageUrl);
}
void FakeMutationWindows::ShowCharacterRollbackConfirm(
    kestrune::CharactersController*, const kestrune::CharactersData::Character& character,
    kestrune::ui::ScreensManager*, kestrune::ui::Window::Action apply,
    kestrune::ui::Window::Action close) {
    opened.push_back("rollback " + character.Id);
    onApply = std::move(apply);
    onClose = std::move(close);
}
void FakeMutationWindows::ShowCharacterMutationCancel(
    kestrune::CharactersController*, const kestrune::CharactersData::Character& character,
    kestrune::ui::Window::Action apply) {
    opened.push_back("cancel " + character.Id);
    // Replaces an earlier onApply and leaves onClose as it was.
    onApply = std::move(apply);
}
// The shop action goes into onClose, which has no separate slot for it: after this call, running
// windows->onClose() plays a click on the shop button.
void FakeMutationWindows::ShowNotEnoughDiamonds(kestrune::ui::ScreensManager*,
                                                kestrune::ui::Window::Action onShopClick) {
    opened.push_back("notEnoughDiamonds");
    onClose = std::move(onShopClick);
}
void FakeMutationWindows::ShowNotEnoughCoins(kestrune::ui::ScreensManager*,
                                             kestrune::ui::Window::Action onShopClick) {
    opened.push_back("notEnoughCoins");
    onClose = std::move(onShopClick);
}

void MutationTest::SetUp() {
    ShippedUiTest::SetUp();
    kestrune::TimeUtil::Reset();
    // With the clock fixed, a completion stamp of kNow plus some seconds leaves exactly that many
    // seconds to show.
    engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{kNow}}));
    // Nothing listens there: only the seeded pictures load.
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    auto document = kestrune::LibrariesData::Parse(kLibrary);
    locale.Load(document);
    modifiers.Load(document);
    characterLibrary.Load(document);
    rarities.Load(document);
    control.Load(document);

    const std::string folder =
        kestrune::caching::GetContainerFolder(kestrune::caching::CacheContainer::Player);
    // An ofstream does not create missing folders; without this the pictures would silently not be
    // written.
    std::filesystem::create_directories(folder);
    for (const char* key : {kOldPicture, kNewPicture}) {
        // The file name is derived from the same key that the card's Image holds, which is how a
        // lookup finds it. The temporary stream closes at the end of the statement, so the file is
        // complete before any window loads.
        std::ofstream(folder + "/" + kestrune::caching::CacheFileName::Of(key), std::ios::binary)
            << testsupport::MakeKtx(2, 2, "rd");
    }

    auto server = std::make_shared<kestrune::ServerData>();
    // The card starts idle with generation g-1 and the old picture. The new picture becomes
    // current only in FinishModification.
    kestrune::CharactersData::Character card;
    card.Id = "c-1";
    card.LibId = 10;
    card.Age = 21;
    card.State = kestrune::ECharState::Collection;
    kestrune::CharactersData::Character::Generation current;
    current.Id = "g-1";
    current.Image = kOldPicture;
    card.CurrentGeneration = current;
    card.Generations = {"g-1"};
    server->Characters.Characters.push_back(card);
    sync = std::make_shared<kestrune::SyncController>();
    player = std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(), sync);
    player->Load(server);
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
}

void MutationTest::TearDown() {
    // The controller was built on the player, so it is released first, and the player is disposed
    // before its pointer is dropped. The clock source is global and would reach into the next test
    // if it were not reset.
    characters.reset();
    player->Dispose();
    player.reset();
    kestrune::TimeUtil::Reset();
    engine::SystemClock::Reset();
    ShippedUiTest::TearDown();
}

kestrune::CharactersData::Character& MutationTest::Card() {
    auto* card = characters->GetCharacter("c-1");
    // Throwing fails the test with a clear message where a null dereference would end the whole
    // run.
    if (card == nullptr) throw std::logic_error("the test card is gone");
    return *card;
}

kestrune::CharactersLocalData::Character& MutationTest::Local() {
    // SetUp seeds no local record for the card, so this call has to supply one before its result
    // is dereferenced.
    return *characters->GetLocalCharacter("c-1", true);
}

// A remaining of 10 gives the stamp 1800000010. Generation g-1 stays current while g-2 waits as
// the pending one, with its modifiers but no picture yet.
void MutationTest::StartModification(std::int32_t remaining) {
    auto& card = Card();
    card.State = kestrune::ECharState::Modification;
    card.StateCompleteStamp = kNow + remaining;
    kestrune::CharactersData::Character::Generation pending;
    pending.Id = "g-2";
    pending.Mods = {7, 8, 9};
    card.PendingGeneration = pending;
    card.Generations = {"g-1", "g-2"};
}

// Does not need StartModification before it. The list of generation ids is left untouched either
// way.
void MutationTest::FinishModification() {
    auto& card = Card();
    card.State = kestrune::ECharState::Collection;
    card.StateCompleteStamp = 0;
    kestrune::CharactersData::Character::Generation now;
    now.Id = "g-2";
    now.Image = kNewPicture;
    now.Mods = {7, 8, 9};
    now.RegenerationCount = 2;
    card.CurrentGeneration = now;
    card.PendingGeneration.reset();
    auto& local = Local();
    local.NeedApplyUp = true;
    // The card itself keeps only the id of its former generation, so this local record is where
    // the old picture can still be found.
    local.OldGeneration.Id = "g-1";
    local.OldGeneration.Image = kOldPicture;
}

engine::GameObject* MutationTest::At(engine::Component* root, const std::string& path) const {
    engine::Transform* found = root->transform()->Find(path);
    // A gtest ASSERT cannot be used in a function that returns a value; the exception names the
    // bad path instead.
    if (found == nullptr) throw std::logic_error("no object at " + path);
    return found->gameObject();
}

bool MutationTest::ActiveAt(engine::Component* root, const std::string& path) const {
    // Also false when the object is switched on but one of its parents is hidden.
    return At(root, path)->activeInHierarchy();
}

std::string MutationTest::TextAt(engine::Component* root, const std::string& path) const {
    return At(root, path)->GetComponent<engine::Text>()->text();
}

// Invokes the click event directly, without a pointer, so the position of the button or something
// covering it plays no part.
void MutationTest::Tap(engine::Component* root, const std::string& path) const {
    At(root, path)->GetComponent<engine::Button>()->onClick().Invoke();
}

}  // namespace uitest
