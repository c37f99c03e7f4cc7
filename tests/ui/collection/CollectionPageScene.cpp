/*
 * Builds the player, content library and services behind the collections page and drives the page
 * for tests. SetUp pins the clock and starts recording log lines and analytics events before it
 * makes the controllers and loads the library. Tests then add cards straight into the player's
 * server data and call OpenPage, which creates the page once and loads and shows it on each call.
 * Cells and PathOf turn the resulting object tree into plain strings to compare. TearDown undoes
 * the log listener, the page and the clock.
 */
#include "CollectionPageScene.h"

#include "app/analytics/AnalyticsComposite.h"
#include "app/analytics/AnalyticsService.h"
#include "app/analytics/IAnalytics.h"
#include "content/cache/FileCacheConfiguration.h"
#include "content/library/LibrariesData.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/SystemClock.h"
#include "platform/engine/core/Transform.h"
#include "player/CharactersController.h"
#include "player/LocalData.h"
#include "player/ModifiersController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/SyncController.h"
#include "server/game/TimeUtil.h"
#include "support/GameClientParts.h"
#include "ui/collection/CharacterAddItem.h"
#include "ui/collection/CharacterEmptyItem.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharacterLockItem.h"
#include "ui/collection/CharactersContent.h"
#include "ui/collection/CollectionsScreen.h"
#include "ui/framework/Screen.h"

#include <fmt/format.h>

namespace uitest {
namespace {

// Writes into a vector it doesn't own, so that vector must outlive the analytics service holding
// this sink. SetUp passes the fixture's own events member.
class RecordingSink : public kestrune::IAnalytics {
public:
    explicit RecordingSink(std::vector<std::string>& events) : events_(events) {}
    void Configure() override {}
    void LogEvent(const std::string& name, const json::Value& context) override {
        // A status in the context is appended after a colon: an event "open" with status "ok" is
        // stored as "open:ok", and without a status as just "open". The status is read as a
        // string.
        const auto status = context.find("status");
        events_.push_back(name + (status != context.end() ? ":" + status->get<std::string>() : ""));
    }

private:
    std::vector<std::string>& events_;
};

// Each text is its own key.
std::string LocaleTexts() {
    // Returns only the comma-separated pairs, without outer braces, so the caller can place them
    // beside other members of the same object. Prefix "a.b" with keys x and y gives "x": "a.b.x",
    // "y": "a.b.y".
    const auto group = [](const std::string& prefix, std::initializer_list<const char*> keys) {
        std::string out;
        for (const char* key : keys) {
            if (!out.empty()) out += ", ";
            out += fmt::format(R"("{}": "{}.{}")", key, prefix, key);
        }
        return out;
    };
    const std::string item = "screen.collection.item";
    // Doubled braces come out as single ones, and each bare pair takes the next argument, so the
    // group calls below must stay in the order of their places in the text. "Fight {{count}}"
    // therefore ends as "Fight {count}", leaving that placeholder for the page to fill.
    return fmt::format(
        R"({{"shared": {{"age": "Age"}}, "dungeons": {{"eventBtn": "dungeons.eventBtn"}},
            "windows": {{"saveBurningCard": {{"title": "windows.saveBurningCard.title"}}}},
            "screen": {{"collection": {{{}, "allFightBtn": "Fight {{count}}",
                                        "burn": {{{}}},
                                        "item": {{{}, "status": {{{}}}, "add": {{{}}},
                                                     "empty": {{{}}}}},
                                        "sortingPanel": {{{}}},
                                        "whiningMessage": {{{}}}}}}}}})",
        group("screen.collection", {"charactersTab", "inventoryTab", "title"}),
        group("screen.collection.burn", {"title", "description"}),
        group(item, {"upgradeBtn", "mutationBtn", "infoBtn", "arenaBtn", "watchBtn", "maxLevel",
                     "levelUp", "newLabel"}),
        group(item + ".status", {"evolving", "search", "combat", "resting", "burn"}),
        group(item + ".add", {"description"}), group(item + ".empty", {"topText", "bottomText"}),
        group("screen.collection.sortingPanel", {"dateBtn", "levelBtn", "rarityBtn"}),
        group("screen.collection.whiningMessage", {"firstStreakMessages", "secondStreakMessages"}));
}

}  // namespace

