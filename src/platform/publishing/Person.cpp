#include "platform/publishing/Person.h"

#include "platform/json/FieldSerializer.h"
#include "platform/json/TypeError.h"

namespace ostrelle {

std::vector<Person> Person::ReadList(std::string_view body) {
    const json::Value list = json::Parse(body);
    if (!list.is_array()) throw json::TypeError("the profile answer is no list of persons");
    std::vector<Person> persons;
    for (const auto& entry : list) persons.push_back(json::FromJson<Person>(json::Dump(entry)));
    return persons;
}

}  // namespace ostrelle
