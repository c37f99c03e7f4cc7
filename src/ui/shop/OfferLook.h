#pragma once

#include "platform/engine/core/Ref.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
struct Color;
}  // namespace engine

namespace kestrune {
class Drops;
}

namespace kestrune::ui {

class UiFactory;
class UiOfferItem;

// What the shop's offers share in their look: the sale badge, the crossed-out old price, the
// record's three background colours and the countdown to the next local midnight.
class OfferLook {
public:
    // Shown when percent is above 0, reading "{0}% OFF".
    static void ShowSale(engine::GameObject& sale, engine::Text& saleCount, int percent);
    // Shown when factor is above 0: factor × number in the general number format, then suffix.
    static void ShowOldPrice(engine::GameObject& content, engine::Text& oldPrice, float factor,
                             float number, const std::string& suffix);
    // The characters of a store's price text that are neither digits nor punctuation, in their
    // order: the currency symbol and any letters or spaces ("$", " €").
    static std::string CurrencyPart(std::string_view priceText);
    // An HTML colour: "#RRGGBB", "#RRGGBBAA" or a colour name; none when it does not parse.
    static std::optional<engine::Color> ParseHtmlColor(std::string_view text);
    // The colour on the image when it parses; the image keeps its colour otherwise.
    static void ApplyColor(const engine::Ref<engine::Image>& image, std::string_view text);
    // An offer's chest: in the panel's middle when nothing stands beside it, else where the
    // template puts it (`templateX`, taken on the first call).
    static void PlaceChest(const engine::Ref<engine::Image>& chest, bool alone,
                           std::optional<float>& templateX);
    // Whole seconds from the cached server time, as local time, to 00:00 of the next local day.
    static int SecondsToLocalMidnight();
    // One content line per drop item of `drops`, made from `lineTemplate`: the first
    // firstLineCount under firstLine, the rest under secondLine; a modifier shows its library
    // title and rarity, a slot `slotTitle`, anything else no title. Each line is loaded when its
    // small preview arrives; every line is activated.
    static std::vector<engine::Ref<UiOfferItem>> CreateLines(
        const kestrune::Drops& drops, const UiOfferItem& lineTemplate, engine::Transform* firstLine,
        engine::Transform* secondLine, std::size_t firstLineCount,
        const std::shared_ptr<UiFactory>& uiFactory, const std::string& slotTitle);
    // prefix, a blank and the hours, minutes and seconds of max(seconds, 0).
    static std::string Countdown(const std::string& prefix, int seconds);
};

}  // namespace kestrune::ui
