#include "methods/Methods.h"

namespace kestrune::devserver::methods {

// The remote log's error records: they are kept in the request log ("index", "type", "doc").
json::Value Log(MethodContext& context) {
    context.RequireField("doc");
    return json::Value::object();
}

}  // namespace kestrune::devserver::methods
