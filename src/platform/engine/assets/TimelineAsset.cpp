/*
 * Builds a timeline from a JSON description and works out its length. FromJson walks the tracks
 * and passes each clip to ReadClip, which fills the fields and then lets ResolveAssets search the
 * clip's own data for asset references. The object is made only after every track has been read,
 * so a failure throws and leaves no half-read timeline behind.
 */
#include "platform/engine/assets/TimelineAsset.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace engine {
namespace {

// Every {"asset": NAME} below `value`, found through `lookup`.
void ResolveAssets(const json::Value& value, const AssetLookup& lookup, TimelineAsset::Clip& clip,
                   const std::string& timeline) {
    if (value.is_object()) {
        const auto named = value.find("asset");
        // Only an object whose single member is a string called "asset" is a reference. {"asset":
        // "a", "x": 1} is walked as ordinary data, and its strings are then ignored.
        if (value.size() == 1 && named != value.end() && named->is_string()) {
            const std::string assetName = named->get<std::string>();
            // The reference carries no type, so the lookup is asked for the base type Object.
            std::shared_ptr<Object> asset = lookup(assetName, typeid(Object));
            if (!asset) {
                throw std::invalid_argument("TimelineAsset '" + timeline + "': clip '" + clip.name +
                                            "' refers to the asset '" + assetName +
                                            "', which does not exist");
            }
            // Keyed by name, so a clip that refers to the same asset twice keeps one entry.
            clip.assets[assetName] = std::move(asset);
            return;
        }
        for (const auto& [key, child] : value.items()) ResolveAssets(child, lookup, clip, timeline);
    } else if (value.is_array()) {
        for (const json::Value& child : value) ResolveAssets(child, lookup, clip, timeline);
    }
}

TimelineAsset::Clip ReadClip(const json::Value& in, const std::string& timeline,
                             const AssetLookup& lookup) {
    TimelineAsset::Clip clip;
    clip.name = in.value("name", std::string());
    clip.start = in.value("start", 0.0);
    clip.duration = in.value("duration", 0.0);
    clip.type = in.value("type", std::string());
    clip.data = in.value("data", json::Value::object());
    // Zero passes for both: a clip may start at 0 and last 0 seconds.
    if (clip.start < 0.0 || clip.duration < 0.0) {
        throw std::invalid_argument("TimelineAsset '" + timeline + "': clip '" + clip.name +
                                    "' has a negative start or duration");
    }
    // Without a lookup `assets` stays empty and the names remain only in `data`.
    if (lookup) ResolveAssets(clip.data, lookup, clip, timeline);
    return clip;
}

}  // namespace

TimelineAsset::TimelineAsset(std::string name, std::vector<Track> tracks)
    : Object(std::move(name)), tracks_(std::move(tracks)) {}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const json::Value& description,
                                                       std::string name,
                                                       const AssetLookup& lookup) {
    if (!description.is_object()) {
        throw std::invalid_argument("TimelineAsset '" + name + "': the description is no object");
    }
    std::vector<Track> tracks;
    // JSON errors become std::invalid_argument that names the timeline, so callers handle one
    // exception type. Those thrown by ReadClip pass through unchanged.
    try {
        for (const json::Value& in : description.value("tracks", json::Value::array())) {
            Track track;
            track.name = in.value("name", std::string());
            track.type = in.value("type", std::string());
            track.muted = in.value("muted", false);
            for (const json::Value& clip : in.value("clips", json::Value::array())) {
                track.clips.push_back(ReadClip(clip, name, lookup));
            }
            tracks.push_back(std::move(track));
        }
    } catch (const json::Value::exception& error) {
        throw std::invalid_argument("TimelineAsset '" + name + "': " + error.what());
    }
    // `name` is moved only here because the error messages above still read it.
    return Object::Make<TimelineAsset>(std::move(name), std::move(tracks));
}

double TimelineAsset::duration() const {
    double end = 0.0;
    for (const Track& track : tracks_) {
        // Clips need no order and may overlap: with 0 + 0.5 and 0.2 + 1.0 the result is 1.2. Muted
        // tracks count too, and a timeline without clips gives 0.
        for (const Clip& clip : track.clips) end = std::max(end, clip.end());
    }
    return end;
}

}  // namespace engine
