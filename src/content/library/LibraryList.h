#pragma once

#include <memory>
#include <vector>

#include "core/library/BaseLibraryList.h"

namespace vornhald::library {
class BaseLibrariesData;
class BaseLibrary;
}  // namespace vornhald::library

namespace kestrune {

// The game's 33 libraries, created once in their fixed order (arena, banner, bank, bankType,
// betRewards, boss, bossType, bundle, cardOffer, char, charTier, charLevel, charRarity,
// control, currency, dungeon, dungeonElement, fixedQuest, hackDrops, inGameEvent, locale,
// modifier, modifierRarity, modifierTier, news, notificationMobile, quest, questWeek,
// rateWindow, shop, shopType, tutorialStep, userLevel), which is also the order in which they
// are loaded, cleared and tested.
class LibraryList : public vornhald::library::BaseLibraryList<LibraryList> {
public:
    LibraryList() = default;

    // Tests `data` without touching the loaded libraries, library by library in creation
    // order, and stops at the first that fails: first the library's own test (which raises the
    // structural error of a validating library whose member is absent), then whether LoadData
    // could take the member: it is there, and every bundle's CRC text reads. The second test
    // keeps a document from passing here and then failing half-way through LoadData, which
    // would leave the libraries partly loaded; its failures are logged as errors.
    // `allowInvalidLibraries` relaxes nothing.
    bool IsDataValid(vornhald::library::BaseLibrariesData& data, bool allowInvalidLibraries);

protected:
    std::vector<std::unique_ptr<vornhald::library::BaseLibrary>> CreateLibraries() override;

private:
    // Whether LoadData could take one library's member of a document.
    struct LoadCheck {
        vornhald::library::BaseLibrary* library;
        bool (*canLoad)(const vornhald::library::BaseLibrary& library,
                        vornhald::library::BaseLibrariesData& data);
    };

    template <class TLibrary>
    void Create(std::vector<std::unique_ptr<vornhald::library::BaseLibrary>>& libraries);

    std::vector<LoadCheck> _loadChecks;
};

}  // namespace kestrune
