#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/library/LibraryMember.h"
#include "platform/json/Fields.h"

namespace vornhald::library {

// Root of a game library document. The game's root adds one member per library and offers them
// to the libraries by name through FindLibraryMember.
class BaseLibrariesData {
public:
    BaseLibrariesData() = default;
    BaseLibrariesData(const BaseLibrariesData&) = default;
    BaseLibrariesData(BaseLibrariesData&&) = default;
    BaseLibrariesData& operator=(const BaseLibrariesData&) = default;
    BaseLibrariesData& operator=(BaseLibrariesData&&) = default;
    virtual ~BaseLibrariesData() = default;

    std::string version;
    std::string checksum;

    // The member named `name`, or none when the document has no member of that name. A list
    // member is held as std::optional<std::vector<Record>>, a single-record member as
    // std::optional<Record>; a member the document omitted is an empty optional.
    virtual std::optional<LibraryMember> FindLibraryMember(std::string_view name) {
        static_cast<void>(name);
        return std::nullopt;
    }
};

JSON_FIELDS(BaseLibrariesData, version, checksum)

}  // namespace vornhald::library
