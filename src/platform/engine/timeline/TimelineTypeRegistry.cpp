/*
 * Keeps two process-wide tables from type name to factory, one for tracks and one for clips. Both
 * forms of clip registration end in the same table, because a factory that takes only data is
 * wrapped to ignore the assets, so MakeClip calls them alike.
 */
#include "platform/engine/timeline/TimelineTypeRegistry.h"

#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/TimelineTrack.h"

#include <map>

namespace engine {
namespace {

struct Registry {
    // std::less<> lets find take a string_view without building a string.
    std::map<std::string, TimelineTypeRegistry::TrackFactory, std::less<>> tracks;
    std::map<std::string, TimelineTypeRegistry::ClipWithAssetsFactory, std::less<>> clips;
};

Registry& State() {
    // Built on first use, so registering from another file's static initialiser works.
    static Registry registry;
    return registry;
}

}  // namespace

void TimelineTypeRegistry::RegisterTrack(std::string type, TrackFactory factory) {
    State().tracks[std::move(type)] = std::move(factory);
}

void TimelineTypeRegistry::RegisterClip(std::string type, ClipFactory factory) {
    if (!factory) {
        // Stored empty rather than wrapped: a wrapper would look callable to MakeClip and throw
        // std::bad_function_call when run.
        State().clips[std::move(type)] = nullptr;
        return;
    }
    State().clips[std::move(type)] = [factory = std::move(factory)](const json::Value& data,
                                                                    const ClipAssets&) {
        return factory(data);
    };
}

void TimelineTypeRegistry::RegisterClip(std::string type, ClipWithAssetsFactory factory) {
    State().clips[std::move(type)] = std::move(factory);
}

std::shared_ptr<TimelineTrack> TimelineTypeRegistry::MakeTrack(std::string_view type) {
    const auto& tracks = State().tracks;
    const auto found = tracks.find(type);
    return found != tracks.end() && found->second ? found->second() : nullptr;
}

std::shared_ptr<PlayableAsset> TimelineTypeRegistry::MakeClip(std::string_view type,
                                                              const json::Value& data,
                                                              const ClipAssets& assets) {
    const auto& clips = State().clips;
    const auto found = clips.find(type);
    return found != clips.end() && found->second ? found->second(data, assets) : nullptr;
}

// Also true for a name registered with an empty factory, for which MakeTrack returns null.
bool TimelineTypeRegistry::HasTrack(std::string_view type) { return State().tracks.contains(type); }

bool TimelineTypeRegistry::HasClip(std::string_view type) { return State().clips.contains(type); }

}  // namespace engine
