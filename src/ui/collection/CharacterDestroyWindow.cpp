/*
 * Asks the player to confirm destroying a card and previews what it gives in return. Preload
 * stores the card and its collaborators; Load then resolves the card's rarity, from which
 * LoadDrops builds the preview. A click on the destroy button runs the caller's callback, opens
 * the reward window and hides this one. The callback given to the reward window checks the
 * player's record to tell a real deletion from a failed one.
 */
#include "ui/collection/CharacterDestroyWindow.h"

#include "app/analytics/AnalyticsService.h"
#include "app/analytics/CharDeleteEvent.h"
#include "content/drops/BundleCurrencyDropItem.h"
#include "content/drops/BundleDropItem.h"
#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/CharRarityLibrary.h"
#include "content/library/CharacterLibrary.h"
#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "player/GameController.h"
#include "player/PlayerController.h"
#include "player/ServerData.h"
#include "server/game/EDropPlace.h"
#include "ui/buttons/DummyBtn.h"
#include "ui/buttons/TextBtn.h"
#include "ui/cards/CharacterLoader.h"
#include "ui/collection/CardWindowPicture.h"
#include "ui/framework/ScreensManager.h"
#include "ui/framework/WindowsManager.h"
#include "ui/rewards/IRewardGameController.h"
#include "ui/rewards/UiDrop.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kestrune::ui {
namespace {

// The kinds the preview leaves to the merged currency entries: CURRENCY1, CURRENCY2 and
// BUNDLE_CURRENCY.
constexpr std::int32_t kMergedKinds = 0x2006;

// Bit n of the mask stands for drop type n, and the range check keeps the shift valid. Type 13
// gives 0x2006 >> 13 = 1 and is merged; type 3 gives 0x400, whose low bit is 0, so it gets an
// entry of its own.
bool IsMerged(std::int32_t type) { return type >= 0 && type <= 13 && ((kMergedKinds >> type) & 1); }

// Whether the player's record still lists the card (in the collection or among the burning).
bool StillOwned(kestrune::PlayerController& player, const std::string& cardId) {
    const CharactersData& cards = player.ServerData().Characters;
    const auto same = [&cardId](const CharactersData::Character& card) {
        return card.Id == cardId;
    };
    // An id found in either list counts, so the same check serves a card destroyed while burning
    // and one from the collection.
    return std::any_of(cards.Characters.begin(), cards.Characters.end(), same) ||
           std::any_of(cards.BurnCharacters.begin(), cards.BurnCharacters.end(), same);
}

}  // namespace

void CharacterDestroyWindow::RegisterComponent() {
    engine::ComponentRegistry::Register<CharacterDestroyWindow>("CharacterDestroyWindow");
}

void CharacterDestroyWindow::Preload(const CharactersData::Character& character,
                                     std::shared_ptr<IRewardGameController> gameController,
                                     ScreensManager* screensManager,
                                     std::shared_ptr<UiFactory> uiFactory, bool isCharacterBurn,
                                     Action onDestroyClick) {
    _character = character;
    _gameController = std::move(gameController);
    _screensManager = screensManager;
    _uiFactory = std::move(uiFactory);
    _characterBurn = isCharacterBurn;
    _onDestroyClick = std::move(onDestroyClick);
}

void CharacterDestroyWindow::Load() {
    Window::Load();
    const LocaleLibData* locale = CardWindowPicture::Locale();
    if (locale != nullptr) {
        _title->SetText(locale->windows.characterDestroy.title);
        _description->SetText(locale->windows.characterDestroy.description);
        _destroyBtn->SetText(locale->windows.characterDestroy.destroyBtn);
        _cancelBtn->SetText(locale->shared.buttons.cancel);
    }
    CharacterLibrary* characters = CharacterLibrary::Instance();
    // A missing library or an unknown LibId ends in a null _charRarity; the picture and age are
    // still set, and LoadDrops then returns without entries.
    _charLib = characters != nullptr ? characters->GetItem(_character.LibId) : nullptr;
    CharRarityLibrary* rarities = CharRarityLibrary::Instance();
    _charRarity = _charLib != nullptr && rarities != nullptr
                      ? rarities->GetItemByType(_charLib->Rarity())
                      : nullptr;
    CardWindowPicture::Load(
        *_characterLoader, _characterImage,
        _character.CurrentGeneration ? _character.CurrentGeneration->Image : "");
    _age->SetText(CardWindowPicture::AgeText(_character.Age));
    LoadDrops();
}

UiDrop* CharacterDestroyWindow::CreateDropView() {
    UiDrop* view = engine::Instantiate(*_dropTemplate, _dropsLayout.get());
    view->gameObject()->SetActive(true);
    _dropItems.emplace_back(view);
    return view;
}

