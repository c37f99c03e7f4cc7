#pragma once

#include <string_view>

#include "platform/json/FieldDescriptor.h"
#include "platform/json/FieldPath.h"
#include "platform/json/FieldReader.h"
#include "platform/json/FieldWriter.h"
#include "platform/json/Value.h"

// Declares a record's serialised fields once, for reading and writing, beside the record and in
// its namespace:
//
//     struct ArenaLibItem { int id = 0; std::string name; std::vector<int> chars; };
//     JSON_FIELDS(ArenaLibItem, id, name, chars)
//
// The key of a field is its name; JSON_KEY(member, "key") gives a field another key (for keys
// that are C++ keywords, such as "char"). A record that derives from a declared record lists
// only its own fields; the base's come first:
//
//     JSON_FIELDS_DERIVED(BundleLibItem, BaseLibItem, title, file, variant)
//
// Both macros also give the record `to_json`/`from_json`, so it converts to and from
// json::Value inside a general document.
#define JSON_FIELDS(Type, ...) JSON_DETAIL_RECORD(Type, , __VA_ARGS__)

#define JSON_FIELDS_DERIVED(Type, Base, ...) \
    JSON_DETAIL_RECORD(Type, JsonFieldsOf(::json::detail::Tag<Base>{})(visit);, __VA_ARGS__)

#define JSON_KEY(member, key) (member, key)

// Inside a class whose serialised fields are private, so that JSON_FIELDS may name them:
//
//     class ServerData {
//         JSON_FIELDS_FRIEND(ServerData);
//         std::string _devHostUrl;
//     };
//     JSON_FIELDS(ServerData, _devHostUrl)
#define JSON_FIELDS_FRIEND(Type) friend constexpr auto JsonFieldsOf(::json::detail::Tag<Type>)

// ---- Implementation ------------------------------------------------------------------------

// JsonFieldsOf gives a visitor of the fields rather than a tuple of them: a long tuple costs
// minutes of compile time, a call per field next to nothing.
#define JSON_DETAIL_RECORD(Type, visitBase, ...)                                            \
    [[maybe_unused]] constexpr std::string_view JsonRecordName(::json::detail::Tag<Type>) { \
        return #Type;                                                                       \
    }                                                                                       \
    [[maybe_unused]] constexpr auto JsonFieldsOf(::json::detail::Tag<Type>) {               \
        return [](auto&& visit) {                                                           \
            (void)visit;                                                                    \
            visitBase JSON_DETAIL_FOR_EACH(Type, __VA_ARGS__)                               \
        };                                                                                  \
    }                                                                                       \
    [[maybe_unused]] inline void to_json(::json::Value& value, const Type& record) {        \
        value = ::json::detail::WriteRecord(record);                                        \
    }                                                                                       \
    [[maybe_unused]] inline void from_json(const ::json::Value& value, Type& record) {      \
        ::json::detail::ReadRecord(value, record, ::json::detail::FieldPath(#Type));        \
    }

// One field: a bare member name, or a parenthesised (member, key) pair from JSON_KEY.
#define JSON_DETAIL_FIELD(Type, field) \
    JSON_DETAIL_CAT(JSON_DETAIL_FIELD_, JSON_DETAIL_IS_PAREN(field))(Type, field)
#define JSON_DETAIL_FIELD_0(Type, member) visit(::json::detail::MakeField(#member, &Type::member));
#define JSON_DETAIL_FIELD_1(Type, pair) JSON_DETAIL_FIELD_AS(Type, JSON_DETAIL_UNPAREN pair)
#define JSON_DETAIL_FIELD_AS(Type, ...) JSON_DETAIL_FIELD_AS_(Type, __VA_ARGS__)
#define JSON_DETAIL_FIELD_AS_(Type, member, key) \
    visit(::json::detail::MakeField(key, &Type::member));
#define JSON_DETAIL_UNPAREN(...) __VA_ARGS__

#define JSON_DETAIL_CAT(a, b) JSON_DETAIL_CAT_(a, b)
#define JSON_DETAIL_CAT_(a, b) a##b
#define JSON_DETAIL_IS_PAREN(x) JSON_DETAIL_SECOND(JSON_DETAIL_IS_PAREN_PROBE x, 0, ~)
#define JSON_DETAIL_IS_PAREN_PROBE(...) ~, 1
#define JSON_DETAIL_SECOND(...) JSON_DETAIL_SECOND_(__VA_ARGS__)
#define JSON_DETAIL_SECOND_(a, b, ...) b

// Applies JSON_DETAIL_FIELD to each field; up to 256 fields.
#define JSON_DETAIL_FOR_EACH(Type, ...) \
    __VA_OPT__(JSON_DETAIL_EXPAND(JSON_DETAIL_FOR_EACH_STEP(Type, __VA_ARGS__)))
#define JSON_DETAIL_FOR_EACH_STEP(Type, field, ...) \
    JSON_DETAIL_FIELD(Type, field)                  \
    __VA_OPT__(JSON_DETAIL_FOR_EACH_AGAIN JSON_DETAIL_PARENS(Type, __VA_ARGS__))
#define JSON_DETAIL_FOR_EACH_AGAIN() JSON_DETAIL_FOR_EACH_STEP
#define JSON_DETAIL_PARENS ()
#define JSON_DETAIL_EXPAND(...) \
    JSON_DETAIL_EXPAND4(JSON_DETAIL_EXPAND4(JSON_DETAIL_EXPAND4(JSON_DETAIL_EXPAND4(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND4(...) \
    JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(JSON_DETAIL_EXPAND3(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND3(...) \
    JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(JSON_DETAIL_EXPAND2(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND2(...) \
    JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(JSON_DETAIL_EXPAND1(__VA_ARGS__))))
#define JSON_DETAIL_EXPAND1(...) __VA_ARGS__
