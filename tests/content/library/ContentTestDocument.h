/*
 * Supplies a library document for tests, with helpers that parse it from text and read fixture
 * files. Parsing fills the optional members from JSON; a library that loads the document then
 * finds its member through FindLibraryMember, by key. The keys therefore stand both in that lookup
 * and in the serializer's field list, and the two must agree.
 */
#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "content/library/ArenaLibItem.h"
#include "content/library/BankLibItem.h"
#include "content/library/BankTypeLibItem.h"
#include "content/library/BannerLibItem.h"
#include "content/library/BetRewardLibItem.h"
#include "content/library/CardOfferLibItem.h"
#include "content/library/CharLevelLibItem.h"
#include "content/library/CharRarityLibItem.h"
#include "content/library/CharTierLibItem.h"
#include "content/library/CharacterLibItem.h"
#include "content/library/ControlLibData.h"
#include "content/library/CurrencyLibItem.h"
#include "content/library/HackDropsLibItem.h"
#include "content/library/InGameEventLibItem.h"
#include "content/library/ModifierLibItem.h"
#include "content/library/ModifierRarityLibItem.h"
#include "content/library/ModifierTierLibItem.h"
#include "content/library/ShopLibItem.h"
#include "content/library/ShopTypeLibItem.h"
#include "content/library/UserLevelLibItem.h"
#include "core/library/BaseLibrariesData.h"
#include "core/library/BundleLibItem.h"
#include "platform/json/FieldSerializer.h"

namespace kestrune::testing {

// A document with the members of the libraries under test, under their document keys.
class ContentTestDocument : public vornhald::library::BaseLibrariesData {
public:
    // The optional keeps a missing list apart from an empty one: "arena":[] gives a vector without
    // elements, while a document without the key leaves the member unset.
    template <class T>
    using List = std::optional<std::vector<T>>;

    List<ArenaLibItem> arena;
    List<BannerLibItem> banner;
    List<BankLibItem> bank;
    List<BankTypeLibItem> bankType;
    List<BetRewardLibItem> betRewards;
    List<vornhald::library::BundleLibItem> bundle;
    // The underscore is needed because char is a C++ keyword; the document key stays "char".
    List<CharacterLibItem> char_;
    List<CardOfferLibItem> cardOffer;
    List<CharTierLibItem> charTier;
    List<CharLevelLibItem> charLevel;
    List<CharRarityLibItem> charRarity;
    // A single record and not a list, unlike the other members.
    std::optional<ControlLibData> control;
    List<CurrencyLibItem> currency;
    List<HackDropsLibItem> hackDrops;
    List<InGameEventLibItem> inGameEvent;
    List<ModifierLibItem> modifier;
    List<ModifierRarityLibItem> modifierRarity;
    List<ModifierTierLibItem> modifierTier;
    List<ShopLibItem> shop;
    List<UserLevelLibItem> userLevel;
    List<ShopTypeLibItem> shopType;

    // Names are matched exactly, case included. The result tells whether the name is known, not
    // whether the document holds data: a known member that was not in the text still gives a
    // LibraryMember, and nullopt is returned for names not listed here. The LibraryMember is made
    // from the field itself, so its type must be the one the library reads.
    std::optional<vornhald::library::LibraryMember> FindLibraryMember(
        std::string_view name) override {
        using vornhald::library::LibraryMember;
        if (name == "arena") return LibraryMember(arena);
        if (name == "banner") return LibraryMember(banner);
        if (name == "bank") return LibraryMember(bank);
        if (name == "bankType") return LibraryMember(bankType);
        if (name == "betRewards") return LibraryMember(betRewards);
        if (name == "bundle") return LibraryMember(bundle);
        if (name == "char") return LibraryMember(char_);
        if (name == "cardOffer") return LibraryMember(cardOffer);
        if (name == "charTier") return LibraryMember(charTier);
        if (name == "charLevel") return LibraryMember(charLevel);
        if (name == "charRarity") return LibraryMember(charRarity);
        if (name == "control") return LibraryMember(control);
        if (name == "currency") return LibraryMember(currency);
        if (name == "hackDrops") return LibraryMember(hackDrops);
        if (name == "inGameEvent") return LibraryMember(inGameEvent);
        if (name == "modifier") return LibraryMember(modifier);
        if (name == "modifierRarity") return LibraryMember(modifierRarity);
        if (name == "modifierTier") return LibraryMember(modifierTier);
        if (name == "shop") return LibraryMember(shop);
        if (name == "userLevel") return LibraryMember(userLevel);
        if (name == "shopType") return LibraryMember(shopType);
        return std::nullopt;
    }
};

// A new member needs its field above, a branch in FindLibraryMember and an entry here. Without the
// entry the member would stay unset after parsing, whatever the text holds.
JSON_FIELDS_DERIVED(ContentTestDocument, vornhald::library::BaseLibrariesData, arena, banner, bank,
                    bankType, betRewards, bundle, JSON_KEY(char_, "char"), cardOffer, charTier,
                    charLevel, charRarity, control, currency, hackDrops, inGameEvent, modifier,
                    modifierRarity, modifierTier, shop, userLevel, shopType)

inline std::shared_ptr<ContentTestDocument> ParseContentDocument(std::string_view text) {
    // Shared ownership lets a test keep the document beside the library that loaded it, for
    // example to compare addresses of records. Whatever FromJson throws on bad text reaches the
    // caller.
    return std::make_shared<ContentTestDocument>(json::FromJson<ContentTestDocument>(text));
}

// A fixture file under tests/data/content/.
inline std::string ReadContentFixture(std::string_view name) {
    // Binary mode keeps the bytes as they are, without newline translation on Windows.
    std::ifstream file(std::string(KESTRUNE_TEST_DATA_DIR) + "/content/" + std::string(name),
                       std::ios::binary);
    std::ostringstream text;
    // A file that could not be opened contributes no characters, so the caller gets an empty
    // string and no error from here.
    text << file.rdbuf();
    return text.str();
}

}  // namespace kestrune::testing
