/*
 * Holds one flag for the whole process, true until a caller sets it otherwise.
 */
#include "core/timelines/TimelinePlayMode.h"

namespace vornhald::timelines {
namespace {

bool playing = true;

}  // namespace

bool TimelinePlayMode::IsPlaying() { return playing; }

void TimelinePlayMode::SetPlaying(bool value) { playing = value; }

}  // namespace vornhald::timelines
