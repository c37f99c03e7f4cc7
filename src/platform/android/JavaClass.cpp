/*
 * Builds requests for static members with the target left null, so class and member name alone
 * identify them, and passes writes to detail::Send as void calls.
 */
#include "platform/android/JavaClass.h"

namespace android {

JavaCall JavaClass::MakeCall(JavaCall::Kind kind, std::string_view member) const {
    JavaCall call;
    call.kind = kind;
    call.className = className_;
    call.member = std::string(member);
    return call;
}

void JavaClass::SetStatic(std::string_view field, JavaValue value) const {
    JavaCall call = MakeCall(JavaCall::Kind::SetStaticField, field);
    call.args.push_back(std::move(value));
    detail::Send<void>(std::move(call));
}

}  // namespace android
