/*
 * Creates the game's libraries and tests whether a document could be loaded into them. Create
 * registers each library in two places: the returned list owns it, while _loadChecks keeps a plain
 * pointer with the CanLoad instance for its type. IsDataValid walks _loadChecks, so
 * CreateLibraries must have run first; with no checks registered, it returns true.
 */
#include "content/library/LibraryList.h"

#include <fmt/format.h>

#include <exception>
#include <type_traits>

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
#include "content/library/DungeonElementLibrary.h"
#include "content/library/DungeonLibrary.h"
#include "content/library/FixedQuestLibrary.h"
#include "content/library/HackDropsLibrary.h"
#include "content/library/InGameEventLibrary.h"
#include "content/library/LocaleLibrary.h"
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
#include "core/library/BaseLibrariesData.h"
#include "core/library/BundleLibrary.h"
#include "core/logging/Debug.h"

namespace kestrune {

namespace {

using vornhald::library::BaseLibrariesData;
using vornhald::library::BaseLibrary;

// Whether LoadData can take the library's member: it is there, of the library's own member
// type and not absent; the bundle records also take their load step, which reads each
// bundle's CRC text and fails on one that is not a number (tried on copies, so that the
// document stays as it was). A failure is logged.
template <class TLibrary>
bool CanLoad(const BaseLibrary& library, BaseLibrariesData& data) {
    const auto member = data.FindLibraryMember(library.Name());
    const auto held = member ? member->Get<typename TLibrary::Member>() : nullptr;
    // Covers three cases: no member under this name, a member of another type, and one that the
    // document omits. A list that is present but has no records passes.
    if (!held || !held->has_value()) {
        vornhald::debugging::Debug::LogError(
            fmt::format("library '{}' has no data in the document", library.Name()));
        return false;
    }
    // Decided at compile time, because the loop and PostLoad do not fit every member type: the
    // control member, for instance, is a single record and not a list.
    if constexpr (std::is_same_v<TLibrary, vornhald::library::BundleLibrary>) {
        // The first star follows the pointer and the second opens the optional; the check above
        // ensures that both hold something.
        for (auto bundle : **held) {
            try {
                bundle.PostLoad();
            } catch (const std::exception& error) {
                vornhald::debugging::Debug::LogError(
                    fmt::format("library 'bundle' cannot load: {}", error.what()));
                // One bad bundle rejects the whole document, and the log tells only of the first
                // one found.
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool LibraryList::IsDataValid(BaseLibrariesData& data, bool allowInvalidLibraries) {
    static_cast<void>(allowInvalidLibraries);
    for (const auto& check : _loadChecks) {
        // The library's own test comes first, so its structural error is raised before CanLoad
        // could log the absence and return false. That exception passes through to the caller,
        // whereas CanLoad turns a std::exception from PostLoad into false.
        if (!check.library->TestDataValidity(data)) return false;
        if (!check.canLoad(*check.library, data)) return false;
    }
    return true;
}

template <class TLibrary>
void LibraryList::Create(std::vector<std::unique_ptr<BaseLibrary>>& libraries) {
    auto library = std::make_unique<TLibrary>();
    // The plain pointer has to be taken before the move below, which leaves `library` null. The
    // library itself stays at its address when its owner moves or the vector grows, so the pointer
    // holds for as long as the list keeps the library. CanLoad is instantiated here because the
    // concrete type is lost once only a BaseLibrary pointer remains.
    _loadChecks.push_back({library.get(), &CanLoad<TLibrary>});
    libraries.push_back(std::move(library));
}

// Expects to run once per object, since Create appends to _loadChecks and nothing here empties it.
std::vector<std::unique_ptr<BaseLibrary>> LibraryList::CreateLibraries() {
    std::vector<std::unique_ptr<BaseLibrary>> libraries;
    Create<ArenaLibrary>(libraries);
    Create<BannerLibrary>(libraries);
    Create<BankLibrary>(libraries);
    Create<BankTypeLibrary>(libraries);
    Create<BetRewardLibrary>(libraries);
    Create<BossLibrary>(libraries);
    Create<BossTypeLibrary>(libraries);
    Create<vornhald::library::BundleLibrary>(libraries);
    // The order need not match the member table in LibrariesData, which has "char" before
    // "cardOffer", because members are found by name.
    Create<CardOfferLibrary>(libraries);
    Create<CharacterLibrary>(libraries);
    Create<CharTierLibrary>(libraries);
    Create<CharLevelLibrary>(libraries);
    Create<CharRarityLibrary>(libraries);
    Create<ControlLibrary>(libraries);
    Create<CurrencyLibrary>(libraries);
    Create<DungeonLibrary>(libraries);
    Create<DungeonElementLibrary>(libraries);
    Create<FixedQuestLibrary>(libraries);
    Create<HackDropsLibrary>(libraries);
    Create<InGameEventLibrary>(libraries);
    Create<LocaleLibrary>(libraries);
    Create<ModifierLibrary>(libraries);
    Create<ModifierRarityLibrary>(libraries);
    Create<ModifierTierLibrary>(libraries);
    Create<NewsLibrary>(libraries);
    Create<NotificationLibrary>(libraries);
    Create<QuestLibrary>(libraries);
    Create<QuestWeekLibrary>(libraries);
    Create<RateUsWindowLibrary>(libraries);
    Create<ShopLibrary>(libraries);
    Create<ShopTypeLibrary>(libraries);
    Create<TutorialStepLibrary>(libraries);
    Create<UserLevelLibrary>(libraries);
    return libraries;
}

}  // namespace kestrune
