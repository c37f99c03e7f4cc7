#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Script.h"
#include "ui/buttons/BaseBtn.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class Binder;
}

namespace kestrune {
class PlayerController;
}

namespace kestrune::ui {

class CharactersContent;
class StateBtn;
class SwitchBtn;

// The sorting panel of the collections page: orders the grid's card cells by date received,
// level or rarity, ascending or descending, and keeps the choice in the player's local record.
// Each of the three key buttons carries its sorting kind in its template.
class SortingSettings : public engine::Script {
public:
    enum class SortingType : std::int32_t { None = 0, Date = 1, Level = 2, Rarity = 3 };

    static void RegisterComponent();

    // The choice from the player's record; nothing counts as applied yet.
    void Init(std::shared_ptr<PlayerController> playerController);
    // Date, ascending.
    bool CheckIsDefaultSorting() const;
    // Sets the texts and looks and orders the grid unless its key was applied last.
    void Load(CharactersContent* charactersContent);
    void Clear();
    void AttachListeners();
    void DetachListeners();

    SortingType CurrentSorting() const { return _currentSorting; }
    bool IsDescSorting() const { return _isDescSorting; }

    void Bind(engine::Binder& binder);

protected:
    void OnEnable() override { AttachListeners(); }
    void OnDisable() override { DetachListeners(); }

private:
    void OnSortingTypeClick(SortingType type);
    void OnAscOrDescClick();
    void UpdateButtons();
    void UpdateDirectionButton();
    void UseSorting(bool force);
    void Store();

    engine::Ref<StateBtn> _sortingByAscOrDescButton;
    engine::Ref<SwitchBtn> _sortingByDateButton;
    engine::Ref<SwitchBtn> _sortingByLevelButton;
    engine::Ref<SwitchBtn> _sortingByRarityButton;

    CharactersContent* _charactersContent = nullptr;
    SortingType _currentSorting = SortingType::Date;
    SortingType _lastSorting = SortingType::None;
    bool _isDescSorting = false;
    std::shared_ptr<PlayerController> _playerController;
    bool _listening = false;
    BaseBtn::ListenerHandle _directionHandle{};
    std::vector<BaseBtn::ListenerHandle> _typeHandles;
};

}  // namespace kestrune::ui
