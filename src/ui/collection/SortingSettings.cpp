/*
 * Reorders the collection's character cells by date, level or rarity and hands the chosen order to
 * the player controller to keep. Init restores the stored choice, Load labels the buttons and
 * applies it, and clicks then change type or direction, sort again and store. Sorting moves the
 * cells among their siblings and leaves the content's own item list as it is. Bind and Init must
 * come before Load.
 */
#include "ui/collection/SortingSettings.h"

#include "content/library/LocaleLibrary.h"
#include "platform/engine/core/Binder.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Transform.h"
#include "player/PlayerController.h"
#include "ui/buttons/StateBtn.h"
#include "ui/buttons/SwitchBtn.h"
#include "ui/collection/CharacterItem.h"
#include "ui/collection/CharactersContent.h"

#include <algorithm>
#include <utility>

namespace kestrune::ui {

void SortingSettings::RegisterComponent() {
    engine::ComponentRegistry::Register<SortingSettings>("SortingSettings");
}

void SortingSettings::Init(std::shared_ptr<PlayerController> playerController) {
    _playerController = std::move(playerController);
    if (_playerController) {
        const SortingData& data = _playerController->LocalData().Sorting;
        _currentSorting = static_cast<SortingType>(data.SortingType);
        _isDescSorting = data.SortingDesc;
    }
    // None marks that nothing has been sorted yet, so the first UseSorting(false) after Init is
    // not skipped as unchanged when a type is chosen.
    _lastSorting = SortingType::None;
}

bool SortingSettings::CheckIsDefaultSorting() const {
    return _currentSorting == SortingType::Date && !_isDescSorting;
}

void SortingSettings::Load(CharactersContent* charactersContent) {
    _charactersContent = charactersContent;
    if (const LocaleLibrary* library = LocaleLibrary::Instance()) {
        if (const LocaleLibData* locale = library->Locale()) {
            const auto& panel = locale->screen.collection.sortingPanel;
            _sortingByDateButton->SetText(panel.dateBtn);
            _sortingByLevelButton->SetText(panel.levelBtn);
            _sortingByRarityButton->SetText(panel.rarityBtn);
        }
    }
    UpdateDirectionButton();
    UpdateButtons();
    UseSorting(false);
}

void SortingSettings::Clear() { DetachListeners(); }

void SortingSettings::AttachListeners() {
    // The flag makes repeated calls do nothing: a second direction listener would flip the order
    // twice per click and so leave it unchanged.
    if (_listening) return;
    _listening = true;
    const engine::Ref<SortingSettings> self(this);
    _directionHandle = _sortingByAscOrDescButton->AddListener([self] {
        // The lambdas hold a reference instead of a bare this and resolve it on each click, so a
        // click does nothing once the panel no longer resolves.
        if (SortingSettings* panel = self.get()) panel->OnAscOrDescClick();
    });
    _typeHandles.clear();
    for (const auto& button :
         {_sortingByDateButton, _sortingByLevelButton, _sortingByRarityButton}) {
        const SortingType type = button->SortingType();
        _typeHandles.push_back(button->AddListener([self, type] {
            if (SortingSettings* panel = self.get()) panel->OnSortingTypeClick(type);
        }));
    }
}

void SortingSettings::DetachListeners() {
    if (!_listening) return;
    _listening = false;
    if (_sortingByAscOrDescButton) _sortingByAscOrDescButton->RemoveListener(_directionHandle);
    for (const auto& button : {_sortingByDateButton, _sortingByLevelButton, _sortingByRarityButton})
        if (button) button->RemoveAllListeners();
    _typeHandles.clear();
}

// A click on the active type flips the direction; another type keeps it. From Level descending,
// Level gives Level ascending, while Rarity gives Rarity descending.
void SortingSettings::OnSortingTypeClick(SortingType type) {
    if (type == _currentSorting) {
        OnAscOrDescClick();
        return;
    }
    _currentSorting = type;
    UpdateButtons();
    UseSorting(false);
    Store();
}

void SortingSettings::OnAscOrDescClick() {
    _isDescSorting = !_isDescSorting;
    UpdateDirectionButton();
    // Forced because the type has not changed, and UseSorting would otherwise take the order as
    // current.
    UseSorting(true);
    Store();
}

void SortingSettings::Store() {
    if (_playerController)
        _playerController->SetSorting(static_cast<std::int32_t>(_currentSorting), _isDescSorting);
}

void SortingSettings::UpdateButtons() {
    for (const auto& button :
         {_sortingByDateButton, _sortingByLevelButton, _sortingByRarityButton}) {
        if (button->SortingType() == _currentSorting) {
            button->Activate();
        } else {
            button->Deactivate();
        }
    }
}

// The button's two states encode the direction: the disable state for descending, the normal state
// for ascending.
void SortingSettings::UpdateDirectionButton() {
    if (_isDescSorting) {
        _sortingByAscOrDescButton->SetDisableState(false);
    } else {
        _sortingByAscOrDescButton->SetNormalState();
    }
}

void SortingSettings::UseSorting(bool force) {
    if (!force && _currentSorting == _lastSorting) return;
    // Returns without touching _lastSorting, so the sort is still due once content is there.
    if (_currentSorting == SortingType::None || _charactersContent == nullptr) return;

    struct Entry {
        CharacterItem* cell;
        std::int32_t key;
    };
    std::vector<Entry> cells;
    for (CollectionItem* item : _charactersContent->Items()) {
        auto* cell = dynamic_cast<CharacterItem*>(item);
        if (cell == nullptr) continue;
        const CharacterItem::Card* card = cell->Character();
        // A cell without a card keeps key 0, so it sorts among the others as if its value were 0.
        std::int32_t key = 0;
        if (card != nullptr) {
            switch (_currentSorting) {
                case SortingType::Date: key = card->DropStamp; break;
                case SortingType::Level: key = card->Level; break;
                case SortingType::Rarity: key = static_cast<std::int32_t>(card->GetRarity()); break;
                case SortingType::None: break;
            }
        }
        cells.push_back({cell, key});
    }
    const bool desc = _isDescSorting;
    // The sort is stable and compares strictly both ways, so equal keys keep the content's order
    // in either direction. Keys 30, 10, 30 give 10, 30, 30 ascending, with the first 30 still
    // ahead of the second.
    std::stable_sort(cells.begin(), cells.end(), [desc](const Entry& a, const Entry& b) {
        return desc ? a.key > b.key : a.key < b.key;
    });
    // The position in the sorted list becomes the sibling index, counted from 0 over character
    // cells only.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i].cell->transform()->SetSiblingIndex(static_cast<int>(i));
    _lastSorting = _currentSorting;
}

void SortingSettings::Bind(engine::Binder& binder) {
    binder.Reference("_sortingByAscOrDescButton", _sortingByAscOrDescButton);
    binder.Reference("_sortingByDateButton", _sortingByDateButton);
    binder.Reference("_sortingByLevelButton", _sortingByLevelButton);
    binder.Reference("_sortingByRarityButton", _sortingByRarityButton);
}

}  // namespace kestrune::ui
