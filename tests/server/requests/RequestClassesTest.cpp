/*
 * Pins what the request classes put on the wire: method name, arguments, form fields and logging
 * flags. Nothing is sent here, as the requests are only constructed and inspected. One
 * table-driven test holds a row per request variant and runs the same checks over them, and a
 * second test covers the store's test mode. A new request class needs a new row, and a changed
 * argument name, order or encoding shows up as a failing row.
 */
#include <gtest/gtest.h>

#include "core/device/EngineSystemInfo.h"
#include "core/logging/Debug.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/requests/AbStartRequest.h"
#include "server/requests/AuthorizeRequest.h"
#include "server/requests/BattleBetTutorialRequest.h"
#include "server/requests/BattleGetActiveRequest.h"
#include "server/requests/BetBattleTutorialCreateRequest.h"
#include "server/requests/BillingCallbackRequest.h"
#include "server/requests/BillingCompleteRequest.h"
#include "server/requests/BillingGetRequest.h"
#include "server/requests/CharHistoryRequest.h"
#include "server/requests/CharModifyRequest.h"
#include "server/requests/CharModifySpeedUpRequest.h"
#include "server/requests/CharMyRequest.h"
#include "server/requests/CreateCardOfferRequest.h"
#include "server/requests/DungeonGetRequest.h"
#include "server/requests/DungeonProcessBossRequest.h"
#include "server/requests/EventsCompleteRequest.h"
#include "server/requests/GetCardOfferRequest.h"
#include "server/requests/IAPTestModeWidget.h"
#include "server/requests/InitConnectionRequest.h"
#include "server/requests/ModifierDestroyRequest.h"
#include "server/requests/NewsCompleteRequest.h"
#include "server/requests/QuestWeekGenerateRequest.h"
#include "server/requests/StatRequest.h"
#include "server/requests/UserHackDropsRequest.h"
#include "server/requests/UserMyRequest.h"

