#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Ref.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// Property helpers that the engine's component bindings share.
class BindFields {
public:
    // A reference that templates may leave out (absent keeps null).
    template <class T>
    static void OptionalReference(Binder& b, std::string_view key, Ref<T>& ref) {
        if (b.reading() && b.Find(key) == nullptr) return;
        b.Reference(key, ref);
    }

    // An enumeration read as its name or its number; written as its name.
    template <class E>
    static void EnumField(Binder& b, std::string_view key, E& value,
                          std::initializer_list<std::string_view> names) {
        if (!b.reading()) {
            const auto index = static_cast<std::size_t>(value);
            std::string name = index < names.size() ? std::string(names.begin()[index]) : "";
            b.Field(key, name);
            return;
        }
        const json::Value* found = b.Find(key);
        if (found == nullptr) return;
        if (found->is_number_integer()) {
            const int number = found->template get<int>();
            if (number < 0 || number >= static_cast<int>(names.size())) {
                b.Fail(key, "is out of range");
            }
            value = static_cast<E>(number);
            return;
        }
        if (!found->is_string()) b.Fail(key, "is neither a name nor a number");
        const std::string text = found->template get<std::string>();
        const auto at = std::find(names.begin(), names.end(), std::string_view(text));
        if (at == names.end()) b.Fail(key, "names no known value: " + text);
        value = static_cast<E>(at - names.begin());
    }
};

}  // namespace engine
