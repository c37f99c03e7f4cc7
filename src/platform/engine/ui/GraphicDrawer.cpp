/*
 * Turns one graphic into quads, triangles or text for the rasterizer. Draw builds an affine map
 * from the rect's local space to target pixels, then picks a path by the graphic's dynamic type.
 * Images become a list of quads chosen by image type, or for radial fills a fan of triangles; a
 * raw image is one quad, whose pixels may be swapped for an inverted copy kept on the image. Shape
 * and texture coordinates are worked out in local units, and the map is applied last, so rotation
 * and scale need no special cases. Image and raw image colours go through Shown, while BoxOf uses
 * the same map to give bounding boxes.
 */
#include "platform/engine/ui/GraphicDrawer.h"

#include "platform/engine/assets/Material.h"
#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Sprite.h"
#include "platform/engine/assets/Texture2D.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/CanvasGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/TextDrawer.h"
#include "platform/engine/ui/UIDissolve.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string_view>

namespace engine {
namespace {

// Degrees times this gives radians; dividing by it goes back, as DrawFilled does with atan2.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
// The shader of a raw image's material that draws the image as an inverted mask.
constexpr std::string_view kInvertedMaskShader = "UI/InvertedMask";

// Where a ray from `from` at `angle` (radians) leaves `area`; `from` lies inside or on it.
Vector2 RayToEdge(const Rect& area, Vector2 from, float angle) {
    // The direction has length 1, so t is a distance, and the nearer of the two sides faced is
    // where the ray leaves. From the middle of a 4 by 2 area at 45 degrees, x gives 2 / 0.707 =
    // 2.83 and y gives 1 / 0.707 = 1.41, so the ray leaves through the top at (1, 1).
    const Vector2 direction(std::cos(angle), std::sin(angle));
    float reach = std::numeric_limits<float>::infinity();
    constexpr float kTiny = 1e-6f;
    // A ray almost parallel to an axis does not meet that axis's sides in any useful distance, and
    // dividing by its tiny component would blow up.
    if (std::fabs(direction.x) > kTiny) {
        const float t = ((direction.x > 0.0f ? area.xMax() : area.xMin()) - from.x) / direction.x;
        // A negative t means the side lies behind the start, which rounding can cause when the
        // start is on the edge.
        if (t >= 0.0f) reach = std::min(reach, t);
    }
    if (std::fabs(direction.y) > kTiny) {
        const float t = ((direction.y > 0.0f ? area.yMax() : area.yMin()) - from.y) / direction.y;
        if (t >= 0.0f) reach = std::min(reach, t);
    }
    // No side was met, as with an angle that is not a number: the start itself is returned, which
    // makes the triangle flat.
    if (!std::isfinite(reach)) return from;
    // The clamp takes off rounding errors, so that points of the fan do not stick out of the area.
    return {std::clamp(from.x + direction.x * reach, area.xMin(), area.xMax()),
            std::clamp(from.y + direction.y * reach, area.yMin(), area.yMax())};
}

// The centre and the span of angles (degrees, counter-clockwise from +x) that a radial fill
// sweeps over, by method and origin.
void RadialGeometry(const Image& image, const Rect& area, Vector2& centre, float& from,
                    float& span) {
    const Vector2 mid = area.center();
    const int origin = image.fillOrigin();
    switch (image.fillMethod()) {
        // The centre is a corner, in the order bottom left, top left, top right, bottom right.
        // Each start angle makes the 90 degree sweep cover the inside: from the top left it runs
        // from -90 (down) to 0 (right).
        case Image::FillMethod::Radial90: {
            static constexpr float kStart[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                        {area.xMin(), area.yMax()},
                                        {area.xMax(), area.yMax()},
                                        {area.xMax(), area.yMin()}};
            // The origin is stored on the image unchecked, so it is limited here before it indexes
            // the tables.
            const int at = std::clamp(origin, 0, 3);
            centre = corners[at];
            from = kStart[at];
            span = 90.0f;
            return;
        }
        // The centre is the middle of a side, in the order bottom, left, top, right, and the half
        // turn faces inwards: from the left side it runs from -90 through 0 to 90.
        case Image::FillMethod::Radial180: {
            static constexpr float kStart[4] = {0.0f, -90.0f, 180.0f, 90.0f};
            const Vector2 edges[4] = {{mid.x, area.yMin()},
                                      {area.xMin(), mid.y},
                                      {mid.x, area.yMax()},
                                      {area.xMax(), mid.y}};
            const int at = std::clamp(origin, 0, 3);
            centre = edges[at];
            from = kStart[at];
            span = 180.0f;
            return;
        }
        // A full turn about the middle; the origin picks where it starts: bottom, right, top or
        // left. Horizontal and vertical fills are handled before this function is called.
        default: {
            static constexpr float kStart[4] = {-90.0f, 0.0f, 90.0f, 180.0f};
            centre = mid;
            from = kStart[std::clamp(origin, 0, 3)];
            span = 360.0f;
            return;
        }
    }
}

// Maps a point of the area linearly to texture coordinates. With an area from x 10 to 30 and uv
// from 0.5 to 1, x = 15 is a quarter of the way and gives 0.625. An axis of no size gives the low
// edge of the uv instead of dividing by zero.
Vector2 UvAt(const Rect& area, const Rect& uv, Vector2 point) {
    const float fx = area.width != 0.0f ? (point.x - area.xMin()) / area.width : 0.0f;
    const float fy = area.height != 0.0f ? (point.y - area.yMin()) / area.height : 0.0f;
    return {uv.xMin() + fx * uv.width, uv.yMin() + fy * uv.height};
}

// The rect within `rect` that keeps the sprite's aspect, placed by the pivot.
Rect PreserveAspect(const Rect& rect, const Sprite& sprite, Vector2 pivot) {
    const float spriteWidth = std::fabs(sprite.rect().width);
    const float spriteHeight = std::fabs(sprite.rect().height);
    // With an empty side there is no ratio to keep, and the divisions below would fail.
    if (spriteWidth <= 0.0f || spriteHeight <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f)
        return rect;
    const float spriteRatio = spriteWidth / spriteHeight;
    Rect shown = rect;
    // The side that is too long for the sprite shrinks, and the pivot shares out the space left. A
    // square sprite in a 200 by 100 rect has ratio 1 against 2, so the width becomes 100 and, with
    // pivot x 0.5, x moves by 50. A 4:1 sprite there keeps the width and gets height 50.
    if (spriteRatio > rect.width / rect.height) {
        shown.height = rect.width / spriteRatio;
        shown.y += (rect.height - shown.height) * pivot.y;
    } else {
        shown.width = rect.height * spriteRatio;
        shown.x += (rect.width - shown.width) * pivot.x;
    }
    return shown;
}

}  // namespace

// The rasterizer is held by reference, so it must outlive the drawer.
GraphicDrawer::GraphicDrawer(Rasterizer& target, WorldToTarget toTarget)
    : target_(target), toTarget_(std::move(toTarget)) {}

// Every factor multiplies, so a zero in one of the alphas hides the graphic. Group alpha and the
// dissolve's visible fraction touch alpha alone: 0.8 with a group at 0.5 and half dissolved shows
// at 0.2. Tint and material colour change all channels.
Color GraphicDrawer::Shown(const Graphic& graphic, Color base) {
    Color shown = base * graphic.canvasRendererColor();
    shown.a *= CanvasGroup::CombinedAlpha(graphic.gameObject());
    shown.a *= UIDissolve::VisibleFraction(graphic.gameObject());
    const std::shared_ptr<Material>& material = graphic.material();
    if (material && material->HasProperty("_Color")) shown = shown * material->color();
    return shown;
}

// The map is written even when the result is false, so callers must test the result before they
// use it.
bool GraphicDrawer::MapOf(const RectTransform& rect, LocalToTarget& map) const {
    // The rect's local space is the transform's: through three of its points, so that a rect
    // of no size (a label that overflows it) still has a place.
    map = LocalToTarget::Through(toTarget_(rect.TransformPoint({0.0f, 0.0f, 0.0f})),
                                 toTarget_(rect.TransformPoint({1.0f, 0.0f, 0.0f})),
                                 toTarget_(rect.TransformPoint({0.0f, 1.0f, 0.0f})));
    // A world point that cannot be projected may come out infinite or not a number; such a rect is
    // refused here, before its corners reach the rasterizer.
    return std::isfinite(map.origin.x) && std::isfinite(map.origin.y) &&
           std::isfinite(map.perX.x) && std::isfinite(map.perX.y) && std::isfinite(map.perY.x) &&
           std::isfinite(map.perY.y);
}

PixelBox GraphicDrawer::BoxOf(const Graphic& graphic) const {
    const RectTransform* rect = graphic.rectTransform();
    return rect != nullptr ? BoxOf(*rect) : PixelBox{};
}

PixelBox GraphicDrawer::BoxOf(const RectTransform& rect, Vector4 padding) const {
    LocalToTarget map;
    if (!MapOf(rect, map)) return {};
    const Rect local = rect.rect();
    // Positive padding moves each side inwards and negative padding outwards: a rect 100 wide with
    // 10 on the left and 20 on the right leaves 70.
    const Rect inner = Rect::MinMaxRect(local.xMin() + padding.x, local.yMin() + padding.y,
                                        local.xMax() - padding.z, local.yMax() - padding.w);
    // Padding can use up the whole rect; that gives the default box, not one turned inside out.
    if (inner.width <= 0.0f || inner.height <= 0.0f) return {};
    const auto corners = map.Corners(inner);
    // The map may rotate or mirror the rect, so no corner is known to be the lowest; all four are
    // compared. For a rotated rect the box is larger than the rect itself.
    float xMin = corners[0].x;
    float xMax = corners[0].x;
    float yMin = corners[0].y;
    float yMax = corners[0].y;
    for (const Vector2& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    return PixelBox::Covering(Rect::MinMaxRect(xMin, yMin, xMax, yMax));
}

void GraphicDrawer::Draw(const Graphic& graphic, const PixelBox& clip) {
    const RectTransform* rect = graphic.rectTransform();
    LocalToTarget map;
    // The order matters: the null test must come before the rect is dereferenced for MapOf.
    if (rect == nullptr || clip.empty() || !MapOf(*rect, map)) return;
    const Rect local = rect->rect();
    // Subclasses are drawn as the base they derive from. A graphic of none of these three kinds
    // draws nothing.
    if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        DrawImage(*image, map, local, clip);
    } else if (const auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
        DrawRawImage(*raw, map, local, clip);
    } else if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        TextDrawer::Draw(*text, map, local, target_, clip);
    }
}

