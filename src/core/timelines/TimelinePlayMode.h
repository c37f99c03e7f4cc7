#pragma once

namespace vornhald::timelines {

// Whether timelines run in the game or are being authored. The engine layer has no editor, so
// the game always plays; a tool that builds timeline graphs to inspect or record them switches
// it off. The retarget and jump steps act only while playing; the info track records its
// bindings only while authoring.
class TimelinePlayMode {
public:
    static bool IsPlaying();
    static void SetPlaying(bool playing);
};

}  // namespace vornhald::timelines
