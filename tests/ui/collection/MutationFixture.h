#pragma once

#include "ui/ShippedUi.h"

#include "content/drops/Price.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/ControlLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "content/library/ModifierLibrary.h"
#include "player/CharactersController.h"
#include "player/CharactersData.h"
#include "player/PlayerController.h"
#include "server/game/SyncController.h"
#include "server/responses/CharSwitchModResponse.h"
#include "ui/collection/IMutationGameController.h"
#include "ui/collection/IMutationWindows.h"
#include "ui/framework/Window.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace uitest {

// What the mutation windows asked of the game controller; the answers wait until a test gives
// them.
class FakeMutationGame final : public kestrune::ui::IMutationGameController {
public:
    vornhald::Event<const kestrune::ResponseEvent&>& OnEventGet() override { return events; }
    bool CheckPrice(const kestrune::Price& price, std::string& currencyId) const override;
    void PayPrice(const kestrune::Price& price) override;
    void RefundPrice(const kestrune::Price& price) override;
    void StartCharacterModifySpeedUp(const std::string& characterId, std::int32_t speedupType,
                                     std::function<void()> onDone,
                                     std::function<void()> onFailed) override;
    void StartCharacterRegenerate(const std::string& characterId,
                                  const std::vector<std::int32_t>& mods,
                                  std::function<void()> onDone) override;
    void ApplyCharacterModification(const std::string& characterId) override;
    void SwitchGeneration(
        const std::string& characterId, const std::string& generationId,
        std::function<void(const kestrune::CharSwitchModResponse&)> onDone) override;
    void TryShowRateUsWindow(std::int32_t screenType, std::function<void()> onDone) override;

    vornhald::Event<const kestrune::ResponseEvent&> events;
    // What CheckPrice answers: accepted with currencyId, or refused with it.
    bool enough = true;
    std::string currencyId;
    std::vector<std::string> calls;
    std::vector<kestrune::Price> paid;
    std::vector<kestrune::Price> refunded;
    std::function<void()> pendingFailed;
    std::vector<std::int32_t> regenerateMods;
    std::function<void()> pendingDone;
    std::function<void(const kestrune::CharSwitchModResponse&)> pendingSwitch;
};

// The windows the mutation windows opened, with the callbacks they handed over.
class FakeMutationWindows final : public kestrune::ui::IMutationWindows {
public:
    void ShowCharacterPreview(const std::string& imageUrl,
                              const kestrune::CharactersData::Character& character,
                              kestrune::ui::Window::Action onClose) override;
    void ShowCharacterRollbackConfirm(kestrune::CharactersController* charactersController,
                                      const kestrune::CharactersData::Character& character,
                                      kestrune::ui::ScreensManager* screensManager,
                                      kestrune::ui::Window::Action onApply,
                                      kestrune::ui::Window::Action onClose) override;
    void ShowCharacterMutationCancel(kestrune::CharactersController* charactersController,
                                     const kestrune::CharactersData::Character& character,
                                     kestrune::ui::Window::Action onApply) override;
    void ShowNotEnoughDiamonds(kestrune::ui::ScreensManager* screensManager,
                               kestrune::ui::Window::Action onShopClick) override;
    void ShowNotEnoughCoins(kestrune::ui::ScreensManager* screensManager,
                            kestrune::ui::Window::Action onShopClick) override;

    std::vector<std::string> opened;
    kestrune::ui::Window::Action onApply;
    kestrune::ui::Window::Action onClose;
};

// The shipped UI with a game library of two modifiers, a card record and the mutation
// settings; the player's collection holds the card "c-1" (library card 10, rarity Rare) whose
// current picture is kNewPicture and whose generation before was kOldPicture. The wall clock is
// fixed at kNow. Both pictures are in the player's cache.
class MutationTest : public ShippedUiTest {
protected:
    static constexpr std::int32_t kNow = 1'800'000'000;
    static constexpr std::int32_t kDuration = 7200;
    static constexpr const char* kOldPicture = "cards/old.ktx2";
    static constexpr const char* kNewPicture = "cards/new.ktx2";

    void SetUp() override;
    void TearDown() override;

    // The card of the collection as it stands now (the window reads this record).
    kestrune::CharactersData::Character& Card();
    kestrune::CharactersLocalData::Character& Local();
    // The card in modification with `remaining` seconds left.
    void StartModification(std::int32_t remaining);
    // The result has arrived: the old generation stored, the new one current.
    void FinishModification();

    engine::GameObject* At(engine::Component* root, const std::string& path) const;
    bool ActiveAt(engine::Component* root, const std::string& path) const;
    std::string TextAt(engine::Component* root, const std::string& path) const;
    void Tap(engine::Component* root, const std::string& path) const;

    std::shared_ptr<kestrune::SyncController> sync;
    std::shared_ptr<kestrune::PlayerController> player;
    std::shared_ptr<kestrune::CharactersController> characters;
    std::shared_ptr<FakeMutationGame> game = std::make_shared<FakeMutationGame>();
    std::shared_ptr<FakeMutationWindows> windows = std::make_shared<FakeMutationWindows>();
    kestrune::LocaleLibrary locale;
    kestrune::ModifierLibrary modifiers;
    kestrune::CharacterLibrary characterLibrary;
    kestrune::CharRarityLibrary rarities;
    kestrune::ControlLibrary control;
};

}  // namespace uitest
