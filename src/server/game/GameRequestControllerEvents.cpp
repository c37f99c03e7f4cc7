// The events and drops of GameRequestController's answers, and the acknowledgement of new
// events with "events.complete".

#include "server/game/GameRequestController.h"

#include "core/logging/Debug.h"
#include "player/PlayerController.h"
#include "server/game/EEventStatus.h"
#include "server/requests/EventsCompleteRequest.h"
#include "server/responses/EventsCompleteResponse.h"

#include <algorithm>

namespace kestrune {
namespace {

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

// Passes on events that are not already awaiting acknowledgement, then acknowledges the new ones.
// An absent or empty list, or one holding nothing but pending ids, leaves early, so the sync timer
// is not reset either.
void GameRequestController::HandleEvents(const std::optional<std::vector<ResponseEvent>>& events,
                                         bool handleDrops, bool resetTimer) {
    if (!events || events->empty()) return;
    std::vector<ResponseEvent> dispatched;
    for (const auto& event : *events) {
        // An id stays in _eventsToApply until its acknowledgement succeeds, so an event the server
        // repeats in the meantime is not raised twice.
        if (Contains(_eventsToApply, event.id)) continue;
        // Drops are raised for new events alone, and before OnEventsGet; the event's type number
        // doubles as the drop place.
        if (handleDrops && event.status == static_cast<std::int32_t>(EEventStatus::New) &&
            event.drop && !event.drop->empty()) {
            HandleDrops(event.drop, static_cast<EDropPlace>(event.type));
        }
        dispatched.push_back(event);
    }
    if (dispatched.empty()) return;
    if (OnEventsGet.HasSubscribers()) OnEventsGet.Raise(dispatched);

    std::vector<std::string> ids;
    for (const auto& event : dispatched) {
        // Events with another status still reach the subscribers above but are not sent for
        // acknowledgement. New ones are acknowledged even when nobody subscribes.
        if (event.status == static_cast<std::int32_t>(EEventStatus::New)) ids.push_back(event.id);
    }
    if (!ids.empty()) EventsCompleteRequest(ids, nullptr);
    if (resetTimer) ResetSyncTimer();
}

void GameRequestController::HandleDrops(const std::optional<std::vector<ResponseDrop>>& drop,
                                        EDropPlace place) {
    if (!drop || drop->empty() || !OnDropsGet.HasSubscribers()) return;
    OnDropsGet.Raise(*drop, place);
}

void GameRequestController::HandleUser(const ResponseUser& user) {
    // An empty version part in the answer keeps the stored one. The warning needs two non-empty,
    // differing values, so the first version received is stored silently.
    if (!user.version.core.empty()) {
        if (!_version.core.empty() && _version.core != user.version.core)
            VH_LOG_WARNING("new version.code. " + _version.core + "->" + user.version.core);
        _version.core = user.version.core;
    }
    if (!user.version.project.empty()) {
        if (!_version.project.empty() && _version.project != user.version.project)
            VH_LOG_WARNING("new version.project. " + _version.project + "->" +
                           user.version.project);
        _version.project = user.version.project;
    }
    _playerController->UpdateFromServer(user);
}

void GameRequestController::HandleShopPurchase(const ResponseUser& user) {
    _playerController->UpdateShopPurchaseFromServer(user);
}

void GameRequestController::HandleBetReward(const ResponseUser::BetReward& betReward) {
    // A reward id of zero or below counts as no reward.
    if (betReward.id <= 0 || !OnBetRewardGet.HasSubscribers()) return;
    OnBetRewardGet.Raise(betReward);
}

void GameRequestController::HandleWeekQuests(
    const std::optional<std::vector<ResponseWekQuestChanges>>& quests) {
    if (!quests || quests->empty() || !OnQuestsChanges.HasSubscribers()) return;
    OnQuestsChanges.Raise(*quests);
}

void GameRequestController::EventsCompleteRequest(
    const std::vector<std::string>& eventsForApply,
    std::function<void(const EventsCompleteResponse&)> callback) {
    // Ids are queued before sending and stay queued if the request can't start or fails, so the
    // next call sends them again with its own.
    _eventsToApply.insert(_eventsToApply.end(), eventsForApply.begin(), eventsForApply.end());
    // The full qualification is needed because the unqualified name finds this member function
    // instead of the request class.
    auto process = ::kestrune::EventsCompleteRequest::Send(_eventsToApply);
    if (!process) return;
    process->Handle(
        [this, alive = std::weak_ptr<int>(_alive), eventsForApply, callback = std::move(callback)](
            const vornhald::server::RequestResult<EventsCompleteResponse>& result) {
            // The alive token is tested first, since everything after it touches members. On
            // failure the callback is not called.
            if (alive.expired() || !result.isSuccess || !result.data) return;
            std::vector<std::string> remaining;
            for (const auto& id : _eventsToApply) {
                // Removes this call's ids and collapses duplicates, while ids queued by a later
                // call during the request are kept.
                if (!Contains(eventsForApply, id) && !Contains(remaining, id))
                    remaining.push_back(id);
            }
            // The list must be updated before HandleEvents, which filters against it and may
            // append to it by starting another acknowledgement.
            _eventsToApply = std::move(remaining);
            HandleEvents(result.data->events, true, true);
            HandleUser(result.data->user);
            if (callback) callback(*result.data);
        });
}

// Offline events are raised and acknowledged like others, but without raising their drops or
// resetting the sync timer.
void GameRequestController::HandleOfflineDrop() { HandleEvents(_offlineEvents, false, false); }

}  // namespace kestrune
