/*
 * Holds the stateless helpers with which an offer view fills its panel: badge, old price, colours,
 * chest position, content lines and countdown. The caller passes in the objects to change and
 * keeps whatever must last between calls, such as the chest's template position. CurrencyPart
 * feeds ShowOldPrice its suffix, and SecondsToLocalMidnight feeds Countdown its seconds. Input
 * that gives nothing to show hides the part or leaves it unchanged.
 */
#include "ui/shop/OfferLook.h"

#include "content/drops/Drops.h"
#include "content/drops/EDropType.h"
#include "content/library/ModifierLibrary.h"
#include "core/utils/DateTime.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/prefabs/Instantiate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "server/game/TimeUtil.h"
#include "ui/rewards/UiOfferItem.h"
#include "ui/shop/OfferTexts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace kestrune::ui {
namespace {

// Value of a hex digit in either case, or -1 for another character. The cast to unsigned char is
// needed because std::tolower is undefined for negative values.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

// Punctuation as Unicode counts it: connectors, dashes, brackets, quotes and other marks; the
// symbols ($ + < = > ^ ` | ~) are not punctuation and stay.
bool IsPunctuation(char c) {
    static constexpr std::string_view kMarks = "!\"#%&'()*,-./:;?@[\\]_{}";
    return kMarks.find(c) != std::string_view::npos;
}

struct NamedColor {
    std::string_view name;
    engine::Color color;
};

}  // namespace

// At 0 or below only the badge is hidden; its label keeps the old text, which is set again before
// it can matter.
void OfferLook::ShowSale(engine::GameObject& sale, engine::Text& saleCount, int percent) {
    sale.SetActive(percent > 0);
    if (percent > 0) saleCount.SetText(OfferTexts::SaleText(percent));
}

// With factor 2, number 4.99 and suffix "$" the label reads "9.98$". The suffix is appended as it
// is, so any blank before the symbol must be part of it.
void OfferLook::ShowOldPrice(engine::GameObject& content, engine::Text& oldPrice, float factor,
                             float number, const std::string& suffix) {
    if (factor <= 0.0f) {
        content.SetActive(false);
        return;
    }
    oldPrice.SetText(OfferTexts::Number(factor * number) + suffix);
    content.SetActive(true);
}

// "$4.99" gives "$", and "4,99 €" gives " €" with its blank, since a space is neither a digit nor
// punctuation.
std::string OfferLook::CurrencyPart(std::string_view priceText) {
    std::string kept;
    for (const char c : priceText) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes of multi-byte characters (the euro sign, say) are kept whole.
        if (byte >= 0x80) {
            kept += c;
            continue;
        }
        if (std::isdigit(byte) != 0 || IsPunctuation(c)) continue;
        kept += c;
    }
    return kept;
}

