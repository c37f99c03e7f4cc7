/*
 * Builds requests on one object, copying its reference into the call as target and its class as
 * the class name.
 */
#include "platform/android/JavaObject.h"

#include "platform/android/JavaException.h"

namespace android {

JavaCall JavaObject::MakeCall(JavaCall::Kind kind, std::string_view member) const {
    // Call, Get and Set all come through here first, so a null handle throws before the bridge
    // sees or records anything.
    if (IsNull()) {
        throw JavaException("java.lang.NullPointerException: " + std::string(member) +
                            " on a null object");
    }
    JavaCall call;
    call.kind = kind;
    call.className = ref_.className;
    call.member = std::string(member);
    call.target = ref_;
    return call;
}

void JavaObject::Set(std::string_view field, JavaValue value) const {
    JavaCall call = MakeCall(JavaCall::Kind::SetField, field);
    call.args.push_back(std::move(value));
    detail::Send<void>(std::move(call));
}

}  // namespace android
