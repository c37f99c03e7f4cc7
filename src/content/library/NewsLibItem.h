/*
 * Holds one news entry as plain data: its texts, an image name and the display settings, with no
 * logic of its own.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// A news entry ("news").
class NewsLibItem : public vornhald::library::BaseLibItem {
public:
    std::string text;
    std::string titlePopup;
    std::string newsImage;
    bool popupEnterGame = false;
    std::int32_t cooldown = 0;
    std::int32_t dateActive = 0;
    std::int32_t showLimit = 0;
};

// Fields are listed by name, so a new member needs an entry here as well as its declaration.
JSON_FIELDS_DERIVED(NewsLibItem, vornhald::library::BaseLibItem, text, titlePopup, newsImage,
                    popupEnterGame, cooldown, dateActive, showLimit)

}  // namespace kestrune