void CharacterDestroyWindow::LoadDrops() {
    if (_charRarity == nullptr) return;
    Drops drops;
    // The total is the rarity's base drop plus each levelDrop entry added with the card's level as
    // its multiplier, so a level 3 card passes 3 for each of them.
    drops.AddToDrops(_charRarity->baseDrop);
    for (const DropData& entry : _charRarity->levelDrop) {
        drops.AddToDropsWithMultiplier(entry, _character.Level);
    }

    const auto show = [this](const std::shared_ptr<DropItem>& item, const std::string& label) {
        // The view is made before its sprite is requested, so the entries are created in loop
        // order however late a sprite arrives. The callback holds a Ref and tests it, because the
        // view may be gone by then.
        const engine::Ref<UiDrop> view(CreateDropView());
        if (!_uiFactory) return;
        item->GetSmallPreview(*_uiFactory, [view, label](std::shared_ptr<engine::Sprite> sprite) {
            if (UiDrop* live = view.get()) live->Load(std::move(sprite), label);
        });
    };
    for (const std::shared_ptr<DropItem>& item : drops.GetAllDropItems()) {
        // The merged kinds are skipped because the loop below shows them from the currency totals;
        // without this they would appear twice.
        if (item == nullptr || IsMerged(item->type)) continue;
        const bool bundle =
            item->type == static_cast<std::int32_t>(EDropType::BUNDLE_MODIFIER_TIER) ||
            item->type == static_cast<std::int32_t>(EDropType::BUNDLE_CHAR_TIER);
        // The two bundle tiers are labelled with the item's Count and other kinds with their
        // value, so a value of 5 reads "5". A bundle tier item that fails the cast falls back to
        // its value as well.
        const auto* range = bundle ? dynamic_cast<const BundleDropItem*>(item.get()) : nullptr;
        show(item, range != nullptr ? range->Count : std::to_string(item->value));
    }
    for (const std::shared_ptr<BundleCurrencyDropItem>& currency :
         {drops.GetCurrency1(), drops.GetCurrency2()}) {
        if (currency) show(currency, currency->Count);
    }
}

void CharacterDestroyWindow::OnDestroyClick() {
    if (_onDestroyClick) {
        // The callback is moved out and the member cleared before the call, so a click that
        // arrives during it finds nothing to run again. The explicit nullptr is needed because a
        // moved-from std::function is left in an unspecified state.
        Action onDestroyClick = std::move(_onDestroyClick);
        _onDestroyClick = nullptr;
        onDestroyClick();
    }
    GameController::ShowLogCharacterDestroyWriteOff("characterDestroy", _character.Id);
    // The reward window's callback may run after this window has gone, so what it needs is copied
    // into locals and captured by value, without this.
    const CharactersData::Character character = _character;
    const bool burn = _characterBurn;
    const std::shared_ptr<kestrune::AnalyticsService> analytics = AnalyticsService;
    const std::shared_ptr<kestrune::PlayerController> player = PlayerController;
    const std::shared_ptr<kestrune::SettingsController> settings = SettingsController;
    ScreensManager* screensManager = _screensManager;
    const std::shared_ptr<IRewardGameController> gameController = _gameController;
    if (WindowsManager != nullptr) {
        WindowsManager->ShowCharacterDestroyReward(
            character, burn,
            [character, burn, analytics, player, settings, screensManager, gameController] {
                // A destroy that failed left the card in the collection: nothing was deleted and
                // nothing is to fly in.
                const bool deleted = !player || !StillOwned(*player, character.Id);
                // Only a card that was not burning is logged as deleted. Without a player
                // controller the record can't be consulted, and the card counts as deleted.
                if (deleted && !burn && analytics) {
                    analytics->LogEvent(CharDeleteEvent(&character, player.get(), settings.get()));
                }
                // The switch to the cards tab also follows a destroy that failed.
                if (screensManager != nullptr) {
                    screensManager->SwitchToCollections(
                        SlideDirection::None, ICollectionsScreen::ECollectionTab::Characters);
                }
                if (deleted && gameController)
                    gameController->ShowFakeDrop(EDropPlace::EventCardDeleted);
            });
    }
    Hide(nullptr);
}

void CharacterDestroyWindow::Dispose() {
    Window::Dispose();
    if (_characterLoader) _characterLoader->Dispose();
    // Clearing the callback releases whatever it captured when the destroy button was never
    // clicked.
    _onDestroyClick = nullptr;
}

void CharacterDestroyWindow::Bind(engine::Binder& binder) {
    Window::Bind(binder);
    binder.Reference("_title", _title);
    binder.Reference("_description", _description);
    binder.Reference("_closeBtn", _closeBtn);
    binder.Reference("_destroyBtn", _destroyBtn);
    binder.Reference("_cancelBtn", _cancelBtn);
    binder.Reference("_lookBtn", _lookBtn);
    binder.Reference("_characterImage", _characterImage);
    binder.Reference("_characterLoader", _characterLoader);
    binder.Reference("_dropsLayout", _dropsLayout);
    binder.Reference("_dropTemplate", _dropTemplate);
    binder.Reference("_age", _age);
}

void CharacterDestroyWindow::AttachListeners() {
    _closeHandle = _closeBtn->AddListener([this] { Hide(nullptr); });
    _cancelHandle = _cancelBtn->AddListener([this] { Hide(nullptr); });
    _destroyHandle = _destroyBtn->AddListener([this] { OnDestroyClick(); });
    // Unlike close and cancel, the look button does not hide this window, so the player's choice
    // stays open behind the preview.
    _lookHandle = _lookBtn->AddListener([this] {
        if (WindowsManager == nullptr) return;
        WindowsManager->ShowCharacterPreview(
            _character.CurrentGeneration ? _character.CurrentGeneration->Image : "", _character,
            nullptr);
    });
}

void CharacterDestroyWindow::DetachListeners() {
    _closeBtn->RemoveListener(_closeHandle);
    _cancelBtn->RemoveListener(_cancelHandle);
    _destroyBtn->RemoveListener(_destroyHandle);
    _lookBtn->RemoveListener(_lookHandle);
}

}  // namespace kestrune::ui
