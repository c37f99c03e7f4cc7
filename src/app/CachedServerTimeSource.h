#pragma once

#include "content/library/IServerTimeSource.h"

namespace kestrune {

// The game's cached server clock (TimeUtil) as the content code asks for it.
class CachedServerTimeSource final : public IServerTimeSource {
public:
    std::int32_t GetCachedServerTime() const override;
};

}  // namespace kestrune
