#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The conventions of the locale texts. A text comes from a downloaded document, so it is never
// handed to a formatting function: its named tokens are replaced literally and anything else in
// it, braces included, stays as written.
class LocaleText {
public:
    // windows.characterBurnInfo.description: the time left before the card burns.
    static constexpr std::string_view TIME = "{time}";
    // windows.characterLevelUpInfo.description: the card's new level and its name.
    static constexpr std::string_view LEVEL = "{level}";
    static constexpr std::string_view CARD_NAME = "{CardName}";
    // screen.collection.allFightBtn and quest titles: a number.
    static constexpr std::string_view COUNT = "{count}";
    // screen.dailyQuest.day: the day's number.
    static constexpr std::string_view DAY = "{day}";
    // Separates the variants of a share message.
    static constexpr char VARIANT_SEPARATOR = '|';

    // `text` with every occurrence of `token` replaced by `value`, left to right; a `value` that
    // holds the token is not searched again.
    static std::string Replace(std::string_view text, std::string_view token,
                               std::string_view value);

    // The variants of a share message, of which the share picks one at random; a text without
    // a separator is one variant.
    static std::vector<std::string> Variants(std::string_view text);
};

}  // namespace kestrune
