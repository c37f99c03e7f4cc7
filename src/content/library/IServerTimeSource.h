#pragma once

#include <cstdint>

namespace kestrune {

// The game's cached server clock, as the application shell keeps it: the device's UTC time in
// whole Unix seconds plus the last measured difference to the server (which includes the
// administrator's time shift). Content code asks through this interface so that it does not
// depend on the shell; the shell's time utility answers it, tests fix it.
class IServerTimeSource {
public:
    virtual ~IServerTimeSource() = default;

    virtual std::int32_t GetCachedServerTime() const = 0;
};

}  // namespace kestrune
