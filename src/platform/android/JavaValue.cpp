#include "platform/android/JavaValue.h"

namespace android {

JavaType JavaValue::Type() const {
    return std::visit(
        [](const auto& value) -> JavaType {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::monostate>) {
                return JavaType::Object;  // null is an object reference in Java
            } else {
                return TypeOf<T>();
            }
        },
        value_);
}

}  // namespace android
