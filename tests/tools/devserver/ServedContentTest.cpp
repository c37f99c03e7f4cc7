// What the development server can hand out (shop slots and prices, the week's quests, every
// drop of its fixtures and of the records it sells or grants) exists in the shipped game library
// the client reads, and every file that library sends the client to fetch from the server is
// served.

#include "Fixtures.h"
#include "StaticHost.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace kestrune::devserver::testing {
namespace {

class ServedContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixtures = Fixtures::Load(KESTRUNE_SOURCE_DATA_DIR);
        ASSERT_FALSE(fixtures.libraries.empty());
        currencies = IdsOf("currency");
        modifiers = IdsOf("modifier");
        chars = IdsOf("char");
        charTiers = IdsOf("charTier");
        modifierTiers = IdsOf("modifierTier");
    }

    const json::Value& Library() const { return fixtures.mainLibrary; }

    std::set<std::int64_t> IdsOf(const char* name) const {
        std::set<std::int64_t> ids;
        for (const auto& item : Library().at(name)) ids.insert(item.at("id").get<std::int64_t>());
        return ids;
    }

    // Every entry { "id", "data" } below `value` names only records of the library.
    void ExpectKnownDrops(const json::Value& value, const std::string& where) const {
        if (value.is_array()) {
            for (const auto& item : value) ExpectKnownDrops(item, where);
            return;
        }
        if (!value.is_object()) return;
        if (value.contains("data") && value.at("data").is_object() && value.contains("id")) {
            ExpectKnownDrop(value, where);
        }
        for (const auto& [key, child] : value.items()) {
            if (key != "data") ExpectKnownDrops(child, where + "/" + key);
        }
    }

    void ExpectKnownDrop(const json::Value& entry, const std::string& where) const {
        const auto listed = [&](const json::Value& list, const std::set<std::int64_t>& known,
                                const char* key, const char* idKey) {
            for (const auto& item : list) {
                EXPECT_TRUE(known.contains(item.at(idKey).get<std::int64_t>()))
                    << where << ": " << key << " " << item;
            }
        };
        for (const auto& [key, data] : entry.at("data").items()) {
            if (key.starts_with("currency") && key.size() > 8) {
                EXPECT_TRUE(currencies.contains(std::stoll(key.substr(8)))) << where << ": " << key;
            } else if (key == "currency") {
                listed(data, currencies, "currency", "id");
            } else if (key == "modifiers" || key == "parts") {
                listed(data, modifiers, key.c_str(), "id");
            } else if (key == "cards") {
                listed(data, chars, "cards", "id");
            } else if (key == "charTiers" || key == "charSelect") {
                listed(data, charTiers, key.c_str(), "id");
            } else if (key == "modifierTiers") {
                listed(data, modifierTiers, "modifierTiers", "id");
            }
        }
    }

    Fixtures fixtures;
    std::set<std::int64_t> currencies, modifiers, chars, charTiers, modifierTiers;
};

// Each slot of a slotted shop section has an item meant for it or for any slot: a section whose
// items all name other slots stays empty in the client.
TEST_F(ServedContentTest, EverySlotOfTheShopCanBeFilled) {
    struct Section {
        const char* items;
        const char* types;
        std::int64_t type;
    };
    const Section sections[] = {{"shop", "shopType", 1}, {"bank", "bankType", 4},
                                {"shop", "shopType", 9}, {"bank", "bankType", 1},
                                {"shop", "shopType", 2}, {"shop", "shopType", 5}};
    for (const Section& section : sections) {
        SCOPED_TRACE(std::string(section.items) + " type " + std::to_string(section.type));
        const json::Value* type = nullptr;
        for (const auto& item : Library().at(section.types)) {
            if (item.at("id") == section.type) type = &item;
        }
        ASSERT_NE(type, nullptr);
        const std::int64_t slots = type->at("slotCount").get<std::int64_t>();
        EXPECT_GE(slots, 1);
        for (std::int64_t slot = 1; slot <= slots; ++slot) {
            bool filled = false;
            for (const auto& item : Library().at(section.items)) {
                const std::int64_t position = item.at("slotPosition").get<std::int64_t>();
                if (item.at("type") == section.type && (position == slot || position == 0))
                    filled = true;
            }
            EXPECT_TRUE(filled) << "slot " << slot;
        }
    }
}

