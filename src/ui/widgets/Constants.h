#pragma once

namespace kestrune::ui {

// The frame unit of the UI's hand-made animations: keyframe times are whole numbers of it.
class Constants {
public:
    static constexpr float ONE_FRAME_IN_SECONDS = 0.017f;
};

}  // namespace kestrune::ui