namespace kestrune {
namespace {

// Billing and statistics requests mark themselves as tests in a development build.
const std::string kDebugBuild = vornhald::debugging::Debug::isDebugBuild() ? "true" : "false";

using Arguments = vornhald::server::RequestBase::Arguments;

// One table row, filled by position, so the field order matters to every row. The trailing fields
// have defaults, and a row states them only where it differs; to reach details, a row must also
// spell out an empty form.
struct Case {
    const char* name;
    // A factory instead of a finished request, so that construction happens inside the loop, under
    // the row's trace message.
    std::function<std::shared_ptr<vornhald::server::RequestBase>()> make;
    std::string method;
    // Compared as a sequence of name and value pairs, so the order of the arguments counts as well
    // as their content.
    Arguments args;
    // Fields that travel in the request body instead of among the arguments. Used by
    // events.complete and stat.send.
    Arguments form = {};
    // Off by default. Rows that expect extra log details, such as authorize and user.my, turn it
    // on.
    bool details = false;
    // The stat.send row is the one that expects false here.
    bool needLog = true;
};

// Builds the factory for a row. Args is deduced, so rows write std::string("c1") to store a real
// string instead of a char pointer, and use the Ids, Ints and Arena aliases because a bare braced
// list cannot be deduced.
template <class T, class... Args>
std::function<std::shared_ptr<vornhald::server::RequestBase>()> Make(Args... args) {
    // Captures by value, since the factory runs long after the parameters of Make are gone. Each
    // call makes a fresh request.
    return [=] { return std::make_shared<T>(args...); };
}

using Ids = std::vector<std::string>;
using Ints = std::vector<std::int32_t>;
using Arena = BetBattleTutorialCreateRequest::ArenaSettingsItem;

// Runs without loaded libraries or a platform id, so the rows show the fallbacks: minTime is "0",
// an unknown bank item has an empty skuid, and initV3 sends "register" instead of a player id.
TEST(RequestClasses, MethodsArgumentsAndEncodings) {
    // The switch is static and affects the "test" argument of billing requests. With it off, the
    // expected value depends on the build type alone.
    IAPTestModeWidget::SetIsEnabled(false);
    // Rows that look alike differ on purpose. List encodings are not uniform: char.history quotes
    // its ids as ["a","b"] while char.my sends [a,b], and an empty list is still sent as []. For
    // dungeon.get, -1 means every dungeon and sends no argument, while 0 is a real id and is sent.
    // The billing.get stamp 4000000000 is above 2147483647, so it would turn negative in a signed
    // 32-bit field. A billing.callback for an unknown product ends up with neither arguments nor
    // form fields.
    const std::vector<Case> cases = {
        {"initV3 registers without a platform id",
         Make<InitConnectionRequest>(std::string("1.3"), Ids{"1.3", "1.4"}),
         "initV3",
         {{"register", "true"},
          {"language", ""},
          {"initLibrary", "1.3"},
          {"libraryList", R"(["1.3","1.4"])"},
          {"deviceName", vornhald::device::EngineSystemInfo::DeviceModel()}},
         {},
         true},
        {"authorize", Make<AuthorizeRequest>(), "authorize", {}, {}, true},
        {"user.my", Make<UserMyRequest>(std::string("p-9")), "user.my", {{"pid", "p-9"}}, {}, true},
        {"user.hackDrops by id", Make<UserHackDropsRequest>(12), "user.hackDrops", {{"id", "12"}}},
        {"user.hackDrops for a card",
         Make<UserHackDropsRequest>(3, std::string("c1")),
         "user.hackDrops",
         {{"id", "3"}, {"charId", "c1"}}},
        {"ab.startV3 with an empty int list",
         Make<AbStartRequest>(Ints{}, std::string("1.3")),
         "ab.startV3",
         {{"fitAb", "[]"}, {"version", "1.3"}}},
        {"battle.getActive without client settings",
         Make<BattleGetActiveRequest>(5),
         "battle.getActive",
         {{"count", "5"}, {"minTime", "0"}},
         {},
         true},
        {"tutorial.betBattle",
         Make<BattleBetTutorialRequest>(std::string("b1"), std::string("c1"), true, -1),
         "tutorial.betBattle",
         {{"battleId", "b1"}, {"charId", "c1"}, {"complete", "true"}, {"count", "-1"}}},
        {"tutorial bet battle without arenas",
         Make<BetBattleTutorialCreateRequest>(2, std::vector<Arena>{}),
         "tutorial.createTutorialBetBattle",
         {{"count", "2"}, {"arenas", "[]"}}},
        {"tutorial bet battle arenas",
         Make<BetBattleTutorialCreateRequest>(2, std::vector<Arena>{{1, 0}, {4, 2}}),
         "tutorial.createTutorialBetBattle",
         {{"count", "2"},
          {"arenas",
           R"([{"arenaId":1,"arenaQuestionIndex":0},{"arenaId":4,"arenaQuestionIndex":2}])"}}},
        {"char.modify",
         Make<CharModifyRequest>(std::string("c1"), Ints{1, 2, 3}),
         "char.modify",
         {{"charId", "c1"}, {"modifiers", "[1,2,3]"}}},
        {"char.speedup full",
         Make<CharModifySpeedUpRequest>(std::string("c1"), SpeedupType::Full),
         "char.speedup",
         {{"charId", "c1"}, {"speedupType", "full"}}},
        {"char.speedup half",
         Make<CharModifySpeedUpRequest>(std::string("c1"), SpeedupType::Half),
         "char.speedup",
         {{"charId", "c1"}, {"speedupType", "half"}}},
        {"char.history quotes ids",
         Make<CharHistoryRequest>(Ids{"a", "b"}),
         "char.history",
         {{"modificationIds", R"(["a","b"])"}}},
        {"char.my leaves ids bare",
         Make<CharMyRequest>(Ids{"a", "b"}),
         "char.my",
         {{"charIds", "[a,b]"}}},
        {"modifier.destroy",
         Make<ModifierDestroyRequest>(7, 2),
         "modifier.destroy",
         {{"modifierId", "7"}, {"count", "2"}}},
        {"events.complete posts its ids",
         Make<EventsCompleteRequest>(Ids{"e1", "e2"}),
         "events.complete",
         {},
         {{"eventsIds", R"(["e1","e2"])"}}},
        {"news.complete",
         Make<NewsCompleteRequest>(Ints{4}),
         "news.complete",
         {{"newsIds", "[4]"}},
         {},
         true},
        {"offer.createCardOffer",
         Make<CreateCardOfferRequest>(3, 21),
         "offer.createCardOffer",
         {{"offerId", "3"}, {"charId", "21"}}},
        {"offer.getCardOffers", Make<GetCardOfferRequest>(), "offer.getCardOffers", {}},
        {"billing.complete for an unknown bank item",
         Make<BillingCompleteRequest>(99, std::string("p-9"), std::string("t-1")),
         "billing.complete",
         {{"bankId", "99"},
          {"platformId", "p-9"},
          {"transactionId", "t-1"},
          {"skuid", ""},
          {"test", kDebugBuild}}},
        {"billing.callback for an unknown product",
         Make<BillingCallbackRequest>(std::string("sku.x"), std::string("tok"), std::string("pkg"),
                                      false, std::string("p-9")),
         "billing.callback",
         {},
         {},
         true},
        {"billing.get",
         Make<BillingGetRequest>(4000000000u),
         "billing.get",
         {{"timestamp", "4000000000"}}},
        {"questWeek.generate", Make<QuestWeekGenerateRequest>(), "questWeek.generate", {}},
        {"dungeon.get for every dungeon", Make<DungeonGetRequest>(-1), "dungeon.get", {}},
        {"dungeon.get for dungeon 0",
         Make<DungeonGetRequest>(0),
         "dungeon.get",
         {{"dungeonId", "0"}}},
        {"dungeon.processBoss",
         Make<DungeonProcessBossRequest>(3, 1, 0, Ids{"c1", "c2"}),
         "dungeon.processBoss",
         {{"dungeonId", "3"}, {"bossIndex", "1"}, {"revives", "0"}, {"cards", R"(["c1","c2"])"}}},
        {"stat.send",
         Make<StatRequest>(std::string("[{}]"), true),
         "stat.send",
         {{"safe", "true"}, {"test", kDebugBuild}},
         {{"message", "[{}]"}},
         false,
         false},
    };
    for (const auto& c : cases) {
        // All rows share the checks below, so the name is what tells which row failed.
        SCOPED_TRACE(c.name);
        const auto request = c.make();
        EXPECT_EQ(request->Method(), c.method);
        // These are non-fatal checks, so one wrong field does not hide the others or stop the
        // later rows.
        EXPECT_EQ(request->Args(), c.args);
        EXPECT_EQ(request->WwwArgs(), c.form);
        EXPECT_EQ(request->IncludeLogDetails(), c.details);
        EXPECT_EQ(request->NeedLog(), c.needLog);
        // Has no column in the table because the answer is the same for every row: none of these
        // requests may go out after a fatal error.
        EXPECT_FALSE(request->CanSendOnFatalError());
    }
}

TEST(RequestClasses, StoreTestModeMarksBillingAsTest) {
    IAPTestModeWidget::SetIsEnabled(true);
    // The request takes the switch's value while it is being constructed, so the switch has to be
    // on at this point.
    BillingCompleteRequest request(1, "p", "t");
    // Switched off before the check. This keeps the static switch from leaking into other tests
    // and shows that the request kept the value it was built with.
    IAPTestModeWidget::SetIsEnabled(false);
    // "test" is the last argument of billing.complete, as in the table row above, hence back().
    EXPECT_EQ(request.Args().back(), (std::pair<std::string, std::string>{"test", "true"}));
}

}  // namespace
}  // namespace kestrune
