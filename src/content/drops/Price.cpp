/*
 * Sums price entries into one amount per kind and lets callers change those amounts afterwards.
 * The list constructor routes each entry by its Id() to an Add method, which reads just the field
 * of that kind. Later changes run through Change, which stores the new amount and then reports a
 * negative one. Sums wrap at 32 bits in both paths.
 */
#include "content/drops/Price.h"

#include <string>

#include "core/logging/Debug.h"

namespace kestrune {

namespace {

// Adds in 32 bits, wrapping like the game's integers rather than overflowing.
std::int32_t Add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Subtracting from unsigned 0 keeps the lowest 32-bit value defined: it comes back unchanged,
// where a signed minus would overflow.
std::int32_t Negate(std::int32_t value) {
    return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(value));
}

// The sum is stored before the test: a part of 5 changed by -8 holds -3, and -3 is what the log
// shows.
void Change(PriceItem& item, std::int32_t delta, const char* operation) {
    item.value = Add(item.value, delta);
    if (item.value < 0) {
        vornhald::debugging::Debug::LogError(std::string("Price : ") + operation + " -> " +
                                             std::to_string(item.value));
    }
}

}  // namespace

Price::Price(const std::optional<std::vector<PriceData>>& data) {
    if (data) *this = Price(*data);
}

Price::Price(const std::vector<PriceData>& data) {
    for (const auto& entry : data) {
        // An entry with _id 0 and id 2 counts as CURRENCY2, because Id() falls back to `id`.
        switch (entry.Id()) {
            case PriceItem::CURRENCY1: AddCurrency1Price(entry); break;
            case PriceItem::CURRENCY2: AddCurrency2Price(entry); break;
            case PriceItem::ENERGY: AddEnergyPrice(entry); break;
            case PriceItem::ADV: AddAdvPrice(entry); break;
            default: break;
        }
    }
}

void Price::AddCurrency1Price(const PriceData& price) {
    Currency1.value = Add(Currency1.value, price.data.currency1);
}

void Price::AddCurrency2Price(const PriceData& price) {
    Currency2.value = Add(Currency2.value, price.data.currency2);
}

void Price::AddEnergyPrice(const PriceData& price) {
    Energy.value = Add(Energy.value, price.data.energy);
}

// Adverts have no field of their own name in the entry; their amount is `count`.
void Price::AddAdvPrice(const PriceData& price) { Adv.value = Add(Adv.value, price.data.count); }

Price Price::Clone() const { return *this; }

bool Price::IsEmpty() const {
    return Currency1.value == 0 && Currency2.value == 0 && Energy.value == 0;
}

// A part of 30 becomes a change of -30, so subtracting a negative part raises the amount.
void Price::SubtractPricePart(const PriceItem& item) {
    switch (item.type) {
        case PriceItem::CURRENCY1: ChangeCurrency1Item(Negate(item.value)); break;
        case PriceItem::CURRENCY2: ChangeCurrency2Item(Negate(item.value)); break;
        case PriceItem::ENERGY: ChangeEnergyItem(Negate(item.value)); break;
        default: break;
    }
}

void Price::ChangeCurrency1Item(std::int32_t delta) {
    Change(Currency1, delta, "ChangeCurrency1Item");
}

void Price::ChangeCurrency2Item(std::int32_t delta) {
    Change(Currency2, delta, "ChangeCurrency2Item");
}

void Price::ChangeEnergyItem(std::int32_t delta) { Change(Energy, delta, "ChangeEnergyItem"); }

}  // namespace kestrune
