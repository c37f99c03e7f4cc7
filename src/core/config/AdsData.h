/*
 * Holds the configured platforms by value, each with its name, guid, flag bits and two events
 * raised by DispatchApply and DispatchRemove.
 */
#pragma once

#include "core/types/Event.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vornhald::config {

// The advertising platforms of the build.
class AdsData {
public:
    // With copying written out there is no implicit move, so a vector of platforms copies them
    // when it grows, and the new elements start without subscribers.
    class Platform {
    public:
        Platform() = default;
        Platform(std::string name, std::string guid, std::int32_t networkFlags)
            : Name(std::move(name)), Guid(std::move(guid)), _networkFlags(networkFlags) {}
        // A copy carries the values; subscribers stay with the original.
        Platform(const Platform& other)
            : Name(other.Name), Guid(other.Guid), _networkFlags(other._networkFlags) {}
        // The target keeps its own subscribers, which from then on hear events of a platform with
        // the new values.
        Platform& operator=(const Platform& other) {
            Name = other.Name;
            Guid = other.Guid;
            _networkFlags = other._networkFlags;
            return *this;
        }

        // Bit flags of the ad networks.
        std::int32_t NetworkFlags() const { return _networkFlags; }
        Event<>& OnApply() { return _onApply; }
        Event<>& OnRemove() { return _onRemove; }
        void DispatchApply() { _onApply.Raise(); }
        void DispatchRemove() { _onRemove.Raise(); }

        std::string Name;
        std::string Guid;

    private:
        std::int32_t _networkFlags = 0;
        Event<> _onApply;
        Event<> _onRemove;
    };

    AdsData() = default;
    explicit AdsData(std::vector<Platform> platforms) : _platforms(std::move(platforms)) {}

    // The elements are const and OnApply and OnRemove are not, so subscribing needs a non-const
    // Platform.
    const std::vector<Platform>& Platforms() const { return _platforms; }

private:
    std::vector<Platform> _platforms;
};

}  // namespace vornhald::config