// The colour is used as given, without the tint and alphas that Shown adds, and the sprite's
// border and aspect are ignored.
void GraphicDrawer::DrawStretched(const RectTransform& rect, const Sprite* sprite, Color color,
                                  const PixelBox& clip) {
    LocalToTarget map;
    if (clip.empty() || !MapOf(rect, map)) return;
    PixelView texture;
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (sprite != nullptr && sprite->texture()) {
        texture = PixelView::Of(*sprite->texture());
        uv = SpriteQuads::UvOf(*sprite);
    }
    target_.DrawQuad(map.Corners(rect.rect()), uv, texture, color, clip);
}

void GraphicDrawer::DrawImage(const Image& image, const LocalToTarget& map, const Rect& rect,
                              const PixelBox& clip) {
    Color color = Shown(image, image.color());
    const std::shared_ptr<Sprite>& sprite = image.activeSprite();
    PixelView texture;
    Rect uv(0.0f, 0.0f, 1.0f, 1.0f);
    if (sprite && sprite->texture()) {
        uv = SpriteQuads::UvOf(*sprite);
        if (sprite->isPlaceholder()) {
            // One colour all over: drawn as that colour, without sampling.
            color = color * sprite->texture()->GetPixel(0, 0);
        } else {
            texture = PixelView::Of(*sprite->texture());
        }
    }
    // Slicing needs a border; without one a sliced image falls back to a single stretched quad.
    const bool bordered = sprite && sprite->texture() && sprite->border().sqrMagnitude() > 0.0f;
    const float perUnit = image.pixelsPerUnit() * image.pixelsPerUnitMultiplier();
    // The list is a member so that its storage is reused between images, and it still holds the
    // quads of the image drawn before.
    quads_.clear();
    switch (image.type()) {
        case Image::Type::Sliced:
            if (bordered) {
                SpriteQuads::Sliced(*sprite, rect, perUnit, image.fillCenter(), quads_);
                break;
            }
            quads_.push_back({rect, uv});
            break;
        case Image::Type::Tiled:
            if (sprite && sprite->texture()) {
                SpriteQuads::Tiled(*sprite, rect, perUnit, image.fillCenter(), quads_);
                break;
            }
            quads_.push_back({rect, uv});
            break;
        case Image::Type::Filled: {
            // The aspect is applied before the fill, so the filled share is of the picture shown,
            // not of the whole rect. The rect transform is not null here, because Draw has tested
            // it.
            const Rect area = image.preserveAspect() && sprite
                                  ? PreserveAspect(rect, *sprite, image.rectTransform()->pivot())
                                  : rect;
            DrawFilled(image, map, area, uv, texture, color, clip);
            // DrawFilled has drawn already; the loop over quads_ below is for the other types.
            return;
        }
        default:
            quads_.push_back({image.preserveAspect() && sprite
                                  ? PreserveAspect(rect, *sprite, image.rectTransform()->pivot())
                                  : rect,
                              uv});
            break;
    }
    for (const SpriteQuad& quad : quads_) {
        target_.DrawQuad(map.Corners(quad.area), quad.uv, texture, color, clip);
    }
}