void CollectionTest::SetUp() {
    ShippedUiTest::SetUp();
    // Timers are read at the frame after the card's stamp is set: "now" must not move between.
    engine::SystemClock::SetSource(std::make_shared<engine::FixedSystemClock>(
        engine::FixedSystemClock::TimePoint{std::chrono::seconds{1'700'000'000}}));
    // Nothing listens there: picture downloads fail on this machine alone.
    kestrune::caching::FileCacheConfiguration::SetHost("http://127.0.0.1:9/");
    // The listener captures this fixture, so the returned handle is kept for TearDown to remove it
    // before the fixture goes away.
    logListener_ = engine::Log::AddListener(
        [this](const std::string& text, const std::string&, engine::LogType type) {
            if (type == engine::LogType::Error) errors.push_back(text);
            if (type == engine::LogType::Warning) warnings.push_back(text);
        });
    analytics =
        std::make_shared<kestrune::AnalyticsService>(std::make_shared<kestrune::AnalyticsComposite>(
            std::vector<std::shared_ptr<kestrune::IAnalytics>>{
                std::make_shared<RecordingSink>(events)}));
    sync = std::make_shared<kestrune::SyncController>();
    player = std::make_shared<kestrune::PlayerController>(testsupport::MakeTestGameStorage(), sync);
    // Fresh server and local records go in before the controllers below are built on this player.
    player->Load(std::make_shared<kestrune::ServerData>());
    player->LoadLocalData(std::make_shared<kestrune::LocalData>());
    characters = std::make_shared<kestrune::CharactersController>(player, nullptr, nullptr);
    modifiers = std::make_shared<kestrune::ModifiersController>(player, nullptr, nullptr);
    LoadLibrary();
}

void CollectionTest::TearDown() {
    // Removed first, so lines logged while the page is torn down no longer reach the vectors.
    engine::Log::RemoveListener(logListener_);
    // A test may have left the page open or closed it with ClosePage, which leaves null here. The
    // frame after it runs while the fixed clock is still in place.
    if (page != nullptr) engine::Object::Destroy(page->gameObject());
    RunFrames(1);
    engine::SystemClock::Reset();
    ShippedUiTest::TearDown();
}

void CollectionTest::LoadLibrary(const std::string& slotOffers) {
    // One parsed document feeds all the libraries below. slotOffers is inserted as raw JSON and
    // must be a whole array, such as "[]" for no offers. Its braces need no doubling, because
    // format doesn't interpret the text of its arguments.
    auto document = kestrune::LibrariesData::Parse(fmt::format(
        R"({{"locale": {},
            "char": [{{"id": 1, "rarity": 1}}, {{"id": 2, "rarity": 2}}, {{"id": 3, "rarity": 3}},
                     {{"id": 4, "rarity": 4}}],
            "charLevel": [{{"id": 1, "xp": 0}}, {{"id": 2, "xp": 10}}, {{"id": 3, "xp": 30}}],
            "charRarity": [{{"id": 1, "duration": 3600}}, {{"id": 2, "duration": 7200}}],
            "shop": {},
            "modifier": [{{"id": 7, "title": "Horns", "parts": 10, "rarity": 3, "bundle": 3}},
                         {{"id": 9, "title": "Tail", "parts": 5, "rarity": 1, "bundle": 3}}],
            "arena": [{{"id": 8, "type": "Power"}}, {{"id": 9, "type": "Power", "enabled": true}},
                      {{"id": 10, "type": "Beauty", "enabled": true}}],
            "control": {{"client": {{"autoSyncTime": 10}}}}}})",
        LocaleTexts(), slotOffers));
    locale.Load(document);
    cards.Load(document);
    levels.Load(document);
    rarities.Load(document);
    shop.Load(document);
    control.Load(document);
    arenas.Load(document);
    modifierLibrary.Load(document);
}

CollectionTest::Card& CollectionTest::AddBurningCard(const std::string& id,
                                                     std::int32_t remaining) {
    Card card;
    card.Id = id;
    card.LibId = 1;
    card.Level = 1;
    card.State = kestrune::ECharState::Temp;
    // The stamp is absolute: remaining 600 means 600 past the current server time, and zero or
    // less means a moment already reached.
    card.StateCompleteStamp = kestrune::TimeUtil::GetCachedServerTimeWithoutHackTime() + remaining;
    auto& list = player->ServerData().Characters.BurnCharacters;
    list.push_back(card);
    // Refers to the stored element, not the local card, so edits reach the player's data. Adding
    // another card may move the elements, so finish with one reference first.
    return list.back();
}

// StateCompleteStamp isn't set here; a test whose state needs one sets it through the returned
// reference. libId and level should match rows in LoadLibrary, which has cards 1 to 4 and levels 1
// to 3.
CollectionTest::Card& CollectionTest::AddCard(const std::string& id, kestrune::ECharState state,
                                              std::int32_t libId, std::int32_t level,
                                              std::int32_t dropStamp) {
    Card card;
    card.Id = id;
    card.LibId = libId;
    card.Level = level;
    card.State = state;
    card.DropStamp = dropStamp;
    card.Age = 20;
    Card::Generation look;
    // The look is derived from the card's id: card "a" gets generation "a-g" and image
    // "cards/a.png", so cards with different ids can be told apart by picture.
    look.Id = id + "-g";
    look.Image = "cards/" + id + ".png";
    card.CurrentGeneration = look;
    auto& list = player->ServerData().Characters.Characters;
    list.push_back(card);
    return list.back();
}

kestrune::ui::CollectionsScreen* CollectionTest::OpenPage() {
    // Services are handed over only when the page is created. Replacing a controller on the
    // fixture later has no effect on an open page until ClosePage is called and the page is opened
    // again.
    if (page == nullptr) {
        engine::GameObject* object = Create("prefabs/screens/Collections.prefab.json");
        object->SetName("Collections");
        page = object->GetComponent<kestrune::ui::CollectionsScreen>();
        // The qualified name selects the base screen's Init, which receives the UI factory. The
        // page's own Init with its services follows below.
        page->Screen::Init(nullptr, nullptr, nullptr, uiFactory);
        kestrune::ui::CollectionsScreen::Services services;
        services.characters = characters;
        services.modifiers = modifiers;
        services.player = player;
        services.analytics = analytics;
        // The tutorial and windows are passed as plain pointers to fixture members, so the page
        // must be destroyed before the fixture is.
        services.tutorial = &tutorial;
        services.windows = &windows;
        services.battles = battles;
        page->Init(std::move(services));
    }
    // Runs on every call, so a second OpenPage takes the existing page through preload, load and
    // show again.
    page->Preload(kestrune::ui::ICollectionsScreen::ECollectionTab::Characters);
    page->Load();
    page->Show(kestrune::ui::SlideDirection::None);
    RunFor(0.5);
    return page;
}

void CollectionTest::ClosePage() {
    if (page != nullptr) engine::Object::Destroy(page->gameObject());
    // Clearing the pointer makes the next OpenPage build a new page and keeps TearDown from
    // destroying this one twice.
    page = nullptr;
    RunFrames(1);
}

std::string CollectionTest::PathOf(const engine::GameObject& object) {
    std::string path;
    // Climbs from the object to the root, putting each parent's name in front: "Icon", then
    // "Card/Icon", then "Grid/Card/Icon".
    for (const engine::Transform* at = object.transform(); at != nullptr; at = at->parent())
        path = at->gameObject()->name() + (path.empty() ? "" : "/" + path);
    return path;
}

kestrune::ui::CharactersContent* CollectionTest::Grid() const {
    // Null until OpenPage has run and again after ClosePage.
    return page != nullptr ? page->GetCharactersContent() : nullptr;
}

std::vector<std::string> CollectionTest::Cells() const {
    std::vector<std::string> cells;
    kestrune::ui::CharactersContent* grid = Grid();
    if (grid == nullptr || grid->Items().empty()) return cells;
    // The container is found as the parent of the first item, so with no items the result is
    // empty. Walking the container's children rather than Items() gives the sibling order.
    engine::Transform* place = grid->Items().front()->transform()->parent();
    for (int i = 0; i < place->childCount(); ++i) {
        engine::GameObject* child = place->GetChild(i)->gameObject();
        // A destroyed cell can still be listed under its parent, and counting it would report
        // cells that are gone.
        if (!child->IsAlive()) continue;
        if (auto* item = child->GetComponent<kestrune::ui::CharacterItem>()) {
            cells.push_back("Item:" + item->Id());
        } else if (child->GetComponent<kestrune::ui::CharacterEmptyItem>() != nullptr) {
            cells.push_back("Empty");
        } else if (auto* add = child->GetComponent<kestrune::ui::CharacterAddItem>()) {
            // An add cell without an offer is written "Add:0"; one for offer 71 is "Add:71".
            cells.push_back("Add:" + std::to_string(add->LibItem() ? add->LibItem()->id : 0));
        } else if (child->GetComponent<kestrune::ui::CharacterLockItem>() != nullptr) {
            // A child with none of the four components is left out, so positions in the result can
            // differ from sibling indexes.
            cells.push_back("Lock");
        }
    }
    return cells;
}

}  // namespace uitest
