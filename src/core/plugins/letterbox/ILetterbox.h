#pragma once

namespace vornhald::plugins {

// Bars around the game that keep a fixed aspect ratio.
class ILetterbox {
public:
    virtual ~ILetterbox() = default;

    virtual void SetAspectRatio(float x, float y) = 0;
    virtual void Destroy() = 0;
};

}  // namespace vornhald::plugins
