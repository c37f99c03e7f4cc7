#include "methods/Methods.h"

namespace kestrune::devserver::methods {

// A store purchase reported by its purchase token. The platform's store has no tokens that
// could be checked (every purchase carries the same one), so this grants nothing: purchases
// are credited by "billing.complete", which checks the payment with the platform.
json::Value BillingCallback(MethodContext& context) {
    context.RequirePlayer();
    return {{"drop", json::Value::array()}};
}

}  // namespace kestrune::devserver::methods
