#pragma once

namespace kestrune::ui {

// What the disconnection window needs of the tutorial: whether a step plays, and turning the
// tutorial's interaction locker, layer and dimming hider off while the window is open and on
// again when the connection is back. The tutorial controller answers it once it exists; until
// then the windows manager passes none.
class ITutorialHider {
public:
    virtual ~ITutorialHider() = default;

    virtual bool IsPlaying() const = 0;
    virtual void DisableHiderOnDisconnection() = 0;
    virtual void EnableHiderOnDisconnection() = 0;
};

}  // namespace kestrune::ui
