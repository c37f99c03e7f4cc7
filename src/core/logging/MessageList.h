#pragma once

#include "platform/json/FieldSerializer.h"

#include <concepts>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace vornhald::debugging::logger {

// The stored form of an error queue: {"messageList":[record,...]}, oldest first, each record
// with its own fields under their own names.
template <class TLogForm>
struct MessageList {
    MessageList() = default;
    explicit MessageList(const std::deque<TLogForm>& queue)
        : messageList(queue.begin(), queue.end()) {}
    // The values of a dictionary keyed by text, in the dictionary's own order.
    template <class Dictionary>
        requires std::same_as<typename Dictionary::key_type, std::string> &&
                 std::same_as<typename Dictionary::mapped_type, TLogForm>
    explicit MessageList(const Dictionary& dictionary) {
        messageList.reserve(dictionary.size());
        for (const auto& [key, record] : dictionary) messageList.push_back(record);
    }

    std::string ToJson() const { return ::json::ToJson(*this); }

    std::vector<TLogForm> messageList;
};

// The list is a template, so its field is declared by hand, as JSON_FIELDS would.
template <class TLogForm>
constexpr std::string_view JsonRecordName(::json::detail::Tag<MessageList<TLogForm>>) {
    return "MessageList";
}

template <class TLogForm>
constexpr auto JsonFieldsOf(::json::detail::Tag<MessageList<TLogForm>>) {
    return [](auto&& visit) {
        visit(::json::detail::MakeField("messageList", &MessageList<TLogForm>::messageList));
    };
}

}  // namespace vornhald::debugging::logger