void GraphicDrawer::DrawFilled(const Image& image, const LocalToTarget& map, const Rect& area,
                               const Rect& uv, const PixelView& texture, Color color,
                               const PixelBox& clip) {
    const float amount = image.fillAmount();
    if (amount <= 0.0f) return;
    const Image::FillMethod method = image.fillMethod();
    // A full image needs no cutting. Beyond this point the amount lies between 0 and 1, so a
    // radial sweep stays below its span and a full turn never closes on itself.
    if (amount >= 1.0f) {
        target_.DrawQuad(map.Corners(area), uv, texture, color, clip);
        return;
    }
    if (method == Image::FillMethod::Horizontal || method == Image::FillMethod::Vertical) {
        // The filled part grows from the origin side; the texture is cut with it.
        const bool horizontal = method == Image::FillMethod::Horizontal;
        // Origin 1 is the right or top side; any other value grows from the left or bottom.
        const bool fromMax = image.fillOrigin() == 1;
        Rect part = area;
        Rect shown = uv;
        // Area and texture are cut by the same share, so the picture is uncovered, not squeezed.
        // At 0.25 from the right, an area from x 0 to 200 becomes 150 to 200 and a uv from 0 to 1
        // becomes 0.75 to 1.
        if (horizontal) {
            part.width = area.width * amount;
            shown.width = uv.width * amount;
            if (fromMax) {
                part.x = area.xMax() - part.width;
                shown.x = uv.xMax() - shown.width;
            }
        } else {
            part.height = area.height * amount;
            shown.height = uv.height * amount;
            if (fromMax) {
                part.y = area.yMax() - part.height;
                shown.y = uv.yMax() - shown.height;
            }
        }
        target_.DrawQuad(map.Corners(part), shown, texture, color, clip);
        return;
    }

    // Radial: a fan from the centre through the rect's edge, from the start angle over the
    // filled share of the span (clockwise: ending at the span's far side).
    Vector2 centre;
    float from = 0.0f;
    float span = 0.0f;
    RadialGeometry(image, area, centre, from, span);
    const float swept = span * amount;
    // The sweep is always drawn counter-clockwise, so a clockwise fill starts late instead. A full
    // turn from the top (from = 90) at 0.25 runs from 360 to 450, which is top to right;
    // counter-clockwise it runs from 90 to 180, top to left.
    const float start = image.fillClockwise() ? from + span - swept : from;
    const float end = start + swept;
    std::vector<float> angles{start};
    // Corners inside the sweep must be points of the fan, or a straight line between two edge
    // points would cut them off.
    const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                {area.xMin(), area.yMax()},
                                {area.xMax(), area.yMax()},
                                {area.xMax(), area.yMin()}};
    std::vector<float> cornerAngles;
    for (const Vector2& corner : corners) {
        const Vector2 offset = corner - centre;
        // In a 90 degree fill the centre is itself a corner, and that one has no direction.
        if (offset.sqrMagnitude() < 1e-8f) continue;
        // The angle is moved by whole turns to lie above start and at most a turn beyond it, so
        // that it compares with end. For a square swept from 360 to 450, the corner at 45 becomes
        // 405 and is kept; the one at 135 becomes 495 and is dropped.
        float angle = std::atan2(offset.y, offset.x) / kDegrees;
        while (angle <= start) angle += 360.0f;
        while (angle > start + 360.0f) angle -= 360.0f;
        if (angle < end) cornerAngles.push_back(angle);
    }
    // The corners were visited in rect order; the fan needs them by angle, or its triangles would
    // overlap.
    std::sort(cornerAngles.begin(), cornerAngles.end());
    angles.insert(angles.end(), cornerAngles.begin(), cornerAngles.end());
    angles.push_back(end);
    const Vector2 centreUv = UvAt(area, uv, centre);
    const Vector2 centreAt = map.Map(centre);
    Vector2 previous = RayToEdge(area, centre, angles.front() * kDegrees);
    // Each pair of neighbouring angles makes one triangle: 360, 405 and 450 make two. As UvAt is
    // linear, the texture stays where the full image would show it.
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const Vector2 next = RayToEdge(area, centre, angles[i] * kDegrees);
        target_.DrawTriangle({centreAt, map.Map(previous), map.Map(next)},
                             {centreUv, UvAt(area, uv, previous), UvAt(area, uv, next)}, texture,
                             color, clip);
        previous = next;
    }
}

