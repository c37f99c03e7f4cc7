#pragma once

#include <cstdint>
#include <string>

#include "content/library/EModifierRarityType.h"
#include "content/library/LibBundleResolver.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace vornhald::library {
class BundleLibItem;
}

namespace kestrune {

// A modifier ("modifier").
class ModifierLibItem : public vornhald::library::BaseLibItem {
public:
    std::string title;
    std::string description;
    std::int32_t parts = 0;
    // An EModifierRarityType value.
    std::int32_t rarity = 0;
    // Id of a bundle record.
    std::int32_t bundle = 0;

    EModifierRarityType Rarity() const { return static_cast<EModifierRarityType>(rarity); }
    // The bundle record with id `bundle`, or null while the bundle library has none.
    vornhald::library::BundleLibItem* Bundle();

private:
    LibBundleResolver::Cache _bundle;
};

JSON_FIELDS_DERIVED(ModifierLibItem, vornhald::library::BaseLibItem, title, description, parts,
                    rarity, bundle)

}  // namespace kestrune
