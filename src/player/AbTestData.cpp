/*
 * Replaces the stored test values as a set and reports whether that changed anything.
 */
#include "player/AbTestData.h"

namespace kestrune {

bool AbTestData::SetData(std::int32_t newId, const std::string& newLibver,
                         const std::string& newTrack, const std::string& newName) {
    // Compared before the assignments, after which nothing would differ.
    const bool changed = id != newId || libver != newLibver || track != newTrack || name != newName;
    id = newId;
    libver = newLibver;
    track = newTrack;
    name = newName;
    return changed;
}

bool AbTestData::SetMainMode() { return SetData(0, "null", "", ""); }

}  // namespace kestrune
