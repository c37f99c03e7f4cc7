#pragma once

#include "platform/json/Fields.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vornhald::server {

// The game server's answer envelope and its blocks. Response itself is an empty answer record
// (the answer type of "ping").
//
// A block counts as present when one of its fields differs from its default: an absent or null
// text is a default, "" is a value; a number is a default when 0; a list is a default only when
// absent or null, so [] is a value. Texts and lists are optional for that reason.
struct Response {
    struct ErrorData {
        std::int32_t code = 0;
        std::optional<std::string> type;
        std::optional<std::string> message;
        std::optional<std::string> meta;
        std::optional<std::vector<std::string>> stack;

        bool IsPresent() const;
    };

    struct RedirectData {
        std::optional<std::string> project;
        std::optional<std::string> host;
        // A text here, a number in the system block.
        std::optional<std::string> pid;

        bool IsPresent() const;
    };

    struct SystemData {
        std::optional<std::string> host;
        std::int32_t pid = 0;
        // The server clock in milliseconds since 1970-01-01 UTC.
        std::uint64_t time = 0;
        float generation = 0.0f;
        std::optional<std::string> origin;

        // A failed request's block has only defaults; its subscribers ignore it.
        bool IsPresent() const;
    };

    template <class T>
    struct ResponseData {
        ErrorData error;
        RedirectData redirect;
        T response{};
        SystemData system;
    };
};

JSON_FIELDS(Response)
JSON_FIELDS(Response::ErrorData, code, type, message, meta, stack)
JSON_FIELDS(Response::RedirectData, project, host, pid)
JSON_FIELDS(Response::SystemData, host, pid, time, generation, origin)

// The envelope is a template, so its fields are declared by hand, as JSON_FIELDS would.
template <class T>
constexpr std::string_view JsonRecordName(::json::detail::Tag<Response::ResponseData<T>>) {
    return "ResponseData";
}

template <class T>
constexpr auto JsonFieldsOf(::json::detail::Tag<Response::ResponseData<T>>) {
    using Envelope = Response::ResponseData<T>;
    return [](auto&& visit) {
        visit(::json::detail::MakeField("error", &Envelope::error));
        visit(::json::detail::MakeField("redirect", &Envelope::redirect));
        visit(::json::detail::MakeField("response", &Envelope::response));
        visit(::json::detail::MakeField("system", &Envelope::system));
    };
}

}  // namespace vornhald::server
