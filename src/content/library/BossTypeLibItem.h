#pragma once

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A kind of boss ("bossType"); only its id is carried.
class BossTypeLibItem : public vornhald::library::BaseLibItem {};

JSON_FIELDS_DERIVED(BossTypeLibItem, vornhald::library::BaseLibItem)

}  // namespace kestrune
