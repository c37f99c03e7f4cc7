#pragma once

#include "platform/android/JavaRef.h"
#include "platform/android/JavaType.h"
#include "platform/android/JavaValue.h"

#include <cstdint>
#include <string>
#include <vector>

namespace android {

// One request to the Java side, as the bridge receives (and the recording bridge keeps) it.
struct JavaCall {
    enum class Kind : std::int32_t {
        NewObject,  // member is "<init>"
        CallStatic,
        Call,  // on `target`
        GetStaticField,
        SetStaticField,  // the value is args[0]
        GetField,        // of `target`
        SetField,        // of `target`; the value is args[0]
    };

    Kind kind = Kind::CallStatic;
    std::string className;  // for calls on an object, the object's class
    std::string member;
    JavaRef target;  // null for static members and constructors
    std::vector<JavaValue> args;
    JavaType returns = JavaType::Void;
};

const char* ToString(JavaCall::Kind kind);

}  // namespace android
