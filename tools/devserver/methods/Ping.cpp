#include "methods/Methods.h"

namespace kestrune::devserver::methods {

// An empty answer: the envelope's system block carries the server clock.
json::Value Ping(MethodContext&) { return json::Value::object(); }

}  // namespace kestrune::devserver::methods
