#pragma once

#include "platform/json/Fields.h"

#include <string>
#include <string_view>
#include <vector>

namespace ostrelle {

// A person record of the platform's profile call, which answers with a list of them.
struct Person {
    std::string id;
    std::string name;

    // Raises json::ParseError or json::TypeError for a body that is no list of persons.
    static std::vector<Person> ReadList(std::string_view body);
};

JSON_FIELDS(Person, id, name)

}  // namespace ostrelle
