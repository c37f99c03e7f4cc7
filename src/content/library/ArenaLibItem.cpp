/*
 * Turns an arena's type text into an EArenaType through a fixed table of names.
 */
#include "content/library/ArenaLibItem.h"

#include <array>

#include "content/library/EnumNameParser.h"

namespace kestrune {

namespace {

// A new EArenaType value needs an entry here before arena records can name it.
constexpr std::array<EnumNameParser::Name, 4> kArenaTypeNames{{
    {"Power", static_cast<std::int32_t>(EArenaType::Power)},
    {"Beauty", static_cast<std::int32_t>(EArenaType::Beauty)},
    {"Laughs", static_cast<std::int32_t>(EArenaType::Laughs)},
    {"Fear", static_cast<std::int32_t>(EArenaType::Fear)},
}};

}  // namespace

EArenaType ArenaLibItem::Type() const {
    return static_cast<EArenaType>(EnumNameParser::Parse(type, kArenaTypeNames));
}

}  // namespace kestrune
