#pragma once

#include "platform/android/JavaObject.h"

#include <string>
#include <string_view>

namespace android {

// A handle to one Java class by its full name: calls its static methods and reads or writes its
// static fields. Binding does not touch the Java side; a missing class shows at the first call.
class JavaClass {
public:
    explicit JavaClass(std::string className) : className_(std::move(className)) {}

    const std::string& ClassName() const { return className_; }

    template <class T = void, class... A>
    T CallStatic(std::string_view method, A&&... args) const;
    template <class T>
    T GetStatic(std::string_view field) const;
    void SetStatic(std::string_view field, JavaValue value) const;

private:
    JavaCall MakeCall(JavaCall::Kind kind, std::string_view member) const;

    std::string className_;
};

template <class T, class... A>
T JavaClass::CallStatic(std::string_view method, A&&... args) const {
    JavaCall call = MakeCall(JavaCall::Kind::CallStatic, method);
    call.args = detail::Pack(std::forward<A>(args)...);
    return detail::Send<T>(std::move(call));
}

template <class T>
T JavaClass::GetStatic(std::string_view field) const {
    return detail::Send<T>(MakeCall(JavaCall::Kind::GetStaticField, field));
}

}  // namespace android
