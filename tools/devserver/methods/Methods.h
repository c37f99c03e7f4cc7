#pragma once

#include "MethodContext.h"

#include "platform/json/Value.h"

// One handler per game method, each in its own source file beside this header; MethodTable
// registers them. A handler returns the answer's "response" block.
namespace kestrune::devserver::methods {

json::Value Log(MethodContext& context);
json::Value Ping(MethodContext& context);
json::Value InitV3(MethodContext& context);
json::Value Authorize(MethodContext& context);
json::Value TakeRewards(MethodContext& context);
json::Value UserMy(MethodContext& context);
json::Value UserSync(MethodContext& context);
json::Value UserTimeHack(MethodContext& context);
json::Value SyncGetData(MethodContext& context);
json::Value SyncSetData(MethodContext& context);
json::Value AbStart(MethodContext& context);
json::Value StatSend(MethodContext& context);
json::Value EventsComplete(MethodContext& context);
json::Value NewsComplete(MethodContext& context);
json::Value BillingComplete(MethodContext& context);
json::Value BillingCallback(MethodContext& context);
json::Value BillingGet(MethodContext& context);

}  // namespace kestrune::devserver::methods
