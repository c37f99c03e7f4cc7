#pragma once

#include <cstdint>

namespace android {

// What a call expects back; the bridge looks methods up by name and this type, as JNI does by
// signature.
enum class JavaType : std::int32_t {
    Void,
    Bool,
    Int,
    Long,
    Float,
    Double,
    String,
    Object,
    IntArray,
    StringArray,
    Runnable,
};

const char* ToString(JavaType type);

}  // namespace android
