#pragma once

#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class PlayableAsset;
class TimelineTrack;

// The track and clip types that timeline assets name: a track type makes its runtime track, a
// clip type makes its playable asset from the clip's data. Process-wide; registering a name
// again replaces it.
class TimelineTypeRegistry {
public:
    using TrackFactory = std::function<std::shared_ptr<TimelineTrack>()>;
    using ClipFactory = std::function<std::shared_ptr<PlayableAsset>(const json::Value& data)>;
    // The assets the clip's data names, by name (TimelineAsset::Clip::assets).
    using ClipAssets = std::map<std::string, std::shared_ptr<Object>>;
    using ClipWithAssetsFactory = std::function<std::shared_ptr<PlayableAsset>(
        const json::Value& data, const ClipAssets& assets)>;

    static void RegisterTrack(std::string type, TrackFactory factory);
    static void RegisterClip(std::string type, ClipFactory factory);
    static void RegisterClip(std::string type, ClipWithAssetsFactory factory);
    template <class Track>
    static void RegisterTrack(std::string type) {
        RegisterTrack(std::move(type), [] { return Object::Make<Track>(); });
    }

    // Null when unknown.
    static std::shared_ptr<TimelineTrack> MakeTrack(std::string_view type);
    static std::shared_ptr<PlayableAsset> MakeClip(std::string_view type, const json::Value& data,
                                                   const ClipAssets& assets = {});
    static bool HasTrack(std::string_view type);
    static bool HasClip(std::string_view type);
};

}  // namespace engine
