#include "platform/engine/assets/TimelineAsset.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

TimelineAsset::Clip ReadClip(const json::Value& in, const std::string& timeline) {
    TimelineAsset::Clip clip;
    clip.name = in.value("name", std::string());
    clip.start = in.value("start", 0.0);
    clip.duration = in.value("duration", 0.0);
    clip.type = in.value("type", std::string());
    clip.data = in.value("data", json::Value::object());
    if (clip.start < 0.0 || clip.duration < 0.0) {
        throw std::invalid_argument("TimelineAsset '" + timeline + "': clip '" + clip.name +
                                    "' has a negative start or duration");
    }
    return clip;
}

}  // namespace

TimelineAsset::TimelineAsset(std::string name, std::vector<Track> tracks)
    : Object(std::move(name)), tracks_(std::move(tracks)) {}

std::shared_ptr<TimelineAsset> TimelineAsset::FromJson(const json::Value& description,
                                                       std::string name) {
    if (!description.is_object()) {
        throw std::invalid_argument("TimelineAsset '" + name + "': the description is no object");
    }
    std::vector<Track> tracks;
    try {
        for (const json::Value& in : description.value("tracks", json::Value::array())) {
            Track track;
            track.name = in.value("name", std::string());
            track.type = in.value("type", std::string());
            track.muted = in.value("muted", false);
            for (const json::Value& clip : in.value("clips", json::Value::array())) {
                track.clips.push_back(ReadClip(clip, name));
            }
            tracks.push_back(std::move(track));
        }
    } catch (const json::Value::exception& error) {
        throw std::invalid_argument("TimelineAsset '" + name + "': " + error.what());
    }
    return Object::Make<TimelineAsset>(std::move(name), std::move(tracks));
}

double TimelineAsset::duration() const {
    double end = 0.0;
    for (const Track& track : tracks_) {
        for (const Clip& clip : track.clips) end = std::max(end, clip.end());
    }
    return end;
}

}  // namespace engine
