/*
 * Describes a rate-us window as data: what it looks like, what it gives, whom it targets, which
 * events trigger it and what follows a good or bad rating. Kinds, triggers and actions are kept as
 * strings, and the Const structs hold the spellings to compare them with. Nothing here judges
 * targeting or reacts to a trigger; the record only carries the settings.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/drops/DropData.h"
#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A rate-us window ("rateWindow"): its kind, reward, audience and the moments it may show.
class RateUsWindowLibItem : public vornhald::library::BaseLibItem {
public:
    // Values of `windowType`.
    struct ConstWindowType {
        // These are compared as text, so letter case counts: "StarsAndDrops" would not equal
        // STARS_AND_DROPS.
        static constexpr std::string_view STARS = "stars";
        static constexpr std::string_view STARS_AND_DROPS = "starsAndDrops";
        static constexpr std::string_view THUMBS_UP = "thumbsUp";
        static constexpr std::string_view STARLESS = "starless";
        static constexpr std::string_view NATIVE = "native";
        static constexpr std::string_view GIFT_BEFORE = "giftBefore";
    };
    // Values of `ShowTriggerData::triggerType`.
    struct ConstShowTriggerType {
        static constexpr std::string_view LEVEL_UP = "levelUp";
        static constexpr std::string_view CARD_MODIFICATION = "cardModification";
        static constexpr std::string_view WIN_BATTLE = "winBattle";
        static constexpr std::string_view GET_LEGENDARY_CARD = "getLegendaryCard";
        static constexpr std::string_view GET_MODIFICATION = "getModification";
    };
    // Values of `goodRatingAction`.
    struct ConstGoodRatingAction {
        // The same text as ConstWindowType::NATIVE, but a value of another field; the separate
        // structs keep the two meanings apart.
        static constexpr std::string_view NATIVE = "native";
        static constexpr std::string_view STORE = "store";
    };
    // Values of `badRatingAction`.
    struct ConstBadRatingAction {
        static constexpr std::string_view SUPPORT_WINDOW = "supportWindow";
        static constexpr std::string_view SUPPORT = "support";
        static constexpr std::string_view STORE = "store";
        static constexpr std::string_view THX = "thx";
        static constexpr std::string_view IN_GAME_REVIEW = "inGameReview";
    };

    // One entry of `showTargeting` with its own criterion list. The optional keeps an absent list
    // distinct from one that was sent empty.
    struct RateUsResponseTargeting {
        std::optional<std::vector<ResponseTargeting>> targeting;
    };
    // `value` is text whatever the trigger type, so a reader that needs a number has to convert
    // it.
    struct ShowTriggerData {
        std::string triggerType;
        std::string value;
    };

    // Holds whatever the document says and is not checked against ConstWindowType here, so a
    // reader must expect other values too.
    std::string windowType;
    std::vector<DropData> drops;
    std::vector<RateUsResponseTargeting> showTargeting;
    std::vector<ShowTriggerData> showTrigger;
    std::string goodRatingAction;
    std::string badRatingAction;
    std::int32_t order = 0;
    std::int32_t goodRatingMinValue = 0;
    std::string positiveLink;
    std::string negativeLink;

    // Returns the member itself, not a copy: changes made through the reference alter this record,
    // and the reference is valid only as long as the record.
    std::vector<DropData>& GetDropsData() { return drops; }
};

JSON_FIELDS(RateUsWindowLibItem::RateUsResponseTargeting, targeting)
JSON_FIELDS(RateUsWindowLibItem::ShowTriggerData, triggerType, value)
JSON_FIELDS_DERIVED(RateUsWindowLibItem, vornhald::library::BaseLibItem, windowType, drops,
                    showTargeting, showTrigger, goodRatingAction, badRatingAction, order,
                    goodRatingMinValue, positiveLink, negativeLink)

}  // namespace kestrune