namespace {

// A dim layer with a texture's shapes cut out of it: white where the texture is clear, clear
// where it is opaque. Made again only when the texture's contents change (a texture of no known
// version, each time), so that a layer that stays keeps its place in the kept frame.
const RawImage::DerivedPicture& InvertedOf(const RawImage& image, const PixelView& texture) {
    // The picture is a cache kept on the image and is changed here although the image is const.
    RawImage::DerivedPicture& kept = image.derivedPicture();
    // Version 0 means unknown, so it never counts as a match.
    if (texture.version != 0 && kept.pixels && kept.sourceVersion == texture.version &&
        kept.width == texture.width && kept.height == texture.height) {
        return kept;
    }
    // A new buffer is made instead of writing over the old one, which the target may still hold
    // for a draw to come. The cast comes first so that the product is not computed in int.
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(
        static_cast<std::size_t>(texture.width) * texture.height * 4);
    std::vector<std::uint8_t>& made = *pixels;
    for (std::size_t at = 0; at < made.size(); at += 4) {
        // White lets the quad's colour show unchanged; alpha 255 becomes 0 and 64 becomes 191.
        made[at] = made[at + 1] = made[at + 2] = 255;
        made[at + 3] = static_cast<std::uint8_t>(255 - texture.rgba[at + 3]);
    }
    // The copy gets a content version of its own, since its pixels differ from those of the
    // source. A source without a version passes on 0.
    kept = {texture.version, texture.width, texture.height,
            texture.version != 0 ? Texture2D::NextContentVersion() : 0, std::move(pixels)};
    return kept;
}

}  // namespace

