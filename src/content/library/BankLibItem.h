/*
 * Holds one store product as read from JSON: its prices, drops, display settings and texts, and
 * the ids that tie it to a bank section and a bundle. The JSON_FIELDS lists at the end name the
 * members that belong to the document, so a new document field has to be declared and also listed
 * there. The bundle is kept as a plain id until Bundle() looks it up. Two static comparisons give
 * callers an order by sequence or by bundle.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "content/drops/Drop.h"
#include "content/drops/DropData.h"
#include "content/library/LibBundleResolver.h"
#include "content/library/ResponseTargeting.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace vornhald::library {
// Just a pointer to this type is used here, so the declaration is enough.
class BundleLibItem;
}

namespace kestrune {

// A store product or offer of the "bank" library.
class BankLibItem : public vornhald::library::BaseLibItem {
public:
    struct LevelShowRange {
        std::int32_t min = 0;
        std::int32_t max = 0;
    };

    std::string title;
    // Absent and empty are distinct states here; BankLibrary's targeting query passes neither.
    std::optional<std::vector<ResponseTargeting>> targeting;
    float price = 0;
    float priceFactor = 0;
    float usdPrice = 0;
    float priceTargeting = 0;
    std::int32_t discount = 0;
    std::vector<DropData> drop;
    // Holds Drop records, unlike `drop` and `dailyDrop`, which hold DropData and can go straight
    // into a Drops aggregate.
    std::vector<Drop> randomDrop;
    std::vector<DropData> dailyDrop;
    std::int32_t countDays = 0;
    std::int32_t slotPosition = 0;
    std::int32_t limitShop = 0;
    std::int32_t limitShow = 0;
    std::int32_t duration = 0;
    std::int32_t cdShop = 0;
    std::int32_t cdTimeout = 0;
    std::vector<std::string> textLocales;
    std::string firstColor;
    std::string secondColor;
    std::string thirdColor;
    std::int32_t minCurrency = 0;
    std::int32_t maxCurrency = 0;
    std::int32_t coef = 0;
    // Sort key of CompareBySequence; records with equal values tie, so their relative order
    // depends on the sort used.
    std::int32_t sequence = 0;
    // A bank type id (BankTypeLibrary constants).
    std::int32_t type = 0;
    // Id of a bundle record.
    std::int32_t bundle = 0;
    // The store product identifier.
    std::string identificator;
    std::vector<LevelShowRange> showRanges;
    std::int32_t linkBattlePass = 0;
    std::int32_t linkBattlePassSecond = 0;
    bool availablePB = false;
    std::int32_t adShowsPrice = 0;
    // A number, unlike the text fields around it.
    std::int32_t artName = 0;
    std::string preview;
    std::string description;
    std::int32_t offer = 0;

    // The bundle record with id `bundle`, or null while the bundle library has none.
    vornhald::library::BundleLibItem* Bundle();
    const std::string& StoreIdentifier() const { return identificator; }

    // Ascending order by sequence, and by bundle id: the sign of the difference.
    static int CompareBySequence(const BankLibItem& a, const BankLibItem& b) {
        // Sequences 3 and 7 give 0 - 1 = -1. Comparing instead of subtracting the values keeps the
        // sign right even where their difference would overflow.
        return (a.sequence > b.sequence) - (a.sequence < b.sequence);
    }
    static int CompareByBundleId(const BankLibItem& a, const BankLibItem& b) {
        return (a.bundle > b.bundle) - (a.bundle < b.bundle);
    }

private:
    // Left out of the field list below, as it is run-time state of Bundle() and not part of the
    // document.
    LibBundleResolver::Cache _bundle;
};

// The nested range has its own list, since `showRanges` in the record's list holds values of this
// type.
JSON_FIELDS(BankLibItem::LevelShowRange, min, max)
JSON_FIELDS_DERIVED(BankLibItem, vornhald::library::BaseLibItem, title, targeting, price,
                    priceFactor, usdPrice, priceTargeting, discount, drop, randomDrop, dailyDrop,
                    countDays, slotPosition, limitShop, limitShow, duration, cdShop, cdTimeout,
                    textLocales, firstColor, secondColor, thirdColor, minCurrency, maxCurrency,
                    coef, sequence, type, bundle, identificator, showRanges, linkBattlePass,
                    linkBattlePassSecond, availablePB, adShowsPrice, artName, preview, description,
                    offer)

}  // namespace kestrune
