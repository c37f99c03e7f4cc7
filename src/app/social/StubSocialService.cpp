/*
 * Answers the social service calls locally and without waiting: the two void methods just write a
 * log line, and the fetch returns a task that already holds its profile.
 */
#include "app/social/StubSocialService.h"

#include "core/device/OperatingSystem.h"
#include "core/logging/Debug.h"
#include "core/utils/TimeUtil.h"
#include "platform/tasks/CompletionSource.h"

namespace kestrune {

void StubSocialService::Initialize() { VH_LOG("StubSocialService-Initialize"); }

tasks::Task<std::optional<UserProfile>> StubSocialService::FetchUserProfile() {
    tasks::CompletionSource<std::optional<UserProfile>> source;
    // The timestamp is part of the Id, so fetches made in different seconds give different Ids.
    source.TrySetResult(UserProfile{"Stub-" + vornhald::device::OperatingSystem::Name() + "-" +
                                    std::to_string(vornhald::utils::TimeUtil::GetTimestamp())});
    return source.Task();
}

void StubSocialService::SetupUserProfile(const std::optional<UserProfile>& profile) {
    static_cast<void>(profile);
    VH_LOG("StubSocialService-SetupUserProfile");
}

}  // namespace kestrune
