/*
 * Turns request texts into checked values and frames the changes handlers make to a player. The
 * parsers report malformed text through Bad, so a handler never goes on with a half-read argument.
 * WithPlayer loads the player, runs the handler's change and saves, while UserBlock and GrantDrop
 * build parts of the answer from the player's record.
 */
#include "methods/MethodSupport.h"

#include "GameRules.h"
#include "MethodError.h"
#include "WeekQuests.h"

#include <charconv>

namespace kestrune::devserver::methods {
namespace {

// Being noreturn lets ParseBool end in this call without a return value.
[[noreturn]] void Bad(const char* what) {
    throw MethodError(ErrorCode::REQUIRED_PARAM, std::string("cannot read ") + what);
}

json::Value ParseArray(std::string_view text, const char* what) {
    json::Value list;
    try {
        list = json::Parse(text);
    } catch (const std::exception&) {
        Bad(what);
    }
    // Well-formed JSON that is not a list, such as 5 or {}, fails like broken text.
    if (!list.is_array()) Bad(what);
    return list;
}

void AddTo(json::Value& record, const char* block, const char* key, std::int64_t amount) {
    json::Value& target = record[block];
    if (!target.is_object()) target = json::Value::object();
    target[key] = target.value(key, std::int64_t{0}) + amount;
}

}  // namespace

json::Value WithPlayer(MethodContext& context, const PlayerChange& change) {
    return WithPlayer(context, Timers::Advance, change);
}

// An exception from the change skips the save. The rules object lives just for this call, so the
// change must not keep a reference to it.
json::Value WithPlayer(MethodContext& context, Timers timers, const PlayerChange& change) {
    Player& player = context.RequirePlayer();
    GameRules rules(context);
    if (timers == Timers::Advance) rules.Advance(player);
    json::Value answer = change(player, rules);
    context.store.Save(player);
    return answer;
}

std::int64_t ParseInt(std::string_view text, const char* what) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end check;
    // a leading space or plus sign and a number beyond 64 bits fail too, while "-5" is read.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty()) Bad(what);
    return value;
}

std::vector<std::int64_t> ParseIntList(std::string_view text, const char* what) {
    std::vector<std::int64_t> values;
    for (const auto& item : ParseArray(text, what)) {
        if (!item.is_number_integer()) Bad(what);
        values.push_back(item.get<std::int64_t>());
    }
    return values;
}

std::vector<std::string> ParseTextList(std::string_view text, const char* what) {
    std::vector<std::string> values;
    for (const auto& item : ParseArray(text, what)) {
        if (!item.is_string()) Bad(what);
        values.push_back(item.get<std::string>());
    }
    return values;
}

json::Value UserBlock(MethodContext& context, const Player& player) {
    // A copy is filled in, so the week's update and the fields added below stay out of the stored
    // record.
    json::Value user = player.record;
    // The week shows the days the clock has opened since it was last stored.
    WeekQuests(user, context.clock.NowSeconds());
    user["platformId"] = player.platformId;
    user["locale"] = player.locale;
    user["sessionId"] = player.session;
    user["news"] = context.store.NewsViews(player.userId);
    user["version"] = context.fixtures.version;
    user["geoIp"] = context.fixtures.geoIp;
    if (!user.contains("type")) user["type"] = "User";
    user["libver"] = context.request.Authvar("libver");
    return user;
}

json::Value GrantDrop(Player& player, const json::Value& drop) {
    json::Value granted = json::Value::object();
    granted["id"] = drop.value("id", 0);
    const json::Value data = drop.value("data", json::Value::object());
    // The answer repeats every data key, but the record changes just for the integer amounts known
    // here: {"currency1": 50, "image": "x"} adds 50 to the currency and returns both keys.
    for (const auto& [key, value] : data.items()) {
        granted[key] = value;
        if (!value.is_number_integer()) continue;
        const auto amount = value.get<std::int64_t>();
        if (key == "currency1" || key == "currency2") {
            AddTo(player.record, "currency", key.c_str(), amount);
        } else if (key == "energy") {
            AddTo(player.record, "energy", "current", amount);
        } else if (key == "userXp") {
            player.record["xp"] = player.record.value("xp", std::int64_t{0}) + amount;
        }
    }
    return granted;
}

std::int64_t RequireIntArg(MethodContext& context, const char* name, std::int64_t min,
                           std::int64_t max) {
    const auto value = ParseInt(context.RequireArg(name), name);
    // Both bounds are allowed values. Text that is no number fails earlier, in ParseInt, with the
    // error for a required parameter.
    if (value < min || value > max) Refuse(std::string(name) + " out of range");
    return value;
}

std::vector<std::string> ParseBareList(std::string_view text, const char* what) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') Bad(what);
    const std::string_view inner = text.substr(1, text.size() - 2);
    std::vector<std::string> values;
    if (inner.empty()) return values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t comma = inner.find(',', start);
        // Without a further comma the count is huge and substr cuts it at the end. For "[a,b]" the
        // inner text "a,b" gives "a" up to position 1, then "b" from position 2; "[a,]" fails on
        // its empty last item.
        const std::string_view item = inner.substr(start, comma - start);
        if (item.empty()) Bad(what);
        values.emplace_back(item);
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return values;
}

bool ParseBool(std::string_view text, const char* what) {
    if (text == "true") return true;
    if (text == "false") return false;
    Bad(what);
}

}  // namespace kestrune::devserver::methods
