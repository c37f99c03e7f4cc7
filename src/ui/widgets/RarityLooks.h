#pragma once

#include "content/library/ECharacterRarityType.h"
#include "content/library/EModifierRarityType.h"
#include "ui/widgets/FlatRecord.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {
class Binder;
}

namespace kestrune::ui {

// The template key of one rarity's look.
template <class Rarity>
struct RarityKey {
    Rarity rarity;
    std::string_view key;
};

// Where a view's template keeps the look of each rarity, in the order the looks are bound, and
// which look a rarity shows.
template <class Rarity>
struct RarityKeys;

template <>
struct RarityKeys<EModifierRarityType> {
    static constexpr std::array<RarityKey<EModifierRarityType>, 5> Keys{{
        {EModifierRarityType::Common, "_commonRarity"},
        {EModifierRarityType::Rare, "_rareRarity"},
        {EModifierRarityType::Legendary, "_legendaryRarity"},
        {EModifierRarityType::Epic, "_epicRarity"},
        {EModifierRarityType::Season, "_seasonRarity"},
    }};
    static constexpr EModifierRarityType LookOf(EModifierRarityType rarity) { return rarity; }
};

template <>
struct RarityKeys<ECharacterRarityType> {
    static constexpr std::array<RarityKey<ECharacterRarityType>, 4> Keys{{
        {ECharacterRarityType::Common, "_dataCommon"},
        {ECharacterRarityType::Rare, "_dataRare"},
        {ECharacterRarityType::Epic, "_dataEpic"},
        {ECharacterRarityType::Legendary, "_dataLegendary"},
    }};
    // The onboarding's common cards look like any common card.
    static constexpr ECharacterRarityType LookOf(ECharacterRarityType rarity) {
        return rarity == ECharacterRarityType::CommonOnboarding ? ECharacterRarityType::Common
                                                                : rarity;
    }
};

// A view's look for each rarity of its kind (modifiers or cards): one record a rarity, each a
// flat record of the template under the rarity's key, bound by the record type's
// `Bind(FlatRecord&)`, and picked by the rarity shown.
template <class Rarity, class Look>
class RarityLooks {
public:
    using Keys = RarityKeys<Rarity>;
    using Records = std::array<Look, Keys::Keys.size()>;

    void Bind(engine::Binder& binder) {
        for (std::size_t i = 0; i < _looks.size(); ++i) {
            FlatRecord::Bind(binder, Keys::Keys[i].key, _looks[i]);
        }
    }

    // The rarity whose look `rarity` shows.
    static constexpr Rarity LookOf(Rarity rarity) { return Keys::LookOf(rarity); }

    // The look of `rarity`, or null for a value outside the kind's rarities.
    const Look* Pick(Rarity rarity) const {
        const Rarity shown = LookOf(rarity);
        for (std::size_t i = 0; i < _looks.size(); ++i) {
            if (Keys::Keys[i].rarity == shown) return &_looks[i];
        }
        return nullptr;
    }

    Records& All() { return _looks; }
    const Records& All() const { return _looks; }

private:
    Records _looks;
};

template <class Look>
using ModifierRarityLooks = RarityLooks<EModifierRarityType, Look>;
template <class Look>
using CardRarityLooks = RarityLooks<ECharacterRarityType, Look>;

}  // namespace kestrune::ui
