/*
 * Turns a loaded asset's track and clip data into runtime tracks and keeps one result per asset in
 * a process-wide cache. TimelineInstance::For runs the constructor only on a cache miss, and the
 * constructor asks TimelineTypeRegistry for each track and clip, so types have to be registered
 * before the asset is first looked up.
 */
#include "platform/engine/timeline/TimelineInstance.h"

#include "platform/engine/assets/TimelineAsset.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/timeline/PlayableAsset.h"
#include "platform/engine/timeline/TimelineTrack.h"
#include "platform/engine/timeline/TimelineTypeRegistry.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

// The asset is held weakly so the cache doesn't keep it loaded; the instance is held strongly
// until a later For call finds the asset gone.
struct CacheEntry {
    std::weak_ptr<TimelineAsset> asset;
    std::shared_ptr<TimelineInstance> instance;
};

std::map<const TimelineAsset*, CacheEntry>& Cache() {
    static std::map<const TimelineAsset*, CacheEntry> cache;
    return cache;
}

}  // namespace

TimelineInstance::TimelineInstance(const TimelineAsset& asset) {
    for (const TimelineAsset::Track& data : asset.tracks()) {
        std::shared_ptr<TimelineTrack> track = TimelineTypeRegistry::MakeTrack(data.type);
        if (!track) {
            Log::Warning("Timeline '" + asset.name() + "': no track type '" + data.type +
                         "' is registered; track '" + data.name + "' plays without a mixer");
            track = Object::Make<TimelineTrack>();
        }
        track->SetName(data.name);
        track->type_ = data.type;
        track->muted_ = data.muted;
        track->timeline_ = this;
        for (const TimelineAsset::Clip& clipData : data.clips) {
            TimelineClip clip;
            clip.displayName = clipData.name;
            clip.start = clipData.start;
            clip.duration = clipData.duration;
            clip.type = clipData.type;
            clip.data = clipData.data;
            clip.asset =
                TimelineTypeRegistry::MakeClip(clipData.type, clipData.data, clipData.assets);
            if (!clip.asset) {
                Log::Warning("Timeline '" + asset.name() + "': no clip type '" + clipData.type +
                             "' is registered; clip '" + clipData.name + "' plays empty");
            }
            track->clips_.push_back(std::move(clip));
        }
        tracks_.push_back(std::move(track));
    }
}

TimelineInstance::~TimelineInstance() {
    // Tracks are shared and can outlive the instance through other holders, so their raw back
    // pointer is cleared.
    for (const auto& track : tracks_) track->timeline_ = nullptr;
}

std::shared_ptr<TimelineInstance> TimelineInstance::For(
    const std::shared_ptr<TimelineAsset>& asset) {
    if (!asset) return nullptr;
    auto& cache = Cache();
    // Must run before the lookup: the key is a bare address, which a new asset may reuse, and a
    // stale entry would give it the old asset's tracks.
    std::erase_if(cache, [](const auto& entry) { return entry.second.asset.expired(); });
    auto& entry = cache[asset.get()];
    if (!entry.instance) {
        entry.asset = asset;
        entry.instance = std::make_shared<TimelineInstance>(*asset);
    }
    return entry.instance;
}

TimelineTrack* TimelineInstance::FindTrack(std::string_view name) const {
    for (const auto& track : tracks_) {
        // With duplicate names the first track wins.
        if (track->name() == name) return track.get();
    }
    return nullptr;
}

double TimelineInstance::duration() const {
    // An empty timeline lasts 0. Clips from 0 to 2 and from 1 to 5 give 5; muted tracks count too.
    double end = 0.0;
    for (const auto& track : tracks_) {
        for (const TimelineClip& clip : track->clips()) end = std::max(end, clip.end());
    }
    return end;
}

}  // namespace engine
