#pragma once

#include <string_view>
#include <type_traits>

namespace json::detail {

// Carries a type into overloads found by argument-dependent lookup, so that JSON_FIELDS can
// declare a record's fields beside the record, in the record's own namespace.
template <class T>
struct Tag {};

// One serialised field: its key and where it lives. `Owner` is the class that declares the
// member, which for a derived record's inherited fields is the base.
template <class Owner, class Member>
struct Field {
    std::string_view key;
    Member Owner::*member;
};

template <class Owner, class Member>
constexpr Field<Owner, Member> MakeField(std::string_view key, Member Owner::*member) {
    static_assert(!std::is_function_v<Member>, "JSON_FIELDS lists data members, not functions");
    return {key, member};
}

// A type whose fields were declared with JSON_FIELDS or JSON_FIELDS_DERIVED.
template <class T>
concept Record = requires {
    JsonRecordName(Tag<T>{});
};

}  // namespace json::detail

namespace json {

// The name a record was declared under, as the error messages show it.
template <detail::Record T>
constexpr std::string_view RecordName() {
    return JsonRecordName(detail::Tag<T>{});
}

}  // namespace json
