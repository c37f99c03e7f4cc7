/*
 * Converts the card's stored type text and bundle id into an enum value and a bundle record on
 * request.
 */
#include "content/library/CharacterLibItem.h"

#include <array>

#include "content/library/EnumNameParser.h"
#include "content/library/LibBundleResolver.h"

namespace kestrune {

namespace {

// A further ECharType value needs its own entry here before its name can be parsed.
constexpr std::array<EnumNameParser::Name, 2> kCharTypeNames{{
    {"Basic", static_cast<std::int32_t>(ECharType::Basic)},
    {"Tutorial", static_cast<std::int32_t>(ECharType::Tutorial)},
}};

}  // namespace

ECharType CharacterLibItem::Type() const {
    return static_cast<ECharType>(EnumNameParser::Parse(type, kCharTypeNames));
}

vornhald::library::BundleLibItem* CharacterLibItem::Bundle() {
    return LibBundleResolver::Resolve(bundle, _bundle);
}

}  // namespace kestrune
