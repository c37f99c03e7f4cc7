#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "content/library/EArenaType.h"
#include "core/library/BaseLibItem.h"
#include "platform/json/Fields.h"

namespace kestrune {

// An arena of the "arena" library.
class ArenaLibItem : public vornhald::library::BaseLibItem {
public:
    struct Question {
        std::string question;
    };

    std::string title;
    // The name of an EArenaType value.
    std::string type;
    std::vector<Question> questions;
    bool enabled = false;
    std::int32_t order = 0;

    // `type` read as an EArenaType name ignoring case, on every access; raises
    // std::invalid_argument for a text that names no value.
    EArenaType Type() const;
};

JSON_FIELDS(ArenaLibItem::Question, question)
JSON_FIELDS_DERIVED(ArenaLibItem, vornhald::library::BaseLibItem, title, type, questions, enabled,
                    order)

}  // namespace kestrune
