#pragma once

#include "platform/engine/core/Binder.h"
#include "platform/engine/core/Object.h"
#include "platform/json/Value.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A timeline as data: tracks of clips, each clip with a start, a duration, the name of its
// playable type and data of its own that only the player of that type reads.
class TimelineAsset : public Object {
public:
    struct Clip {
        std::string name;
        double start = 0.0;
        double duration = 0.0;
        std::string type;
        json::Value data;
        // The assets that `data` names as {"asset": NAME}, by name, found when the timeline was
        // read from its bundle.
        std::map<std::string, std::shared_ptr<Object>> assets;

        double end() const { return start + duration; }
    };
    struct Track {
        std::string name;
        std::string type;
        bool muted = false;
        std::vector<Clip> clips;
    };

    TimelineAsset(std::string name, std::vector<Track> tracks);

    // {"tracks": [{"name": "Fade", "type": "CanvasGroupTrack", "muted": false, "clips":
    //   [{"name": "In", "start": 0, "duration": 0.5, "type": "FadeClip", "data": {...}}]}]}.
    // A clip's data refers to another asset of the bundle as {"asset": NAME}; `lookup` finds
    // it. Throws std::invalid_argument when malformed (a negative start or duration) or when a
    // named asset does not exist; without a lookup, names are left unresolved.
    static std::shared_ptr<TimelineAsset> FromJson(const json::Value& description, std::string name,
                                                   const AssetLookup& lookup = {});

    const std::vector<Track>& tracks() const { return tracks_; }
    // The end of the last clip.
    double duration() const;

private:
    std::vector<Track> tracks_;
};

}  // namespace engine
