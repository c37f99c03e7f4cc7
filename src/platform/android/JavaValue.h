#pragma once

#include "platform/android/JavaException.h"
#include "platform/android/JavaRef.h"
#include "platform/android/JavaRunnable.h"
#include "platform/android/JavaType.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace android {

class JavaObject;

// The Java type that a C++ type stands for in calls and answers.
template <class T>
constexpr JavaType TypeOf() {
    if constexpr (std::is_void_v<T>)
        return JavaType::Void;
    else if constexpr (std::is_same_v<T, bool>)
        return JavaType::Bool;
    else if constexpr (std::is_same_v<T, std::int32_t>)
        return JavaType::Int;
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return JavaType::Long;
    else if constexpr (std::is_same_v<T, float>)
        return JavaType::Float;
    else if constexpr (std::is_same_v<T, double>)
        return JavaType::Double;
    else if constexpr (std::is_same_v<T, std::string>)
        return JavaType::String;
    else if constexpr (std::is_same_v<T, JavaRef> || std::is_same_v<T, JavaObject>)
        return JavaType::Object;
    else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>)
        return JavaType::IntArray;
    else if constexpr (std::is_same_v<T, std::vector<std::string>>)
        return JavaType::StringArray;
    else if constexpr (std::is_same_v<T, JavaRunnable>)
        return JavaType::Runnable;
    else
        static_assert(!sizeof(T*), "not a type the Java bridge carries");
}

// One argument or answer of a bridge call: null or a value of one Java type.
class JavaValue {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string,
                     JavaRef, std::vector<std::int32_t>, std::vector<std::string>, JavaRunnable>;

    JavaValue() = default;
    JavaValue(std::nullptr_t) {}
    JavaValue(bool value) : value_(value) {}
    JavaValue(std::int32_t value) : value_(value) {}
    JavaValue(std::int64_t value) : value_(value) {}
    JavaValue(float value) : value_(value) {}
    JavaValue(double value) : value_(value) {}
    JavaValue(std::string value) : value_(std::move(value)) {}
    JavaValue(const char* value) : value_(std::string(value)) {}
    JavaValue(JavaRef value) : value_(std::move(value)) {}
    JavaValue(std::vector<std::int32_t> value) : value_(std::move(value)) {}
    JavaValue(std::vector<std::string> value) : value_(std::move(value)) {}
    JavaValue(JavaRunnable value) : value_(std::move(value)) {}
    // Object handles (JavaObject, JavaClass) pass as their reference.
    template <class T>
    requires requires(const T& object) {
        { object.Ref() } -> std::convertible_to<JavaRef>;
    }
    JavaValue(const T& object) : value_(JavaRef(object.Ref())) {}

    JavaType Type() const;
    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    const Storage& Get() const { return value_; }

    // The value as the type a caller asked for. A null string, object or array reads as an
    // empty one (a Java null); any other mismatch throws JavaException, as a wrong signature
    // would on Android.
    template <class T>
    T As() const;

private:
    Storage value_;
};

template <class T>
T JavaValue::As() const {
    if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, JavaRef> ||
                  std::is_same_v<T, std::vector<std::int32_t>> ||
                  std::is_same_v<T, std::vector<std::string>>) {
        if (IsNull()) return T{};
    }
    if (const T* value = std::get_if<T>(&value_)) return *value;
    if (IsNull()) {
        throw JavaException(std::string("java.lang.NullPointerException: null is not ") +
                            ToString(TypeOf<T>()));
    }
    throw JavaException(std::string("java.lang.ClassCastException: ") + ToString(Type()) +
                        " is not " + ToString(TypeOf<T>()));
}

}  // namespace android
