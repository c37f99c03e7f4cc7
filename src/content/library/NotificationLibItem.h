#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// The texts of one local notification ("notificationMobile"), found by `name`.
class NotificationLibItem : public vornhald::library::BaseLibItem {
public:
    // One variant of the notification's text.
    struct NotificationText {
        std::int32_t uniqId = 0;
        std::string title;
        std::string message;
    };

    // The identifier by which the game asks for the record (NotificationLibrary constants).
    std::string name;
    std::vector<NotificationText> text;
    std::int32_t priority = 0;
    bool clearFlag = false;
};

JSON_FIELDS(NotificationLibItem::NotificationText, uniqId, title, message)
JSON_FIELDS_DERIVED(NotificationLibItem, vornhald::library::BaseLibItem, name, text, priority,
                    clearFlag)

}  // namespace kestrune