std::optional<engine::Color> OfferLook::ParseHtmlColor(std::string_view text) {
    if (text.empty()) return std::nullopt;
    if (text.front() == '#') {
        const std::string_view hex = text.substr(1);
        // Only an even number of digits gets past here, which keeps hex[i + 1] in range in the
        // loop below.
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1, so a six-digit colour is opaque: "#FF8000" gives 1, 128 / 255 (about
        // 0.502), 0 and 1.
        std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
        for (std::size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]);
            const int low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0) return std::nullopt;
            channels[i / 2] = static_cast<float>(high * 16 + low) / 255.0f;
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    static const std::array<NamedColor, 8> kNames{{
        {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
        {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
        {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
        {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
        {"yellow", {1.0f, 0.92f, 0.016f, 1.0f}},
        {"cyan", {0.0f, 1.0f, 1.0f, 1.0f}},
        {"magenta", {1.0f, 0.0f, 1.0f, 1.0f}},
    }};
    // Names must match exactly, in lower case, whereas hex digits may be in either case.
    for (const NamedColor& named : kNames) {
        if (named.name == text) return named.color;
    }
    return std::nullopt;
}

void OfferLook::ApplyColor(const engine::Ref<engine::Image>& image, std::string_view text) {
    if (!image) return;
    if (const auto color = ParseHtmlColor(text)) image->SetColor(*color);
}

void OfferLook::PlaceChest(const engine::Ref<engine::Image>& chest, bool alone,
                           std::optional<float>& templateX) {
    auto* rect = chest ? dynamic_cast<engine::RectTransform*>(chest->transform()) : nullptr;
    if (rect == nullptr) return;
    engine::Vector2 place = rect->anchoredPosition();
    // The position is taken before the first move. Read again later, it could be the 0 set for a
    // lone chest: with a template x of -120, a lone chest goes to 0 and the next accompanied one
    // returns to -120.
    if (!templateX) templateX = place.x;
    place.x = alone ? 0.0f : *templateX;
    rect->SetAnchoredPosition(place);
}

// At 10:30:00 local time 37,800 seconds have passed, which leaves 48,600. At exactly midnight the
// result is a full day, not 0.
int OfferLook::SecondsToLocalMidnight() {
    const auto local = TimeUtil::TimestampToDateTime(TimeUtil::GetCachedServerTime());
    const int sinceMidnight = local.Hour() * TimeUtil::SECONDS_PER_HOUR +
                              local.Minute() * TimeUtil::SECONDS_PER_MINUTE + local.Second();
    return TimeUtil::SECONDS_PER_DAY - sinceMidnight;
}

std::vector<engine::Ref<UiOfferItem>> OfferLook::CreateLines(
    const kestrune::Drops& drops, const UiOfferItem& lineTemplate, engine::Transform* firstLine,
    engine::Transform* secondLine, std::size_t firstLineCount,
    const std::shared_ptr<UiFactory>& uiFactory, const std::string& slotTitle) {
    std::vector<engine::Ref<UiOfferItem>> lines;
    ModifierLibrary* modifiers = ModifierLibrary::Instance();
    for (const auto& item : drops.GetAllDropItems()) {
        // lines.size() is still the index of the current item here: with firstLineCount 3, items 0
        // to 2 go under firstLine and item 3 starts the second.
        engine::Transform* parent = lines.size() < firstLineCount ? firstLine : secondLine;
        UiOfferItem* view = engine::Instantiate(lineTemplate, parent);
        lines.emplace_back(view);
        std::string title;
        auto rarity = EModifierRarityType::Common;
        if (item->type == static_cast<int>(EDropType::MODIFIERS)) {
            // A modifier that the library does not know, or a library that is not there, leaves
            // the title empty and the rarity Common.
            if (const ModifierLibItem* modifier =
                    modifiers != nullptr ? modifiers->GetItem(item->id) : nullptr) {
                title = modifier->title;
                rarity = modifier->Rarity();
            }
        } else if (item->type == static_cast<int>(EDropType::SLOT)) {
            title = slotTitle;
        }
        // Without a factory no preview is requested, but the line is already in the result and is
        // still activated below.
        if (!uiFactory) continue;
        // The callback holds its own reference and copies of the texts, not the loop's locals,
        // because the icon may arrive after this call has returned; it tests the reference before
        // loading.
        const engine::Ref<UiOfferItem> target = view;
        const auto type = static_cast<EDropType>(item->type);
        const std::string count = std::to_string(item->value);
        item->GetSmallPreview(*uiFactory, [target, count, type, title,
                                           rarity](std::shared_ptr<engine::Sprite> icon) {
            if (target) target->Load(std::move(icon), count, type, title, rarity);
        });
    }
    for (const auto& line : lines) {
        if (line) line->gameObject()->SetActive(true);
    }
    return lines;
}

// Negative seconds count as 0, so the countdown stops there instead of going below it.
std::string OfferLook::Countdown(const std::string& prefix, int seconds) {
    return prefix + " " + TimeUtil::SecondsToTime(std::max(seconds, 0), false, true, true, true);
}

}  // namespace kestrune::ui
