#pragma once

#include <cstdint>
#include <string>

#include "content/library/ECharType.h"
#include "content/library/ECharacterRarityType.h"
#include "content/library/LibBundleResolver.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// One character card of the "char" library.
class CharacterLibItem : public vornhald::library::BaseLibItem {
public:
    std::int32_t startSlots = 0;
    // The name of an ECharType value.
    std::string type;
    // An ECharacterRarityType value.
    std::int32_t rarity = 0;
    // Id of a bundle record.
    std::int32_t bundle = 0;
    std::string prompt;

    // `type` read as an ECharType name ignoring case, on every access; raises
    // std::invalid_argument for a text that names no value.
    ECharType Type() const;
    ECharacterRarityType Rarity() const { return static_cast<ECharacterRarityType>(rarity); }
    const std::string& Prompt() const { return prompt; }
    // The bundle record with id `bundle`, or null while the bundle library has none.
    vornhald::library::BundleLibItem* Bundle();

private:
    LibBundleResolver::Cache _bundle;
};

JSON_FIELDS_DERIVED(CharacterLibItem, vornhald::library::BaseLibItem, startSlots, type, rarity,
                    bundle, prompt)

}  // namespace kestrune