void GraphicDrawer::DrawRawImage(const RawImage& image, const LocalToTarget& map, const Rect& rect,
                                 const PixelBox& clip) {
    PixelView texture;
    // With no texture, or one of another kind, the view stays empty.
    if (const auto* picture = dynamic_cast<const Texture2D*>(image.texture().get())) {
        texture = PixelView::Of(*picture);
    } else if (const auto* render = dynamic_cast<const RenderTexture*>(image.texture().get())) {
        texture = PixelView::Of(*render);
    }
    const std::shared_ptr<Material>& material = image.material();
    // Kept by the target until its list is drawn.
    std::shared_ptr<std::vector<std::uint8_t>> inverted;
    // An empty texture is left out, as there would be no pixels to invert.
    if (material && material->shaderName() == kInvertedMaskShader && !texture.empty()) {
        // The colour where the texture is clear, nothing where it is opaque (the tutorial's
        // hider over its holes).
        const RawImage::DerivedPicture& picture = InvertedOf(image, texture);
        // A share of the buffer is taken because the view below holds a bare pointer, and a later
        // draw of this image may replace the kept picture.
        inverted = picture.pixels;
        texture.rgba = inverted->data();
        texture.version = picture.version;
    }
    target_.DrawQuad(map.Corners(rect), image.uvRect(), texture, Shown(image, image.color()), clip);
    // The quad above is drawn later, with the target's list, so the pixels must live on after this
    // function returns.
    if (inverted) target_.HoldUntilDrawn(std::move(inverted));
}

}  // namespace engine
