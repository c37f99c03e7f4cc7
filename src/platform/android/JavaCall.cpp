/*
 * Gives a call kind its enumerator's name as static text that nobody has to free; a value outside
 * the enumeration reads as "Call".
 */
#include "platform/android/JavaCall.h"

namespace android {

const char* ToString(JavaCall::Kind kind) {
    switch (kind) {
        case JavaCall::Kind::NewObject: return "NewObject";
        case JavaCall::Kind::CallStatic: return "CallStatic";
        case JavaCall::Kind::Call: return "Call";
        case JavaCall::Kind::GetStaticField: return "GetStaticField";
        case JavaCall::Kind::SetStaticField: return "SetStaticField";
        case JavaCall::Kind::GetField: return "GetField";
        case JavaCall::Kind::SetField: return "SetField";
    }
    return "Call";
}

}  // namespace android
