#pragma once

#include "debug/hud/HUDWidget.h"
#include "platform/engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Binder;
class Button;
class Text;
}  // namespace engine

namespace kestrune::debugging {

// Shows when this build was made, in the device's local time.
class BuildDateWidget : public HUDWidget {
public:
    // Seconds since 1970-01-01 00:00:00 UTC at which this build was made.
    static constexpr std::int64_t BuildTimestamp = 1731664796;

    void Initialize() override;
    void Draw() override {}
    // "11/15/2024 09:59:56" for the build moment in the local zone.
    static std::string BuildTimeText();

    void Bind(engine::Binder& binder);

private:
    engine::Ref<engine::Text> _text;
};

}  // namespace kestrune::debugging