// What the shop sells is priced in the library's currencies and drops the library's records.
TEST_F(ServedContentTest, ShopPricesAndDropsNameTheLibrarysRecords) {
    const std::set<std::string> priceKeys{"currency1", "currency2", "energy", "count"};
    for (const auto& item : Library().at("shop")) {
        const std::string where = "shop " + std::to_string(item.at("id").get<std::int64_t>());
        for (const auto& price : item.at("price")) {
            for (const auto& [key, amount] : price.at("data").items()) {
                EXPECT_TRUE(priceKeys.contains(key)) << where << ": price " << key;
                if (key.starts_with("currency")) {
                    EXPECT_TRUE(currencies.contains(std::stoll(key.substr(8)))) << where;
                }
                EXPECT_GT(amount.get<std::int64_t>(), 0) << where;
            }
        }
        ExpectKnownDrops(item.at("drop"), where);
        ExpectKnownDrops(item.at("randomDrop"), where);
    }
    for (const auto& item : Library().at("bank")) {
        const std::string where = "bank " + std::to_string(item.at("id").get<std::int64_t>());
        ExpectKnownDrops(item.at("drop"), where);
        ExpectKnownDrops(item.at("randomDrop"), where);
        ExpectKnownDrops(item.at("dailyDrop"), where);
    }
}

// The week's quests and chests, the fixed quests, the rewards and events waiting for a new
// player and the server's own drops are the library's.
TEST_F(ServedContentTest, QuestsAndEveryGrantedDropNameTheLibrarysRecords) {
    const auto quests = IdsOf("quest");
    const auto weeks = IdsOf("questWeek");
    EXPECT_TRUE(weeks.contains(fixtures.weekQuest.value("libId", std::int64_t{0})));
    for (const auto& day : fixtures.weekQuest.at("days")) {
        for (const auto& quest : day) {
            EXPECT_TRUE(quests.contains(quest.at("libId").get<std::int64_t>())) << quest;
        }
    }
    ExpectKnownDrops(fixtures.weekQuest, "weekQuest");
    ExpectKnownDrops(Library().at("questWeek"), "questWeek");
    ExpectKnownDrops(Library().at("fixedQuest"), "fixedQuest");
    ExpectKnownDrops(Library().at("hackDrops"), "hackDrops");
    ExpectKnownDrops(fixtures.rewards, "rewards");
    ExpectKnownDrops(fixtures.events, "events");
    ExpectKnownDrops(fixtures.game, "game");
}

// The files a library document names for the client to download from the static host: the
// bundles it does not ship, the news pictures, the bank items' previews and every card's picture
// and text record. The shipped bundles are read from the client's own streaming assets.
std::vector<std::string> DownloadedFiles(const json::Value& library) {
    std::vector<std::string> files;
    for (const auto& record : library.at("bundle")) {
        if (!record.value("inBuild", false))
            files.push_back(record.at("file").at("binary").get<std::string>());
    }
    for (const auto& news : library.at("news")) {
        if (!news.value("newsImage", std::string()).empty()) files.push_back(news.at("newsImage"));
    }
    for (const auto& item : library.at("bank")) {
        if (!item.value("preview", std::string()).empty()) files.push_back(item.at("preview"));
    }
    for (const auto& card : library.at("char")) {
        const std::string stem = "char_" + std::to_string(card.at("id").get<std::int64_t>());
        files.push_back(stem + ".ktx2");
        files.push_back(stem + "_en.json");
    }
    return files;
}

TEST_F(ServedContentTest, EveryFileALibraryNamesIsServed) {
    const StaticHost host(fixtures,
                          std::filesystem::path(KESTRUNE_SOURCE_DATA_DIR) / "devserver" / "static");
    std::vector<std::string> documents;
    for (const auto& library : fixtures.libraries) {
        documents.push_back(library.document);
        for (const auto& [locale, translation] : library.translations)
            documents.push_back(translation.document);
    }
    for (const std::string& document : documents) {
        const json::Value library = json::Parse(document);
        SCOPED_TRACE(library.at("version").get<std::string>());
        for (const std::string& file : DownloadedFiles(library)) {
            const StaticHost::File served = host.Serve(file);
            EXPECT_EQ(served.status, 200) << file << ": " << served.body.substr(0, 40);
            EXPECT_FALSE(served.body.empty()) << file;
        }
    }
}

// Each translated document is served at its own address in the catalog and is the same game
// as the library it translates, with its own texts.
TEST_F(ServedContentTest, TranslationsAreServedAtTheirOwnAddress) {
    const StaticHost host(fixtures,
                          std::filesystem::path(KESTRUNE_SOURCE_DATA_DIR) / "devserver" / "static");
    for (const auto& library : fixtures.libraries) {
        ASSERT_FALSE(library.translations.empty()) << library.version;
        json::Value own = json::Parse(library.document);
        EXPECT_EQ(library.UrlFor("xx"), library.url);
        for (const auto& [locale, translation] : library.translations) {
            SCOPED_TRACE(library.version + " " + locale);
            EXPECT_EQ(library.UrlFor(locale), translation.url);
            EXPECT_NE(translation.url, library.url);
            const StaticHost::File served = host.Serve(translation.url);
            ASSERT_EQ(served.status, 200);
            json::Value translated = json::Parse(served.body);
            EXPECT_NE(translated.at("locale"), own.at("locale"));
            translated.erase("locale");
            json::Value rest = own;
            rest.erase("locale");
            EXPECT_EQ(translated, rest);
        }
    }
}

}  // namespace
}  // namespace kestrune::devserver::testing
