#pragma once

#include "content/drops/EDropType.h"
#include "platform/engine/core/Ref.h"

#include <initializer_list>
#include <memory>
#include <string_view>

namespace engine {
class Binder;
class LayoutGroup;
class Prefab;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class RewardSummary;
class UiFactory;

// The rows of a reward window's closing summary and the small item templates that fill them,
// with the one table of which kind of drop goes where: the currencies, energy and user
// experience in the currency row, cards in the card row, modifiers and their parts in the
// modifier row. A window without a template or a row of some kind shows none of that kind.
//
// Template fields (of the window that holds them): the references "_cardsLayoutGroup",
// "_currencyLayoutGroup" and the modifier row (its name is the window's); the small item
// templates "_dropSmallCurrency1", "_dropSmallCurrency2", "_dropSmallEnergy", "_dropSmallUserXP",
// "_dropSmallCard", "_dropSmallModifier".
struct SmallRewardRows {
    // Binds every field above.
    void Bind(engine::Binder& binder,
              std::string_view modifiersLayoutGroup = "_modifiersLayoutGroup");
    // Each reward of `drops`, in order, becomes a small item of its row, its show started; other
    // kinds, and those not in `only` when it is given, are skipped. The summary forgets its
    // previous items first.
    void Load(const Drops& drops, RewardSummary& summary, UiFactory* uiFactory,
              std::initializer_list<EDropType> only = {}) const;

    engine::Ref<engine::LayoutGroup> cardsLayoutGroup;
    engine::Ref<engine::LayoutGroup> currencyLayoutGroup;
    engine::Ref<engine::LayoutGroup> modifiersLayoutGroup;
    std::shared_ptr<engine::Prefab> dropSmallCurrency1;
    std::shared_ptr<engine::Prefab> dropSmallCurrency2;
    std::shared_ptr<engine::Prefab> dropSmallEnergy;
    std::shared_ptr<engine::Prefab> dropSmallUserXP;
    std::shared_ptr<engine::Prefab> dropSmallCard;
    std::shared_ptr<engine::Prefab> dropSmallModifier;
};

}  // namespace kestrune::ui
