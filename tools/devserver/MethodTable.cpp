/*
 * Maps each method name to its handler and the access it requires. The game's table is filled on
 * first use and shared read-only from then on, and a lookup of an unknown name gives null for the
 * caller to handle.
 */
#include "MethodTable.h"

#include "methods/Methods.h"

namespace kestrune::devserver {

const MethodTable& MethodTable::Game() {
    // A local static is initialised once, even with several threads calling.
    static const MethodTable table = [] {
        using enum Access;
        // Within this lambda, Player is the access level and not the player class.
        MethodTable made;
        made.Add("log", Open, methods::Log);
        made.Add("ping", Open, methods::Ping);
        made.Add("initV3", Open, methods::InitV3);
        made.Add("authorize", Player, methods::Authorize);
        made.Add("takeRewards", Session, methods::TakeRewards);
        made.Add("user.my", Session, methods::UserMy);
        made.Add("user.sync", Session, methods::UserSync);
        made.Add("user.timehack", Session, methods::UserTimeHack);
        made.Add("sync.getData", Session, methods::SyncGetData);
        made.Add("sync.setData", Session, methods::SyncSetData);
        made.Add("ab.startV3", Session, methods::AbStart);
        made.Add("stat.send", Session, methods::StatSend);
        made.Add("events.complete", Session, methods::EventsComplete);
        made.Add("news.complete", Session, methods::NewsComplete);
        made.Add("billing.complete", Session, methods::BillingComplete);
        made.Add("billing.callback", Session, methods::BillingCallback);
        made.Add("billing.get", Session, methods::BillingGet);
        return made;
    }();
    return table;
}

// Adding a name a second time replaces its earlier entry.
void MethodTable::Add(std::string name, Access access, Handler handler) {
    _methods[std::move(name)] = Method{access, handler};
}

// The pointer leads into the table and must not outlive it.
const MethodTable::Method* MethodTable::Find(std::string_view name) const {
    const auto found = _methods.find(name);
    return found == _methods.end() ? nullptr : &found->second;
}

}  // namespace kestrune::devserver
