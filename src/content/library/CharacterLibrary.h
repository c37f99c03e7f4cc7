/*
 * Connects the character record type to the item-list base, under the short name "char".
 */
#pragma once

#include "content/library/CharacterLibItem.h"
#include "core/library/BaseItemListLibrary.h"

namespace kestrune {

// The character cards.
class CharacterLibrary
    : public vornhald::library::BaseItemListLibrary<CharacterLibrary, CharacterLibItem> {
public:
    CharacterLibrary() : BaseItemListLibrary("char", false) {}
};

}  // namespace kestrune
