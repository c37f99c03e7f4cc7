#pragma once

#include "platform/engine/core/Ref.h"
#include "platform/engine/core/Routine.h"

#include <functional>
#include <memory>

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace vornhald::rendering {

// A still picture of what a camera sees, shown by a raw image. The picture is a temporary render
// texture of the image's size times `scale`, owned from construction until Dispose (which the
// destructor runs too, so a forgotten Dispose leaks no pool texture). The image stays hidden
// until the caller enables it.
//
// CaptureFrame points the camera at the texture for the current frame; one frame later the
// camera goes back to the screen and the callback runs. Routines run on the Juggler, so it must
// have been started.
class RtSnapshot {
public:
    RtSnapshot(engine::Camera* targetCam, engine::RawImage* rawImage, float scale);
    ~RtSnapshot();
    RtSnapshot(const RtSnapshot&) = delete;
    RtSnapshot& operator=(const RtSnapshot&) = delete;

    // Null after Dispose, or once the object is destroyed.
    engine::Camera* TargetCam() const;
    engine::RawImage* RawImage() const;

    // The callback may be empty.
    void CaptureFrame(std::function<void()> callback);
    // Hides the image without a texture and gives the texture back to the pool. Only the first
    // call does anything.
    void Dispose();

private:
    void AllocateRt();
    static engine::Routine NotifyCaptureComplete(engine::Ref<engine::Camera> tCam,
                                                 std::function<void()> callback);

    engine::Ref<engine::Camera> _targetCam;
    engine::Ref<engine::RawImage> _rawImage;
    std::shared_ptr<engine::RenderTexture> _renderTexture;
    float _scale;
};

}  // namespace vornhald::rendering
