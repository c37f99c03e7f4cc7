#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class TimelineAsset;
class TimelineTrack;

// The runtime tracks of one loaded timeline asset, made from its data through the
// TimelineTypeRegistry once per asset and shared by every director that plays it. A track type
// nobody registered plays as a plain track, a clip type nobody registered as an empty clip
// (both with a warning).
class TimelineInstance {
public:
    explicit TimelineInstance(const TimelineAsset& asset);
    ~TimelineInstance();
    TimelineInstance(const TimelineInstance&) = delete;
    TimelineInstance& operator=(const TimelineInstance&) = delete;

    // Null for a null asset.
    static std::shared_ptr<TimelineInstance> For(const std::shared_ptr<TimelineAsset>& asset);

    const std::vector<std::shared_ptr<TimelineTrack>>& GetOutputTracks() const { return tracks_; }
    // Null when no track has that name.
    TimelineTrack* FindTrack(std::string_view name) const;
    // The end of the last clip.
    double duration() const;

private:
    std::vector<std::shared_ptr<TimelineTrack>> tracks_;
};

}  // namespace engine
