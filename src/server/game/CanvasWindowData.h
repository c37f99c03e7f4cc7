#pragma once

#include "platform/json/Fields.h"
#include "server/responses/InitConnectionResponse.h"

#include <cstdint>
#include <string>

namespace kestrune {

// What the page around the browser build's canvas tells the game, read with the field
// serializer: the canvas size, the connection data, the device type ("mobile", "desktop") and
// whether full screen is offered. The panels manager of the browser build shows its full-screen
// panel when full screen is offered on a mobile device; on Android the record is not read.
struct CanvasWindowData {
    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    Size canvasSize;
    InitConnectionResponse::GameData game;
    std::string deviceType;
    bool fullscreenAvailable = false;

    // The browser build's rule for its full-screen panel.
    bool OffersFullscreenPanel() const { return fullscreenAvailable && deviceType == "mobile"; }
};

JSON_FIELDS(CanvasWindowData::Size, width, height)
JSON_FIELDS(CanvasWindowData, canvasSize, game, deviceType, fullscreenAvailable)

}  // namespace kestrune
