#pragma once

#include <exception>
#include <string_view>

namespace engine {

class Object;

// Every call from the engine into game code goes through here: an exception is logged as an
// engine exception naming the hook and the object, and the caller goes on with the next
// callback, so one failing script never stops the frame.
class CallbackGuard {
public:
    template <class F>
    static void Run(std::string_view hook, const Object* object, F&& call) {
        try {
            call();
        } catch (...) {
            Report(std::current_exception(), hook, object);
        }
    }

    static void Report(std::exception_ptr error, std::string_view hook, const Object* object);
};

}  // namespace engine
