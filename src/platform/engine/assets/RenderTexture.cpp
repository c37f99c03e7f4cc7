/*
 * Keeps RGBA pixels in main memory, allocated on first use, and recycles temporary textures
 * through one process-wide pool. Writing allocates storage when needed; Release frees it but keeps
 * the size, so the same object can be filled again. Changes of the storage take a fresh number
 * from Texture2D's counter, which lets a reader notice them by comparing versions. The pool, the
 * active texture and the screen source are static state used without a lock.
 */
#include "platform/engine/assets/RenderTexture.h"

#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/core/ComponentRegistry.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/math/Rect.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// `free` lists only textures given back; one that is handed out is known by its own temporary_
// flag. `active` is an owning reference, so a target stays alive while it is set.
struct Pool {
    std::vector<std::shared_ptr<RenderTexture>> free;
    std::shared_ptr<RenderTexture> active;
};

Pool& State() {
    static Pool pool;
    return pool;
}

// A fixed registration, like the component types: not reset between tests.
RenderTexture::ScreenSource& Source() {
    static RenderTexture::ScreenSource source = nullptr;
    return source;
}

// Clamping first keeps the result within 0 to 255: 1.7 gives 255, and 0.5 gives 127.5, rounded to
// 128.
std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(channel) * 255.0f));
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depth, RenderTextureFormat format)
    : Object("RenderTexture"),
      width_(std::max(1, width)),
      height_(std::max(1, height)),
      depth_(depth),
      format_(format) {}

bool RenderTexture::Create() {
    // A repeated call leaves contents and version alone, so Clear and MutablePixels can call this
    // unconditionally.
    if (created_) return true;
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
    contentVersion_ = Texture2D::NextContentVersion();
    created_ = true;
    return true;
}

void RenderTexture::Release() {
    pixels_.clear();
    // clear() alone would keep the capacity; this asks for the memory back.
    pixels_.shrink_to_fit();
    contentVersion_ = Texture2D::NextContentVersion();
    created_ = false;
}

void RenderTexture::Clear(Color color) {
    Create();
    const std::uint8_t rgba[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                  ToByte(color.a)};
    for (std::size_t i = 0; i < pixels_.size(); i += 4) std::copy(rgba, rgba + 4, &pixels_[i]);
    contentVersion_ = Texture2D::NextContentVersion();
}

std::uint8_t* RenderTexture::MutablePixels() {
    Create();
    // The version changes when the pointer is handed out, before the caller draws. Ask again for
    // each round of drawing, and drop the pointer once Release is called.
    contentVersion_ = Texture2D::NextContentVersion();
    return pixels_.data();
}

Color RenderTexture::GetPixel(int x, int y) const {
    // Without storage there is nothing to index, so the texture reads as transparent.
    if (!created_) return Color::clear();
    // Coordinates outside take the nearest edge pixel: x = -3 reads column 0.
    const int cx = std::clamp(x, 0, width_ - 1);
    const int cy = std::clamp(y, 0, height_ - 1);
    const std::size_t at =
        (static_cast<std::size_t>(cy) * static_cast<std::size_t>(width_) + cx) * 4;
    return {pixels_[at] / 255.0f, pixels_[at + 1] / 255.0f, pixels_[at + 2] / 255.0f,
            pixels_[at + 3] / 255.0f};
}

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth,
                                                           RenderTextureFormat format) {
    Pool& pool = State();
    // The asked sizes are raised to 1 as in the constructor, so a request for 0 x 5 finds a stored
    // 1 x 5. A reused texture still has its earlier pixels; clear it before relying on them.
    const auto match = std::find_if(pool.free.begin(), pool.free.end(), [&](const auto& each) {
        return each->IsAlive() && each->width_ == std::max(1, width) &&
               each->height_ == std::max(1, height) && each->depth_ == depth &&
               each->format_ == format;
    });
    if (match != pool.free.end()) {
        // Copied before the erase, which invalidates `match` and drops the pool's reference.
        std::shared_ptr<RenderTexture> reused = *match;
        pool.free.erase(match);
        return reused;
    }
    auto texture = Object::Make<RenderTexture>(width, height, depth, format);
    texture->temporary_ = true;
    texture->SetName("TempBuffer");
    texture->Create();
    return texture;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture) return;
    if (!texture->temporary_) {
        Log::Error("RenderTexture.ReleaseTemporary: '" + texture->name() +
                   "' was not made by GetTemporary");
        return;
    }
    Pool& pool = State();
    // A second release is ignored; listing the texture twice would hand it to two users at once.
    if (IsFreeTemporary(texture.get())) return;
    if (pool.active == texture) pool.active = nullptr;
    pool.free.push_back(texture);
}

std::size_t RenderTexture::freeTemporaryCount() { return State().free.size(); }

bool RenderTexture::IsFreeTemporary(const RenderTexture* texture) {
    const Pool& pool = State();
    return std::any_of(pool.free.begin(), pool.free.end(),
                       [texture](const auto& each) { return each.get() == texture; });
}

void RenderTexture::ReadPixels(Texture2D& into, const Rect& source, int destX, int destY) {
    std::shared_ptr<RenderTexture> from = active();
    if (!from) {
        ComponentRegistry::RegisterEngineComponents();
        // Asked for only after the registration above, which is what sets the screen source.
        if (Source() != nullptr) from = Source()();
    }
    // Casts cut fractions off, so 10.9 becomes 10; a width or height below 1 copies nothing.
    const int x0 = static_cast<int>(source.x);
    const int y0 = static_cast<int>(source.y);
    const int width = static_cast<int>(source.width);
    const int height = static_cast<int>(source.height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x0 + x;
            const int sy = y0 + y;
            const int dx = destX + x;
            const int dy = destY + y;
            if (dx < 0 || dy < 0 || dx >= into.width() || dy >= into.height()) continue;
            // Skipped here because GetPixel would clamp and smear the edge pixels outwards.
            if (from && (sx < 0 || sy < 0 || sx >= from->width() || sy >= from->height())) continue;
            into.SetPixel(dx, dy, from ? from->GetPixel(sx, sy) : Color::black());
        }
    }
}

void RenderTexture::SetScreenSource(ScreenSource source) { Source() = source; }

std::shared_ptr<RenderTexture> RenderTexture::active() { return State().active; }
void RenderTexture::SetActive(std::shared_ptr<RenderTexture> texture) {
    State().active = std::move(texture);
}

// The old pool is destroyed on return, when State() is already empty. The screen source stays
// registered.
void RenderTexture::ResetClassState() { Pool old = std::exchange(State(), Pool{}); }

}  // namespace engine
