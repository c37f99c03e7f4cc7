/*
 * Ties the ModifierLibItem record type to the name "modifier"; record access such as GetItem comes
 * from BaseItemListLibrary.
 */
#pragma once

#include "content/library/ModifierLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The modifiers.
class ModifierLibrary
    : public vornhald::library::BaseItemListLibrary<ModifierLibrary, ModifierLibItem> {
public:
    ModifierLibrary() : BaseItemListLibrary("modifier", false) {}
};

}  // namespace kestrune
