#pragma once

#include "platform/json/Value.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrune::devserver {

// One game request as the server reads it: the method path
// "/{project}-{platform}[/{pid}]/{method}", the fixed query parts (format, origin, authvars,
// sig), the method's own query arguments and the url-encoded form fields. Parse throws
// MethodError (required parameter) for anything it cannot read, a name or value that is no
// well-formed UTF-8 included.
struct ProtocolRequest {
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string project;
    std::string platform;
    // The process id segment of the path; none for a path without one.
    std::optional<std::string> pid;
    std::string method;
    // The method's query arguments in the order sent, "sid" included.
    Pairs args;
    // Form fields in the order sent; repeated names kept.
    Pairs form;
    // "format={...}" and "authvars={...}", unescaped, as signed.
    std::string formatText;
    std::string authvarsText;
    // The authvars record: an object.
    json::Value authvars;
    std::string origin;
    std::optional<std::string> sig;

    // `query` is the raw text after "?"; `body` is read as a form when its type says so.
    static ProtocolRequest Parse(std::string_view path, std::string_view query,
                                 std::string_view contentType, std::string_view body);

    std::optional<std::string> Arg(std::string_view name) const;
    // The first value of a form field: what the signature covers.
    std::optional<std::string> Field(std::string_view name) const;
    // The authvars text entry, or "" when the record has none or it is no text.
    std::string Authvar(std::string_view name) const;
    // The unescaped parts the signature covers: authvars, format, each argument, the first
    // value of each form field.
    std::vector<std::string> SignedParts() const;
};

}  // namespace kestrune::devserver
