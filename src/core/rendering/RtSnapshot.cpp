#include "core/rendering/RtSnapshot.h"

#include "core/juggler/Juggler.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"

#include <utility>

namespace vornhald::rendering {
namespace {

constexpr int kDepthBits = 24;

}  // namespace

RtSnapshot::RtSnapshot(engine::Camera* targetCam, engine::RawImage* rawImage, float scale)
    : _targetCam(targetCam), _rawImage(rawImage), _scale(scale) {
    AllocateRt();
}

RtSnapshot::~RtSnapshot() { Dispose(); }

engine::Camera* RtSnapshot::TargetCam() const { return _targetCam.get(); }

engine::RawImage* RtSnapshot::RawImage() const { return _rawImage.get(); }

void RtSnapshot::AllocateRt() {
    _rawImage->SetEnabled(false);
    const engine::Rect rect = _rawImage->rectTransform()->rect();
    const int width = static_cast<int>(rect.width * _scale);
    const int height = static_cast<int>(rect.height * _scale);
    _renderTexture = engine::RenderTexture::GetTemporary(width, height, kDepthBits,
                                                         engine::RenderTextureFormat::Default);
    _rawImage->SetTexture(_renderTexture);
}

void RtSnapshot::CaptureFrame(std::function<void()> callback) {
    _targetCam->SetTargetTexture(_renderTexture);
    Juggler::StartRoutine(NotifyCaptureComplete(_targetCam, std::move(callback)));
}

engine::Routine RtSnapshot::NotifyCaptureComplete(engine::Ref<engine::Camera> tCam,
                                                  std::function<void()> callback) {
    co_yield nullptr;
    if (tCam) tCam->SetTargetTexture(nullptr);
    if (callback) callback();
}

void RtSnapshot::Dispose() {
    if (!_renderTexture) return;
    if (auto* image = _rawImage.get()) {
        image->SetEnabled(false);
        image->SetTexture(nullptr);
    }
    _rawImage.reset();
    // A capture still in flight would otherwise render into a texture the pool hands out again.
    if (auto* camera = _targetCam.get(); camera && camera->targetTexture() == _renderTexture) {
        camera->SetTargetTexture(nullptr);
    }
    engine::RenderTexture::ReleaseTemporary(_renderTexture);
    _renderTexture.reset();
    _targetCam.reset();
}

}  // namespace vornhald::rendering
