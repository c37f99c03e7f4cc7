#pragma once

#include "platform/android/Bridge.h"
#include "platform/android/JavaRef.h"
#include "platform/android/JavaValue.h"

#include <string>
#include <string_view>
#include <vector>

namespace android {

class JavaObject;

namespace detail {

template <class... A>
std::vector<JavaValue> Pack(A&&... args) {
    return {JavaValue(std::forward<A>(args))...};
}

// Sends the call with the return type of T and reads the answer as T.
template <class T>
T Send(JavaCall call);

}  // namespace detail

// A handle to one Java object: calls its methods and reads or writes its fields by name. A
// default-constructed handle is null; using it throws a NullPointerException.
class JavaObject {
public:
    JavaObject() = default;
    explicit JavaObject(JavaRef ref) : ref_(std::move(ref)) {}
    // A new object of the class, through its constructor with these arguments.
    template <class... A>
    static JavaObject New(std::string className, A&&... args);

    const JavaRef& Ref() const { return ref_; }
    const std::string& ClassName() const { return ref_.className; }
    bool IsNull() const { return ref_.IsNull(); }
    bool operator==(const JavaObject& other) const { return ref_ == other.ref_; }

    template <class T = void, class... A>
    T Call(std::string_view method, A&&... args) const;
    template <class T>
    T Get(std::string_view field) const;
    void Set(std::string_view field, JavaValue value) const;

private:
    JavaCall MakeCall(JavaCall::Kind kind, std::string_view member) const;

    JavaRef ref_;
};

namespace detail {

template <class T>
T Send(JavaCall call) {
    call.returns = TypeOf<T>();
    JavaValue answer = Bridge::Current().Invoke(call);
    if constexpr (std::is_void_v<T>) {
        return;
    } else if constexpr (std::is_same_v<T, JavaObject>) {
        return JavaObject(answer.As<JavaRef>());
    } else {
        return answer.As<T>();
    }
}

}  // namespace detail

template <class... A>
JavaObject JavaObject::New(std::string className, A&&... args) {
    JavaCall call;
    call.kind = JavaCall::Kind::NewObject;
    call.className = std::move(className);
    call.member = "<init>";
    call.args = detail::Pack(std::forward<A>(args)...);
    return detail::Send<JavaObject>(std::move(call));
}

template <class T, class... A>
T JavaObject::Call(std::string_view method, A&&... args) const {
    JavaCall call = MakeCall(JavaCall::Kind::Call, method);
    call.args = detail::Pack(std::forward<A>(args)...);
    return detail::Send<T>(std::move(call));
}

template <class T>
T JavaObject::Get(std::string_view field) const {
    return detail::Send<T>(MakeCall(JavaCall::Kind::GetField, field));
}

}  // namespace android
