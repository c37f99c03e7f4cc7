/*
 * Checks that the document the client ships is complete and consistent enough for the game to run
 * on it. Before each test the fixture parses, validates and loads it, and most checks then go
 * through the library singletons, following ids from one record to the next. A few walk the raw
 * JSON instead, to find keys or references wherever they occur. Two small fakes supply the player
 * level and the server time that the targeting and date filters ask for. A failure here can
 * therefore mean that the data needs a change and not the code.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/library/ArenaLibrary.h"
#include "content/library/BankLibrary.h"
#include "content/library/BankTypeLibrary.h"
#include "content/library/BannerLibrary.h"
#include "content/library/BetRewardLibrary.h"
#include "content/library/BossLibrary.h"
#include "content/library/BossTypeLibrary.h"
#include "content/library/CardOfferLibrary.h"
#include "content/library/CharLevelLibrary.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharTierLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/CurrencyLibrary.h"
#include "content/library/DocumentTestSupport.h"
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/EQuestType.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/HackDropsLibrary.h"
#include "content/library/IServerTimeSource.h"
#include "content/library/ITargetingService.h"
#include "content/library/InGameEventLibrary.h"
#include "content/library/LibraryList.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/LocaleText.h"
#include "content/library/ModifierLibrary.h"
#include "content/library/ModifierRarityLibrary.h"
#include "content/library/ModifierTierLibrary.h"
#include "content/library/NewsLibrary.h"
#include "content/library/NotificationLibrary.h"
#include "content/library/QuestLibrary.h"
#include "content/library/QuestWeekLibrary.h"
#include "content/library/RateUsWindowLibrary.h"
#include "content/library/ShopLibrary.h"
#include "content/library/ShopTypeLibrary.h"
#include "content/library/TutorialStepLibrary.h"
#include "content/library/UserLevelLibrary.h"
#include "content/library/document/SampleDocument.h"
#include "core/library/BundleLibrary.h"
#include "platform/crypto/Gzip.h"
#include "platform/engine/core/Log.h"
#include "platform/json/FieldSerializer.h"
#include "platform/json/Value.h"

namespace kestrune::testing {
namespace {

using ::testing::HasSubstr;
using vornhald::library::BundleLibrary;

// A player at `level`: rules that pass for everybody pass, and so do level rules around it.
class PlayerAtLevel : public ITargetingService {
public:
    explicit PlayerAtLevel(std::int32_t level) : level_(level) {}

    bool IsPassed(const std::optional<std::vector<ResponseTargeting>>& targeting) override {
        // Missing or empty targeting passes nobody, so a record without rules stays out of the
        // filtered lists in these tests.
        if (!targeting || targeting->empty()) return false;
        // All rules of a record must pass together. A rule marked for all ignores the level,
        // otherwise both bounds are included: a rule from 1 to 5 passes at level 5 and fails at 6.
        return std::all_of(targeting->begin(), targeting->end(), [&](const auto& rule) {
            const auto& level = rule.data.level;
            return rule.data.all || (level.min <= level_ && level_ <= level.max);
        });
    }

private:
    std::int32_t level_;
};

// A clock that stands still, so a test can put the present exactly on the edge of a date window.
class FixedServerTime : public IServerTimeSource {
public:
    explicit FixedServerTime(std::int32_t now) : now_(now) {}
    std::int32_t GetCachedServerTime() const override { return now_; }

private:
    std::int32_t now_;
};

// The shipped document, validated and loaded into the libraries as the client boots with it.
class SampleLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetDefaultSinkEnabled(false);
        // Added before parsing, so complaints from parsing, validating and loading all end up in
        // logged_.
        errorListener_ = engine::Log::AddListener(
            [this](const std::string& text, const std::string&, engine::LogType type) {
                // Anything but a plain log line counts as a complaint, not just errors.
                if (type != engine::LogType::Log) logged_.push_back(text);
            });
        document_ = LibrariesData::Parse(SampleDocumentText());
        // Validation comes before loading because a load that fails half-way would leave the
        // libraries split between documents. A fatal failure in the setup also keeps the test body
        // from running.
        ASSERT_TRUE(LibraryList::Instance().IsDataValid(*document_, false));
        LibraryList::Instance().LoadData(document_);
    }

    // The listener captures the fixture, which is destroyed after each test, so it must not stay
    // registered.
    void TearDown() override { engine::Log::RemoveListener(errorListener_); }

    std::shared_ptr<LibrariesData> document_;
    std::vector<std::string> logged_;
    engine::Log::Handle errorListener_ = 0;
};

TEST_F(SampleLibraryTest, ValidatesAndLoadsWithoutComplaint) {
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(logged_.empty()) << logged_.front();
    EXPECT_FALSE(document_->version.empty());
}

TEST_F(SampleLibraryTest, ShipsTheSameDocumentCompressedAndListsIt) {
    const std::string compressed = SampleStreamingAsset("Library_en.bin");
    const auto bytes = crypto::GzipDecompress(crypto::AsBytes(compressed));
    // The comparison covers every byte. After an edit of the text file, the compressed file has to
    // be packed again from it.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), SampleDocumentText());

    const json::Value list = json::Parse(SampleStreamingAsset("LibraryList.txt"));
    const auto& response = list.at("response");
    const std::string localeDefault = response.at("localeDefault");
    const auto& files = response.at("files");
    // Looks up the entry for the default locale. With "en" as the default, its file name must be
    // "Library_en.bin".
    const auto entry = std::find_if(files.begin(), files.end(), [&](const json::Value& file) {
        return file.at("locale") == localeDefault;
    });
    ASSERT_NE(entry, files.end());
    EXPECT_EQ(entry->at("fileName"), "Library_" + localeDefault + ".bin");
}

// Every key the document writes is one the records read, with the value written; a
// misspelt key would be dropped without a word by the reader.
TEST_F(SampleLibraryTest, EveryKeyOfTheDocumentIsRead) {
    const json::Value source = json::Parse(SampleDocumentText());
    // A key that the records do not know is lost on the way through document_, so comparing the
    // raw text with the document written back brings it to light.
    ExpectContains(source, json::Parse(json::ToJson(*document_)), "LibrariesData");
}

// Every drop names records that exist: characters, modifiers, tiers and currencies.
TEST_F(SampleLibraryTest, DropsNameExistingRecords) {
    struct Reference {
        const char* list;
        std::function<bool(std::int32_t)> exists;
    };
    // Maps the name of a list inside a drop to the library its ids belong to. Two names may share
    // a library: "modifiers" and "parts" both refer to modifiers.
    const Reference references[] = {
        {"cards", [](std::int32_t id) { return CharacterLibrary::Instance()->GetItem(id); }},
        {"modifiers", [](std::int32_t id) { return ModifierLibrary::Instance()->GetItem(id); }},
        {"parts", [](std::int32_t id) { return ModifierLibrary::Instance()->GetItem(id); }},
        {"charTiers", [](std::int32_t id) { return CharTierLibrary::Instance()->GetItem(id); }},
        {"modifierTiers",
         [](std::int32_t id) { return ModifierTierLibrary::Instance()->GetItem(id); }},
        {"currency", [](std::int32_t id) { return CurrencyLibrary::Instance()->GetItem(id); }},
    };
    int drops = 0;
    // A std::function because the walk calls itself, which a lambda held in an auto variable
    // cannot do by its own name.
    std::function<void(const json::Value&, const std::string&)> visit =
        [&](const json::Value& value, const std::string& path) {
            if (value.is_array()) {
                for (std::size_t i = 0; i < value.size(); ++i) {
                    visit(value[i], path + "[" + std::to_string(i) + "]");
                }
                return;
            }
            if (!value.is_object()) return;
            // A drop is recognised by its shape, wherever it stands in the tree: an object whose
            // "data" is an object holding at least one of the lists above.
            if (value.contains("data") && value["data"].is_object()) {
                for (const auto& reference : references) {
                    const auto list = value["data"].find(reference.list);
                    if (list == value["data"].end() || !list->is_array()) continue;
                    // Counts the lists found, not their entries, so an empty list counts too.
                    ++drops;
                    for (const auto& entry : *list) {
                        EXPECT_TRUE(reference.exists(entry.at("id").get<std::int32_t>()))
                            << path << " names " << reference.list << " " << entry.at("id");
                    }
                }
            }
            // The walk goes on into the children, "data" included, so nested drops are found as
            // well. The path starts empty and grows on the way: the second bank product is
            // reported as ".bank[1]".
            for (const auto& [key, child] : value.items()) visit(child, path + "." + key);
        };
    visit(json::Parse(SampleDocumentText()), "");
    // Guards against a test that checks nothing: if the shape of drops changed, the walk would
    // find none and the expectations inside it would not run.
    EXPECT_GT(drops, 0);
}

TEST_F(SampleLibraryTest, EveryLibraryHasUniqueIds) {
    // The check counts on the lookup by id to throw when ids repeat. The id 0 need not exist and
    // the result is dropped. The lambda is generic because the libraries are separate types.
    auto unique = [](auto* library) {
        EXPECT_NO_THROW(library->GetItem(0)) << library->Name();
        EXPECT_GT(library->ItemCount(), 0) << library->Name();
    };
    // Control and locale are not in this list, since each holds a single record and not items with
    // ids. A new list library has to be added by hand.
    unique(ArenaLibrary::Instance());
    unique(BannerLibrary::Instance());
    unique(BankLibrary::Instance());
    unique(BankTypeLibrary::Instance());
    unique(BetRewardLibrary::Instance());
    unique(BossLibrary::Instance());
    unique(BossTypeLibrary::Instance());
    unique(BundleLibrary::Instance());
    unique(CardOfferLibrary::Instance());
    unique(CharacterLibrary::Instance());
    unique(CharTierLibrary::Instance());
    unique(CharLevelLibrary::Instance());
    unique(CharRarityLibrary::Instance());
    unique(CurrencyLibrary::Instance());
    unique(DungeonLibrary::Instance());
    unique(DungeonElementLibrary::Instance());
    unique(FixedQuestLibrary::Instance());
    unique(HackDropsLibrary::Instance());
    unique(InGameEventLibrary::Instance());
    unique(ModifierLibrary::Instance());
    unique(ModifierRarityLibrary::Instance());
    unique(ModifierTierLibrary::Instance());
    unique(NewsLibrary::Instance());
    unique(NotificationLibrary::Instance());
    unique(QuestLibrary::Instance());
    unique(QuestWeekLibrary::Instance());
    unique(RateUsWindowLibrary::Instance());
    unique(ShopLibrary::Instance());
    unique(ShopTypeLibrary::Instance());
    unique(TutorialStepLibrary::Instance());
    unique(UserLevelLibrary::Instance());
}

// Every text of the tree is there, and the texts with tokens hold them.
TEST_F(SampleLibraryTest, EveryLocaleTextIsWrittenWithItsTokens) {
    const LocaleLibData* locale = LocaleLibrary::Instance()->Locale();
    ASSERT_NE(locale, nullptr);
    std::function<void(const json::Value&, const std::string&)> visit =
        [&](const json::Value& value, const std::string& path) {
            if (value.is_object()) {
                for (const auto& [key, child] : value.items()) visit(child, path + "." + key);
                return;
            }
            // Whatever is not an object counts as a leaf and must be a text with content. A
            // number, a null or an array therefore fails here, and the path names the place.
            EXPECT_TRUE(value.is_string() && !value.get<std::string>().empty()) << path;
        };
    visit(json::Parse(json::ToJson(*locale)), "locale");

    struct Case {
        const std::string& text;
        std::string_view token;
    };
    // A text that needs two tokens appears twice, once for each, as the level-up description does
    // for level and card name.
    const Case cases[] = {
        {locale->windows.characterBurnInfo.description, LocaleText::TIME},
        {locale->windows.characterLevelUpInfo.description, LocaleText::LEVEL},
        {locale->windows.characterLevelUpInfo.description, LocaleText::CARD_NAME},
        {locale->screen.collection.allFightBtn, LocaleText::COUNT},
        {locale->screen.dailyQuest.day, LocaleText::DAY},
        {locale->screen.shop.timer, LocaleText::TIME},
    };
    for (const auto& c : cases) EXPECT_THAT(c.text, HasSubstr(std::string(c.token)));
    // The share messages must offer at least two variants to choose from.
    EXPECT_GT(LocaleText::Variants(locale->windows.shareConfrontation.share.message).size(), 1u);
    EXPECT_GT(LocaleText::Variants(locale->windows.shareOneCharacter.share.message).size(), 1u);
}

TEST_F(SampleLibraryTest, ClientSettingsAreComplete) {
    const ControlClient* client = ControlLibrary::Instance()->Client();
    ASSERT_NE(client, nullptr);
    EXPECT_TRUE(client->dungeon && client->rateUs && client->parallax && client->notification);
    EXPECT_FALSE(client->betPrice.empty());
    EXPECT_FALSE(client->tutorialBetsArenaSettings.empty());
    // The key is an arena id and the value an index into the questions of that arena. With three
    // questions, 0 to 2 are valid. A negative value turns into a huge one in the cast and fails
    // the same check.
    for (const auto& arena : client->tutorialBetsArenaSettings) {
        // Fatal, because the next statement dereferences the arena.
        ASSERT_NE(ArenaLibrary::Instance()->GetItem(arena.key), nullptr) << arena.key;
        EXPECT_LT(static_cast<std::size_t>(arena.value),
                  ArenaLibrary::Instance()->GetItem(arena.key)->questions.size());
    }
    const auto& languages = client->languages;
    EXPECT_TRUE(std::any_of(languages.begin(), languages.end(),
                            [](const auto& language) { return language.key == "en"; }));
    // English must be listed here as well as among the languages; the two lists are separate and
    // can drift apart.
    EXPECT_TRUE(std::find(client->charInfoAvailable.begin(), client->charInfoAvailable.end(),
                          "en") != client->charInfoAvailable.end());
}

TEST_F(SampleLibraryTest, ArenasOfEveryTypeAreOpen) {
    // Each type needs at least one arena, or the lookup by type comes back empty.
    for (const auto type :
         {EArenaType::Power, EArenaType::Beauty, EArenaType::Laughs, EArenaType::Fear}) {
        EXPECT_FALSE(ArenaLibrary::Instance()->GetItemsByType(type).empty())
            << static_cast<int>(type);
    }
}

TEST_F(SampleLibraryTest, CharactersOfEveryRarityHaveTheirRarityTierAndElement) {
    const auto* client = ControlLibrary::Instance()->Client();
    std::set<ECharacterRarityType> rarities;
    for (auto& character : CharacterLibrary::Instance()->EnumerateItems()) {
        SCOPED_TRACE(character.id);
        EXPECT_NO_THROW(character.Type());
        rarities.insert(character.Rarity());
        const auto* rarity = CharRarityLibrary::Instance()->GetItemByType(character.Rarity());
        ASSERT_NE(rarity, nullptr);
        // There is one level entry fewer than there are slots: a maximum of four slots asks for
        // three entries. Raising the maximum in the control record means extending this list for
        // each rarity.
        EXPECT_EQ(rarity->slotLevel.size(), static_cast<std::size_t>(client->slotsMaxCount - 1));
        EXPECT_FALSE(rarity->modificationPrice.empty());
        // Each character must be assigned to a dungeon element, or the lookup by its id gives
        // null.
        EXPECT_NE(DungeonElementLibrary::Instance()->GetByCharacterId(character.id), nullptr);
    }
    // An exact comparison of sets: each of these rarities is used by at least one character, and
    // no character has another one.
    EXPECT_EQ(rarities, (std::set<ECharacterRarityType>{
                            ECharacterRarityType::Common, ECharacterRarityType::Rare,
                            ECharacterRarityType::Epic, ECharacterRarityType::Legendary,
                            ECharacterRarityType::CommonOnboarding}));
    for (auto& tier : CharTierLibrary::Instance()->EnumerateItems()) {
        // A tier without a single character fails here, even if nothing refers to it.
        EXPECT_GT(tier.CharsCount(), 0) << tier.id;
    }
    // The first character choice offers the tutorial cards.
    const auto characters = CharacterLibrary::Instance()->EnumerateItems();
    EXPECT_TRUE(std::any_of(characters.begin(), characters.end(),
                            [](const auto& c) { return c.Type() == ECharType::Tutorial; }));
}

TEST_F(SampleLibraryTest, LevelsFollowEachOtherByExperience) {
    auto* charLevels = CharLevelLibrary::Instance();
    auto* userLevels = UserLevelLibrary::Instance();
    // GetNext takes the level reached so far, with 0 for none. For ten levels, GetNext(0) gives id
    // 1 and GetNext(9) gives id 10, so the ids must run from 1 without a gap.
    for (std::int32_t level = 0; level < charLevels->ItemCount(); ++level) {
        ASSERT_NE(charLevels->GetNext(level), nullptr);
        EXPECT_EQ(charLevels->GetNext(level)->id, level + 1);
    }
    // The last level has no successor, and callers get null for it.
    EXPECT_EQ(charLevels->GetNext(charLevels->ItemCount()), nullptr);
    // User levels follow the same numbering from 0 up to their own count.
    for (std::int32_t level = 0; level < userLevels->ItemCount(); ++level) {
        EXPECT_EQ(userLevels->GetNext(level)->id, level + 1);
    }
    EXPECT_EQ(userLevels->GetNext(userLevels->ItemCount()), nullptr);
}

TEST_F(SampleLibraryTest, ModifiersOfEveryRarityHaveTheirBundleAndRarity) {
    for (auto& modifier : ModifierLibrary::Instance()->EnumerateItems()) {
        EXPECT_NE(modifier.Bundle(), nullptr) << modifier.id;
        // Covers the rarities that modifiers actually use. The loop below asks for each rarity by
        // name, whether or not a modifier has it.
        EXPECT_NE(ModifierRarityLibrary::Instance()->GetItemByType(modifier.Rarity()), nullptr)
            << modifier.id;
    }
    for (const auto rarity :
         {EModifierRarityType::Common, EModifierRarityType::Rare, EModifierRarityType::Epic,
          EModifierRarityType::Legendary, EModifierRarityType::Season}) {
        EXPECT_NE(ModifierRarityLibrary::Instance()->GetItemByType(rarity), nullptr);
    }
    for (auto& tier : ModifierTierLibrary::Instance()->EnumerateItems()) {
        // Tiers refer to modifiers by id, so removing a modifier means removing it from the tiers
        // too.
        for (const auto& entry : tier.modifiers) {
            EXPECT_NE(ModifierLibrary::Instance()->GetItem(entry.modifier), nullptr);
        }
    }
}

TEST_F(SampleLibraryTest, BankAndShopSellEveryKind) {
    // Level 5 has to lie inside the level rules of at least one item of each type below, unless
    // such an item is open to all.
    PlayerAtLevel player(5);
    auto* bank = BankLibrary::Instance();
    for (const auto type : {BankTypeLibrary::SimpleBank, BankTypeLibrary::Chest,
                            BankTypeLibrary::SpecialOffer, BankTypeLibrary::SaveBurningCard,
                            BankTypeLibrary::StyleOffer, BankTypeLibrary::ReadyCharOffer}) {
        EXPECT_NE(BankTypeLibrary::Instance()->GetItem(type), nullptr) << type;
        EXPECT_FALSE(bank->GetItemsByTypeWithTargeting(type, player).empty()) << type;
    }
    for (auto& item : bank->EnumerateItems()) {
        // Getting the same object back proves that store identifiers are unique. If two products
        // shared one, the lookup could return just one of them and the other would fail.
        EXPECT_EQ(bank->GetItemByStoreId(item.StoreIdentifier()), &item);
    }
    auto* shop = ShopLibrary::Instance();
    // Walks the numeric range between two constants, so each number in between must be an existing
    // shop type with at least one item on sale for this player.
    for (std::int32_t type = ShopTypeLibrary::Chest; type <= ShopTypeLibrary::DungeonRestart;
         ++type) {
        EXPECT_NE(ShopTypeLibrary::Instance()->GetItem(type), nullptr) << type;
        EXPECT_FALSE(shop->GetItemsByTypeWithTargeting(type, player).empty()) << type;
    }
    // The item that refills all energy is fetched through a method of its own, so its type is
    // checked separately.
    EXPECT_EQ(shop->GetFullEnergyItem().type, ShopTypeLibrary::EnergyFull);
    for (auto& offer : CardOfferLibrary::Instance()->EnumerateItems()) {
        for (const auto id : offer.characters) {
            // An offer lists its characters by id, and an id without a character would leave a gap
            // in it.
            EXPECT_NE(CharacterLibrary::Instance()->GetItem(id), nullptr);
        }
    }
}

TEST_F(SampleLibraryTest, TheIdsTheGameAsksForExist) {
    struct Case {
        const char* library;
        std::vector<std::int32_t> ids;
        std::function<bool(std::int32_t)> exists;
    };
    // Each entry pairs the ids that code names directly with the lookup that must find them. The
    // numbers for "fixedQuest" are quest types and not record ids, which is why its lookup goes by
    // type.
    const Case cases[] = {
        {"banner",
         {BannerLibrary::BattleWin, BannerLibrary::BattleLose, BannerLibrary::BetWin,
          BannerLibrary::BetLose, BannerLibrary::Mutation, BannerLibrary::LevelupChar,
          BannerLibrary::LevelupUser, BannerLibrary::CardSwitch, BannerLibrary::UnreadEvents,
          BannerLibrary::RecoveryDone, BannerLibrary::CanBuy, BannerLibrary::BurnedCard,
          BannerLibrary::EnergyFull, BannerLibrary::UnfinishedQuest, BannerLibrary::Dummy,
          BannerLibrary::BossBattleEvent},
         [](std::int32_t id) { return BannerLibrary::Instance()->GetItem(id); }},
        {"inGameEvent",
         {InGameEventLibrary::Mutation, InGameEventLibrary::BetWin, InGameEventLibrary::BetLose,
          InGameEventLibrary::BattleWin, InGameEventLibrary::BattleLose,
          InGameEventLibrary::LevelupChar, InGameEventLibrary::LevelupUser,
          InGameEventLibrary::CardSwitch},
         [](std::int32_t id) {
             // An event counts as present only if the banner it names exists too.
             const auto* event = InGameEventLibrary::Instance()->GetItem(id);
             return event && BannerLibrary::Instance()->GetItem(event->banner);
         }},
        {"hackDrops",
         {HackDropsLibrary::ShareOne, HackDropsLibrary::ShareConfrontation,
          HackDropsLibrary::RestoreFullEnergy},
         [](std::int32_t id) { return HackDropsLibrary::Instance()->GetItem(id); }},
        {"currency",
         {CurrencyLibrary::SOFT_ID, CurrencyLibrary::HARD_ID},
         [](std::int32_t id) { return CurrencyLibrary::Instance()->GetItem(id); }},
        // European, Chinese, Japanese and Korean fonts, game UI, shared audio.
        {"bundle",
         {2, 3, 6, 7, 8, 9},
         [](std::int32_t id) { return BundleLibrary::Instance()->GetItem(id); }},
        {"fixedQuest",
         {1, 2, 3, 4, 5},
         [](std::int32_t type) { return FixedQuestLibrary::Instance()->GetItemByType(type); }},
    };
    for (const auto& c : cases) {
        for (const auto id : c.ids) EXPECT_TRUE(c.exists(id)) << c.library << " " << id;
    }
    std::set<std::int32_t> questTypes;
    for (auto& quest : QuestLibrary::Instance()->EnumerateItems()) {
        questTypes.insert(quest.type);
        // The title must carry the count token, or there is no place to put the number into.
        EXPECT_THAT(quest.title, HasSubstr(std::string(LocaleText::COUNT)));
    }
    // The types run without a gap from the first to the last enum value named here, and each needs
    // at least one quest. A type added after the last one is not covered until this bound moves.
    for (std::int32_t type = static_cast<std::int32_t>(EQuestType::SendCardToBattle);
         type <= static_cast<std::int32_t>(EQuestType::GetNewCard); ++type) {
        EXPECT_TRUE(questTypes.count(type)) << "quest type " << type;
    }
}

TEST_F(SampleLibraryTest, DungeonsChainBossesElementsAndBundles) {
    for (auto& dungeon : DungeonLibrary::Instance()->EnumerateItems()) {
        SCOPED_TRACE(dungeon.id);
        EXPECT_NE(dungeon.Bundle.Value(), nullptr);
        EXPECT_FALSE(dungeon.bosses.empty());
        // 0 marks a dungeon that follows no other. Any other value must be the id of an existing
        // dungeon.
        if (dungeon.previousDungeon != 0) {
            EXPECT_NE(DungeonLibrary::Instance()->GetItem(dungeon.previousDungeon), nullptr);
        }
        for (const auto& entry : dungeon.bosses) {
            auto* boss = BossLibrary::Instance()->GetItem(entry.boss);
            // Fatal, because the checks below read through the pointer.
            ASSERT_NE(boss, nullptr);
            EXPECT_NE(boss->Bundle.Value(), nullptr);
            EXPECT_NE(BossTypeLibrary::Instance()->GetItem(boss->bossType), nullptr);
            for (const auto& attack : boss->attacks) {
                // An attack refers to its element by id, and each of these ids has to lead to a
                // record.
                EXPECT_NE(DungeonElementLibrary::Instance()->GetItem(attack.element), nullptr);
            }
        }
        EXPECT_GT(dungeon.GetCharRarityScale(ECharacterRarityType::Common), 0);
    }
    // Each element has a factor against each of the four elements.
    for (auto& element : DungeonElementLibrary::Instance()->EnumerateItems()) {
        std::set<std::int32_t> targets;
        for (const auto& multiplier : element.multipliers) targets.insert(multiplier.target);
        // An exact comparison: a missing target fails, and so does a target outside 1 to 4.
        EXPECT_EQ(targets, (std::set<std::int32_t>{1, 2, 3, 4})) << element.id;
    }
}

TEST_F(SampleLibraryTest, TheSeasonalDungeonOpensOnlyInItsWindow) {
    auto* dungeons = DungeonLibrary::Instance();
    // Returns the ids in the order the library lists the dungeons. The expectations compare whole
    // vectors, so that order matters as well.
    auto idsAt = [&](std::int32_t now, std::int32_t level) {
        PlayerAtLevel player(level);
        std::vector<std::int32_t> ids;
        for (const auto* dungeon : dungeons->GetAvailableDungeons(player, FixedServerTime(now))) {
            ids.push_back(dungeon->id);
        }
        return ids;
    };
    const auto* seasonal = dungeons->GetItem(3);
    // A start date of 0 stands for no start, and the times derived from it below would then mean
    // nothing.
    ASSERT_NE(seasonal->startDate, 0);
    // One second after the start, a player at level 5 sees all three dungeons.
    EXPECT_EQ(idsAt(seasonal->startDate + 1, 5), (std::vector<std::int32_t>{1, 2, 3}));
    // The end is excluded: at exactly endDate the seasonal dungeon is gone, while the one before
    // it stays.
    EXPECT_EQ(idsAt(seasonal->endDate, 5), (std::vector<std::int32_t>{1, 2}));
    // At level 1 the second dungeon drops out too, so its rule asks for a higher level.
    EXPECT_EQ(idsAt(seasonal->endDate, 1), (std::vector<std::int32_t>{1}));
}

// The collections page's dungeon button counts down to the end of the first league without a
// previous one and hides itself when that league has no end: the main event has one, far ahead.
TEST_F(SampleLibraryTest, TheFirstLeagueHasAnEndTheDungeonButtonCountsDownTo) {
    const DungeonLibItem* first = nullptr;
    // Takes the first match in list order, so moving another dungeon without a predecessor to the
    // front changes which one is tested.
    for (auto& dungeon : DungeonLibrary::Instance()->EnumerateItems()) {
        if (dungeon.previousDungeon != 0) continue;
        first = &dungeon;
        break;
    }
    ASSERT_NE(first, nullptr);
    // No start date, so nothing but the end limits when this league is open.
    EXPECT_EQ(first->startDate, 0);
    // Past the development server's and the tests' clocks (2027-01-15 UTC) by years.
    EXPECT_GT(first->endDate, 1'900'000'000);
    // Even a player at the lowest level used here must find the league open.
    PlayerAtLevel player(1);
    const auto open =
        DungeonLibrary::Instance()->GetAvailableDungeons(player, FixedServerTime(1'800'000'000));
    // Compares addresses, so it has to be the same record and not just one like it.
    EXPECT_NE(std::find(open.begin(), open.end(), first), open.end());
}

TEST_F(SampleLibraryTest, EveryNotificationTheGameAsksForHasTexts) {
    std::vector<std::string> identifiers = {
        std::string(NotificationLibrary::BURN_POPUP),
        std::string(NotificationLibrary::MUTATION_DONE),
        std::string(NotificationLibrary::RESTING_DONE),
        std::string(NotificationLibrary::ENERGY_FULL),
        std::string(NotificationLibrary::BATTLE_DONE),
        std::string(NotificationLibrary::BET_COMPLETE),
        std::string(NotificationLibrary::QUESTS_HAS_DROP),
        std::string(NotificationLibrary::CHEST_CAN_BUY),
        std::string(NotificationLibrary::BANK_FREE),
        std::string(NotificationLibrary::QUESTS_WEEK_UPDATE),
        std::string(NotificationLibrary::OFFLINE_LONG),
    };
    // The reminders for long absence have one identifier for each number of days, built by a
    // function instead of being a constant each.
    for (const auto days : {3, 7, 14, 21, 30}) {
        identifiers.push_back(NotificationLibrary::OfflineIdentifier(days));
    }
    auto* notifications = NotificationLibrary::Instance();
    for (const auto& identifier : identifiers) {
        auto* item = notifications->GetItemByIdentifier(identifier);
        // Fatal, since the texts are read through this pointer next.
        ASSERT_NE(item, nullptr) << identifier;
        ASSERT_FALSE(item->text.empty()) << identifier;
        for (const auto& text : item->text) {
            // The id of a text must lead back to the notification that owns it. If two
            // notifications used the same id, the lookup could answer for one of them only, and
            // the other would fail.
            EXPECT_EQ(notifications->GetItemByUniqTextId(text.uniqId), item) << identifier;
            EXPECT_FALSE(text.title.empty() || text.message.empty()) << identifier;
        }
    }
    EXPECT_FALSE(NewsLibrary::Instance()->GetAllNewsLibItems().empty());
}

TEST_F(SampleLibraryTest, RateUsWindowsUseKnownWords) {
    using Item = RateUsWindowLibItem;
    // The words a window may use for its type, its triggers and its two rating actions. The
    // records hold them as text, so a new word in the document needs an entry in the matching set.
    const std::set<std::string_view> windowTypes = {
        Item::ConstWindowType::STARS,     Item::ConstWindowType::STARS_AND_DROPS,
        Item::ConstWindowType::THUMBS_UP, Item::ConstWindowType::STARLESS,
        Item::ConstWindowType::NATIVE,    Item::ConstWindowType::GIFT_BEFORE};
    const std::set<std::string_view> triggers = {
        Item::ConstShowTriggerType::LEVEL_UP, Item::ConstShowTriggerType::CARD_MODIFICATION,
        Item::ConstShowTriggerType::WIN_BATTLE, Item::ConstShowTriggerType::GET_LEGENDARY_CARD,
        Item::ConstShowTriggerType::GET_MODIFICATION};
    const std::set<std::string_view> good = {Item::ConstGoodRatingAction::NATIVE,
                                             Item::ConstGoodRatingAction::STORE};
    // The store is allowed after a bad rating as well as after a good one, while the native action
    // is listed for good ratings only.
    const std::set<std::string_view> bad = {
        Item::ConstBadRatingAction::SUPPORT_WINDOW, Item::ConstBadRatingAction::SUPPORT,
        Item::ConstBadRatingAction::STORE, Item::ConstBadRatingAction::THX,
        Item::ConstBadRatingAction::IN_GAME_REVIEW};
    for (auto& window : RateUsWindowLibrary::Instance()->EnumerateItems()) {
        SCOPED_TRACE(window.id);
        EXPECT_TRUE(windowTypes.count(window.windowType));
        EXPECT_TRUE(good.count(window.goodRatingAction));
        EXPECT_TRUE(bad.count(window.badRatingAction));
        // A window can have several triggers, and each must be a known word.
        for (const auto& trigger : window.showTrigger) {
            EXPECT_TRUE(triggers.count(trigger.triggerType)) << trigger.triggerType;
        }
    }
}

// The first-run chain and the four show-me-how scenarios each find a step for every trigger
// they activate.
TEST_F(SampleLibraryTest, TutorialHasAStepForEveryTriggerOfItsScenarios) {
    const auto steps = TutorialStepLibrary::Instance()->GetAllActiveSteps();
    // Returns the first active step for a trigger, or null. An inactive step is not in the list
    // and so counts as missing.
    auto stepOf = [&](TutorialTrigger trigger) -> TutorialStepLibItem* {
        for (auto* step : steps) {
            if (step->trigger.typeId == trigger) return step;
        }
        return nullptr;
    };
    // The numbers are trigger values with gaps between them, so they are listed one by one instead
    // of being looped over as a range.
    for (const int trigger : {2,  7,  10, 12, 13, 14, 15, 16, 19, 20, 21, 22, 23,
                              24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}) {
        EXPECT_NE(stepOf(static_cast<TutorialTrigger>(trigger)), nullptr) << trigger;
    }
    // The step after the first card names that card's step as the one it follows.
    const auto* follower = stepOf(TutorialTrigger::TutorialStepCharacterAdditionalContent);
    const auto* first = stepOf(TutorialTrigger::TutorialStepCollection);
    ASSERT_TRUE(follower && first);
    // The parameter is text, so the id is converted first: a first step with id 7 needs "7" here.
    // Renumbering that step means changing this parameter as well.
    EXPECT_EQ(follower->trigger.params, std::to_string(first->id));
    for (const auto* step : steps) {
        // An active step must be bound to a real trigger.
        EXPECT_NE(step->trigger.typeId, TutorialTrigger::None) << step->id;
    }
}

}  // namespace
}  // namespace kestrune::testing
