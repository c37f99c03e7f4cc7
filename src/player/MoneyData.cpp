/*
 * Replaces the whole currency list, so entries the source lacks disappear.
 */
#include "player/MoneyData.h"

namespace kestrune {

void MoneyData::CopyFrom(const MoneyData& source) {
    if (&source == this) return;
    Counts = source.Counts;
}

}  // namespace kestrune
