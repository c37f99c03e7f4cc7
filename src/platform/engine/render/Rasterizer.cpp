#include "platform/engine/render/Rasterizer.h"

#include "platform/engine/assets/RenderTexture.h"
#include "platform/engine/assets/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace engine {
namespace {

// x / 255 rounded, for x in 0..65535.
inline std::uint32_t Div255(std::uint32_t x) { return ((x + 128) * 257) >> 16; }

inline std::uint32_t ToByte(float channel) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

struct Tint {
    std::uint32_t r, g, b, a;
    bool white() const { return r == 255 && g == 255 && b == 255 && a == 255; }
};

Tint TintOf(Color color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

// Straight alpha "over": the colour weighs by its alpha, what is there by the rest; the alpha
// adds up the same way (a + there * (1 - a)). The four channels go through at once, each in a
// 16-bit lane of one word: no lane's sum passes 255 * 255 + 128, so none carries into the next,
// and each lane rounds its quotient by 255 as Div255 does.
inline void Blend(std::uint8_t* to, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                  std::uint32_t a) {
    if (a == 0) return;
    if (a == 255) {
        to[0] = static_cast<std::uint8_t>(r);
        to[1] = static_cast<std::uint8_t>(g);
        to[2] = static_cast<std::uint8_t>(b);
        to[3] = 255;
        return;
    }
    constexpr std::uint64_t kLow = 0x00FF00FF00FF00FFull;
    constexpr std::uint64_t kHalf = 0x0080008000800080ull;
    const std::uint64_t colour = std::uint64_t{r} | (std::uint64_t{g} << 16) |
                                 (std::uint64_t{b} << 32) | (std::uint64_t{255} << 48);
    const std::uint64_t there = std::uint64_t{to[0]} | (std::uint64_t{to[1]} << 16) |
                                (std::uint64_t{to[2]} << 32) | (std::uint64_t{to[3]} << 48);
    std::uint64_t sum = colour * a + there * (255 - a) + kHalf;
    sum = ((sum + ((sum >> 8) & kLow)) >> 8) & kLow;
    to[0] = static_cast<std::uint8_t>(sum);
    to[1] = static_cast<std::uint8_t>(sum >> 16);
    to[2] = static_cast<std::uint8_t>(sum >> 32);
    to[3] = static_cast<std::uint8_t>(sum >> 48);
}

#if defined(__SSE2__)
// Blend of two pixels in the 16-bit lanes of `colour` (straight alpha) over those of `there`,
// each lane as Blend computes it.
inline __m128i BlendLanes(__m128i colour, __m128i there) {
    const __m128i rgb = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
    const __m128i opaqueAlpha = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i full = _mm_set1_epi16(255);
    const __m128i half = _mm_set1_epi16(128);
    const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colour, 0xFF), 0xFF);
    const __m128i weighed = _mm_or_si128(_mm_and_si128(colour, rgb), opaqueAlpha);
    // No lane passes 255 * 255 + 128: the sums stay within 16 bits.
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(weighed, alpha),
                                    _mm_mullo_epi16(there, _mm_sub_epi16(full, alpha))),
                      half);
    return _mm_srli_epi16(_mm_add_epi16(sum, _mm_srli_epi16(sum, 8)), 8);
}
#endif

#if defined(__SSE2__) && defined(__GNUC__)
// BlendLanes over four pixels at once (two in each half of the register): the alpha lanes
// weigh 255, and the quotient by 255 is the high half of y * 257, as Div255 finds it.
__attribute__((target("avx2"))) inline __m256i BlendLanesWide(__m256i colour, __m256i there) {
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i alpha = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(colour, 0xFF), 0xFF);
    const __m256i weighed = _mm256_blend_epi16(colour, full, 0x88);
    const __m256i y =
        _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(weighed, alpha),
                                          _mm256_mullo_epi16(there, _mm256_sub_epi16(full, alpha))),
                         _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(y, _mm256_set1_epi16(257));
}

// Eight straight-alpha pixels over those at `to`, as Blend does each (the same bytes); clears
// `opaque` unless all eight were.
__attribute__((target("avx2"))) inline void BlendEight(std::uint8_t* to, __m256i colour,
                                                       bool& opaque) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaBytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i alpha = _mm256_and_si256(colour, alphaBytes);
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, alphaBytes)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), colour);
        return;
    }
    opaque = false;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alpha, zero)) == -1) return;
    const __m256i there = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(to));
    // Unpacking and packing both work within each half, so the pixels keep their order.
    const __m256i low =
        BlendLanesWide(_mm256_unpacklo_epi8(colour, zero), _mm256_unpacklo_epi8(there, zero));
    const __m256i high =
        BlendLanesWide(_mm256_unpackhi_epi8(colour, zero), _mm256_unpackhi_epi8(there, zero));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(to), _mm256_packus_epi16(low, high));
}

// The first pixels of BlendSpan, eight at a time, on a processor with AVX2: the same bytes.
// Returns how many pixels it blended (a multiple of eight); clears `opaque` when one of them
// was not.
__attribute__((target("avx2"))) int BlendSpanWide(std::uint8_t* to, const std::uint8_t* from,
                                                  int count, bool& opaque) {
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        BlendEight(to + static_cast<std::size_t>(i) * 4,
                   _mm256_loadu_si256(
                       reinterpret_cast<const __m256i*>(from + static_cast<std::size_t>(i) * 4)),
                   opaque);
    }
    return i;
}

bool HasWideBlend() {
    static const bool has = __builtin_cpu_supports("avx2") != 0;
    return has;
}
#endif

// Blends `count` straight-alpha RGBA pixels of `from` over `to`, each as Blend does (the same
// bytes), eight or four at a time where the processor has the vector units. Returns whether
// every pixel of `from` was opaque.
bool BlendSpan(std::uint8_t* to, const std::uint8_t* from, int count) {
    bool opaque = true;
    int i = 0;
#if defined(__SSE2__) && defined(__GNUC__)
    if (count >= 8 && HasWideBlend()) i = BlendSpanWide(to, from, count, opaque);
#endif
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= count; i += 4) {
        std::uint8_t* at = to + static_cast<std::size_t>(i) * 4;
        const __m128i colour = _mm_loadu_si128(
            reinterpret_cast<const __m128i*>(from + static_cast<std::size_t>(i) * 4));
        const __m128i alpha = _mm_and_si128(colour, alphaBytes);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, alphaBytes)) == 0xFFFF) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(at), colour);
            continue;
        }
        opaque = false;
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xFFFF) continue;
        const __m128i there = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        const __m128i low =
            BlendLanes(_mm_unpacklo_epi8(colour, zero), _mm_unpacklo_epi8(there, zero));
        const __m128i high =
            BlendLanes(_mm_unpackhi_epi8(colour, zero), _mm_unpackhi_epi8(there, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_packus_epi16(low, high));
    }
#endif
    for (; i < count; ++i) {
        const std::uint8_t* pixel = from + static_cast<std::size_t>(i) * 4;
        opaque = opaque && pixel[3] == 255;
        Blend(to + static_cast<std::size_t>(i) * 4, pixel[0], pixel[1], pixel[2], pixel[3]);
    }
    return opaque;
}

// Multiplies `count` RGBA pixels by the tint, each channel rounded as Div255 rounds.
void TintSpan(std::uint8_t* pixels, int count, const Tint& tint) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const auto r = static_cast<short>(tint.r);
    const auto g = static_cast<short>(tint.g);
    const auto b = static_cast<short>(tint.b);
    const auto a = static_cast<short>(tint.a);
    const __m128i by = _mm_set_epi16(a, b, g, r, a, b, g, r);
    const __m128i half = _mm_set1_epi16(128);
    // ((x + 128) * 257) >> 16 is ((y + (y >> 8)) >> 8) for y = x + 128 below 65536.
    const auto scale = [&](__m128i lanes) {
        const __m128i y = _mm_add_epi16(_mm_mullo_epi16(lanes, by), half);
        return _mm_srli_epi16(_mm_add_epi16(y, _mm_srli_epi16(y, 8)), 8);
    };
    for (; i + 4 <= count; i += 4) {
        auto* at = reinterpret_cast<__m128i*>(pixels + static_cast<std::size_t>(i) * 4);
        const __m128i texels = _mm_loadu_si128(at);
        _mm_storeu_si128(at, _mm_packus_epi16(scale(_mm_unpacklo_epi8(texels, zero)),
                                              scale(_mm_unpackhi_epi8(texels, zero))));
    }
#endif
    for (; i < count; ++i) {
        std::uint8_t* texel = pixels + static_cast<std::size_t>(i) * 4;
        texel[0] = static_cast<std::uint8_t>(Div255(texel[0] * tint.r));
        texel[1] = static_cast<std::uint8_t>(Div255(texel[1] * tint.g));
        texel[2] = static_cast<std::uint8_t>(Div255(texel[2] * tint.b));
        texel[3] = static_cast<std::uint8_t>(Div255(texel[3] * tint.a));
    }
}

inline void BlendTexel(std::uint8_t* to, const std::uint8_t* texel, const Tint& tint) {
    Blend(to, Div255(texel[0] * tint.r), Div255(texel[1] * tint.g), Div255(texel[2] * tint.b),
          Div255(texel[3] * tint.a));
}

inline int TexelIndex(float fraction, int size) {
    const float scaled = fraction * static_cast<float>(size);
    // Past either edge (or not a number) is the edge's texel; inside, truncation is the floor.
    if (!(scaled >= 0.0f)) return 0;
    if (scaled >= static_cast<float>(size)) return size - 1;
    return static_cast<int>(scaled);
}

// A row's texels side by side is a gather: pixel i takes the texel at byte offset
// `columns[i]` of the texture row. Where eight neighbouring pixels sample within sixteen
// neighbouring texels (any magnification, and shrinking to half), the eight come from two
// loads and two permutes; GatherPlan finds those blocks once per quad.
void GatherPlan(const std::vector<int>& columns, int textureWidth,
                std::vector<GatherBlock>& blocks) {
    blocks.clear();
    const std::size_t count = columns.size() / 8;
    for (std::size_t b = 0; b < count; ++b) {
        const int* block = columns.data() + b * 8;
        const auto [low, high] = std::minmax_element(block, block + 8);
        GatherBlock plan;
        const int first = std::min(*low / 4, textureWidth - 16);
        if (textureWidth >= 16 && (*high - *low) / 4 < 16) {
            plan.first = first;
            for (int i = 0; i < 8; ++i) plan.offsets[static_cast<std::size_t>(i)] = block[i] / 4 - first;
        }
        blocks.push_back(plan);
    }
}

void GatherNarrow(std::uint8_t* to, const std::uint8_t* row, const int* columns, int count) {
    for (int i = 0; i < count; ++i)
        std::memcpy(to + static_cast<std::size_t>(i) * 4, row + columns[i], 4);
}

#if defined(__SSE2__) && defined(__GNUC__)
// Eight pixels multiplied by the tint, whose channels stand in the 16-bit lanes of `by`, each
// rounded as Div255 rounds.
__attribute__((target("avx2"))) inline __m256i ScaleLanes(__m256i lanes, __m256i by) {
    const __m256i y = _mm256_add_epi16(_mm256_mullo_epi16(lanes, by), _mm256_set1_epi16(128));
    return _mm256_mulhi_epu16(y, _mm256_set1_epi16(257));
}

__attribute__((target("avx2"))) inline __m256i TintEight(__m256i texels, __m256i by) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(ScaleLanes(_mm256_unpacklo_epi8(texels, zero), by),
                               ScaleLanes(_mm256_unpackhi_epi8(texels, zero), by));
}

// A row's texels gathered, tinted unless `white` and blended over `to` in one pass, eight
// pixels at a time: the bytes of gathering into a span, TintSpan and BlendSpan. Returns whether
// every pixel was opaque.
__attribute__((target("avx2"))) bool GatherBlendWide(std::uint8_t* to, const std::uint8_t* row,
                                                     const std::vector<int>& columns,
                                                     const std::vector<GatherBlock>& blocks,
                                                     const Tint& tint, bool white) {
    const __m256i seven = _mm256_set1_epi32(7);
    const auto r = static_cast<short>(tint.r);
    const auto g = static_cast<short>(tint.g);
    const auto b = static_cast<short>(tint.b);
    const auto a = static_cast<short>(tint.a);
    const __m256i by = _mm256_set_epi16(a, b, g, r, a, b, g, r, a, b, g, r, a, b, g, r);
    bool opaque = true;
    alignas(32) std::uint8_t apart[32];
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const GatherBlock& plan = blocks[i];
        __m256i texels;
        if (plan.first < 0) {
            GatherNarrow(apart, row, columns.data() + i * 8, 8);
            texels = _mm256_load_si256(reinterpret_cast<const __m256i*>(apart));
        } else {
            const auto* from =
                reinterpret_cast<const __m256i*>(row + static_cast<std::size_t>(plan.first) * 4);
            const __m256i offsets =
                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(plan.offsets.data()));
            // The permute reads the low three bits of each offset; the blend takes the second
            // eight texels where the offset passes seven.
            texels = _mm256_blendv_epi8(
                _mm256_permutevar8x32_epi32(_mm256_loadu_si256(from), offsets),
                _mm256_permutevar8x32_epi32(_mm256_loadu_si256(from + 1), offsets),
                _mm256_cmpgt_epi32(offsets, seven));
        }
        if (!white) texels = TintEight(texels, by);
        BlendEight(to + i * 32, texels, opaque);
    }
    const std::size_t done = blocks.size() * 8;
    const int rest = static_cast<int>(columns.size() - done);
    if (rest > 0) {
        GatherNarrow(apart, row, columns.data() + done, rest);
        if (!white) TintSpan(apart, rest, tint);
        opaque = BlendSpan(to + done * 4, apart, rest) && opaque;
    }
    return opaque;
}
#endif

bool IsAxisAligned(const std::array<Vector2, 4>& c) {
    return c[0].x == c[1].x && c[2].x == c[3].x && c[0].y == c[3].y && c[1].y == c[2].y;
}

// An axis-aligned quad's rect and the part of the texture it shows: mirrored corners (a
// negative scale) swap the texture's sides.
void Unmirror(const std::array<Vector2, 4>& corners, const Rect& uv, Rect& area, Rect& shown) {
    area = Rect::MinMaxRect(corners[0].x, corners[0].y, corners[2].x, corners[2].y);
    shown = uv;
    if (area.width < 0.0f) {
        area = Rect::MinMaxRect(area.xMax(), area.yMin(), area.xMin(), area.yMax());
        shown = Rect::MinMaxRect(uv.xMax(), uv.yMin(), uv.xMin(), uv.yMax());
    }
    if (area.height < 0.0f) {
        area = Rect::MinMaxRect(area.xMin(), area.yMax(), area.xMax(), area.yMin());
        shown = Rect::MinMaxRect(shown.xMin(), shown.yMax(), shown.xMax(), shown.yMin());
    }
}

// The whole pixels that the points' hull touches.
template <std::size_t N>
PixelBox HullBox(const std::array<Vector2, N>& points, std::size_t count) {
    float xMin = points[0].x;
    float xMax = points[0].x;
    float yMin = points[0].y;
    float yMax = points[0].y;
    for (std::size_t i = 1; i < count; ++i) {
        xMin = std::min(xMin, points[i].x);
        xMax = std::max(xMax, points[i].x);
        yMin = std::min(yMin, points[i].y);
        yMax = std::max(yMax, points[i].y);
    }
    return {static_cast<int>(std::floor(std::max(xMin, -1.0e9f))),
            static_cast<int>(std::floor(std::max(yMin, -1.0e9f))),
            static_cast<int>(std::ceil(std::min(xMax, 1.0e9f))),
            static_cast<int>(std::ceil(std::min(yMax, 1.0e9f)))};
}

// The smallest box holding both (either may be empty).
PixelBox Union(const PixelBox& a, const PixelBox& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

inline float Edge(Vector2 a, Vector2 b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

// For a counter-clockwise triangle (y up): a left edge runs downwards, a top edge leftwards.
inline bool TopLeft(Vector2 from, Vector2 to) {
    return to.y < from.y || (to.y == from.y && to.x < from.x);
}

// A hash of bytes continued from `hash`: eight at a time (multiplied and turned, as FNV-1a does
// with one), then the rest one by one.
std::uint64_t HashBytes(std::uint64_t hash, const void* data, std::size_t size) {
    constexpr std::uint64_t kPrime = 0x100000001B3ull;
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * kPrime;
        hash ^= hash >> 29;
    }
    for (; i < size; ++i) hash = (hash ^ bytes[i]) * kPrime;
    return hash;
}

template <class T>
std::uint64_t HashValue(std::uint64_t hash, const T& value) {
    return HashBytes(hash, &value, sizeof(value));
}

constexpr std::uint64_t kHashStart = 0xCBF29CE484222325ull;

// The bytes of `box` in a plane of `stride` bytes a row and `size` bytes a pixel.
std::uint64_t HashBox(const std::uint8_t* plane, int stride, int size, const PixelBox& box,
                      int originX, int originY) {
    std::uint64_t hash = kHashStart;
    for (int y = box.y0; y < box.y1; ++y) {
        const std::uint8_t* row = plane + static_cast<std::ptrdiff_t>(y - originY) * stride +
                                  static_cast<std::ptrdiff_t>(box.x0 - originX) * size;
        hash = HashBytes(hash, row, static_cast<std::size_t>(box.x1 - box.x0) * size);
    }
    return hash;
}

bool SameBox(const PixelBox& a, const PixelBox& b) {
    return a.x0 == b.x0 && a.y0 == b.y0 && a.x1 == b.x1 && a.y1 == b.y1;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}

bool SamePoints(const Vector2* a, const Vector2* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        if (!(a[i].x == b[i].x && a[i].y == b[i].y)) return false;
    }
    return true;
}

}  // namespace

PixelView PixelView::Of(const Texture2D& texture) {
    return {texture.GetRawTextureData().data(), texture.width(), texture.height(),
            texture.contentVersion()};
}

PixelView PixelView::Of(const RenderTexture& texture) {
    if (!texture.IsCreated()) return {};
    return {texture.pixels().data(), texture.width(), texture.height(), texture.contentVersion()};
}

PixelBox PixelBox::Intersect(const PixelBox& other) const {
    return {std::max(x0, other.x0), std::max(y0, other.y0), std::min(x1, other.x1),
            std::min(y1, other.y1)};
}

PixelBox PixelBox::Covering(const Rect& rect) {
    // Pixel i has its centre at i + 0.5: inside when xMin <= i + 0.5 < xMax.
    auto first = [](float edge) {
        const float at = std::ceil(edge - 0.5f);
        return static_cast<int>(std::clamp(at, -1.0e9f, 1.0e9f));
    };
    return {first(rect.xMin()), first(rect.yMin()), first(rect.xMax()), first(rect.yMax())};
}

Rasterizer::Rasterizer(RenderTexture& target)
    : pixels_(target.MutablePixels()), width_(target.width()), height_(target.height()) {}

Rasterizer::~Rasterizer() { Flush(); }

void Rasterizer::Clear(Color color) {
    if (width_ <= 0 || height_ <= 0) return;
    list_.clear();
    if (retaining()) {
        // Done by the frame's list: whole, or in the boxes that changed.
        frameClear_ = color;
        frameCleared_ = true;
        return;
    }
    Unretain();
    WaitForClear(color);
}

void Rasterizer::WaitForClear(Color color) {
    const std::uint8_t rgba[4] = {
        static_cast<std::uint8_t>(ToByte(color.r)), static_cast<std::uint8_t>(ToByte(color.g)),
        static_cast<std::uint8_t>(ToByte(color.b)), static_cast<std::uint8_t>(ToByte(color.a))};
    clearRow_.resize(static_cast<std::size_t>(width_) * 4);
    for (std::size_t at = 0; at < clearRow_.size(); at += 4) std::memcpy(&clearRow_[at], rgba, 4);
    pendingRows_.assign(static_cast<std::size_t>(height_), 1);
    pending_ = height_;
}

void Rasterizer::ClearRow(int y) {
    std::memcpy(pixels_ + static_cast<std::size_t>(y) * clearRow_.size(), clearRow_.data(),
                clearRow_.size());
    pendingRows_[static_cast<std::size_t>(y)] = 0;
    --pending_;
}

void Rasterizer::Flush() {
    if (listing()) {
        // However deep the lists nest, all of it is drawn now.
        listDepth_ = 1;
        EndList();
    }
    if (retaining() && frameCleared_) {
        // A frame of its clear alone.
        BeginList();
        EndList();
    }
    for (int y = 0; y < height_ && pending_ != 0; ++y) Touch(y);
}

void Rasterizer::Clear(Color color, const PixelBox& box) {
    const PixelBox area = box.Intersect(bounds());
    if (area.empty()) return;
    if (listing()) {
        Listed clear = Listing(Listed::Kind::Clear, color, area);
        clear.mask = nullptr;
        clear.box = area;
        list_.push_back(clear);
        return;
    }
    Unretain();
    const std::uint8_t rgba[4] = {
        static_cast<std::uint8_t>(ToByte(color.r)), static_cast<std::uint8_t>(ToByte(color.g)),
        static_cast<std::uint8_t>(ToByte(color.b)), static_cast<std::uint8_t>(ToByte(color.a))};
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    for (int y = area.y0; y < area.y1; ++y) {
        Touch(y);
        std::uint8_t* to = pixels_ + static_cast<std::size_t>(y) * stride;
        for (int x = area.x0; x < area.x1; ++x)
            std::memcpy(to + static_cast<std::size_t>(x) * 4, rgba, 4);
    }
}

void Rasterizer::DrawQuad(const std::array<Vector2, 4>& corners, const Rect& uv,
                          const PixelView& texture, Color color, const PixelBox& clip) {
    if (listing()) {
        Listed quad = Listing(Listed::Kind::Quad, color, clip);
        quad.corners = corners;
        quad.uv = uv;
        quad.texture = texture;
        if (IsAxisAligned(corners)) {
            Rect area;
            Rect shown;
            Unmirror(corners, uv, area, shown);
            if (area.width > 0.0f && area.height > 0.0f) quad.box = PixelBox::Covering(area);
        } else {
            quad.box = HullBox(corners, 4);
        }
        quad.box = quad.box.Intersect(clip).Intersect(bounds());
        if (!quad.box.empty() && TintOf(color).a != 0) list_.push_back(quad);
        return;
    }
    Unretain();
    if (IsAxisAligned(corners)) {
        Rect area;
        Rect shown;
        Unmirror(corners, uv, area, shown);
        DrawAxisAligned(area, shown, texture, color, clip);
        return;
    }
    const Vector2 uvBl{uv.xMin(), uv.yMin()};
    const Vector2 uvTl{uv.xMin(), uv.yMax()};
    const Vector2 uvTr{uv.xMax(), uv.yMax()};
    const Vector2 uvBr{uv.xMax(), uv.yMin()};
    DrawTriangle({corners[0], corners[1], corners[2]}, {uvBl, uvTl, uvTr}, texture, color, clip);
    DrawTriangle({corners[0], corners[2], corners[3]}, {uvBl, uvTr, uvBr}, texture, color, clip);
}

void Rasterizer::DrawAxisAligned(const Rect& area, const Rect& uv, const PixelView& texture,
                                 Color color, const PixelBox& clip) {
    const PixelBox box = PixelBox::Covering(area).Intersect(clip).Intersect(bounds());
    if (box.empty() || area.width <= 0.0f || area.height <= 0.0f) return;
    const Tint tint = TintOf(color);
    if (tint.a == 0) return;
    if (maskPlane_ != nullptr) {
        DrawAxisAlignedMasked(area, uv, texture, color, box);
        return;
    }
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;

    const std::size_t rowBytes = static_cast<std::size_t>(box.x1 - box.x0) * 4;
    // A row this draw covers whole with opaque pixels needs no clear first: whether it waits
    // for one is asked before the draw, and the wait ends once the row came out opaque.
    const bool wholeRows = box.x0 == 0 && box.x1 == width_;
    auto waiting = [&](int y) {
        return wholeRows && pending_ != 0 && pendingRows_[static_cast<std::size_t>(y)] != 0;
    };
    auto covered = [&](int y) {
        pendingRows_[static_cast<std::size_t>(y)] = 0;
        --pending_;
    };
    auto rowAt = [&](int y) {
        Touch(y);
        return pixels_ + static_cast<std::size_t>(y) * stride +
               static_cast<std::size_t>(box.x0) * 4;
    };
    auto rowUntouched = [&](int y) {
        return pixels_ + static_cast<std::size_t>(y) * stride +
               static_cast<std::size_t>(box.x0) * 4;
    };
    if (texture.empty()) {
        if (tint.a == 255) {
            // Opaque: one row, then copies of it.
            const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(tint.r),
                                          static_cast<std::uint8_t>(tint.g),
                                          static_cast<std::uint8_t>(tint.b), 255};
            if (waiting(box.y0)) covered(box.y0);
            std::uint8_t* first = rowAt(box.y0);
            for (std::size_t at = 0; at < rowBytes; at += 4) std::memcpy(first + at, rgba, 4);
            for (int y = box.y0 + 1; y < box.y1; ++y) {
                if (waiting(y)) covered(y);
                std::memcpy(rowAt(y), first, rowBytes);
            }
            return;
        }
        const int count = box.x1 - box.x0;
        span_.resize(rowBytes);
        for (std::size_t at = 0; at < rowBytes; at += 4) {
            span_[at] = static_cast<std::uint8_t>(tint.r);
            span_[at + 1] = static_cast<std::uint8_t>(tint.g);
            span_[at + 2] = static_cast<std::uint8_t>(tint.b);
            span_[at + 3] = static_cast<std::uint8_t>(tint.a);
        }
        for (int y = box.y0; y < box.y1; ++y) BlendSpan(rowAt(y), span_.data(), count);
        return;
    }

    // Texel columns once per quad; the row's texel once per row. A row that came out opaque
    // does not depend on what was there, so the next rows that sample the same texel row (a
    // magnified texture) copy it.
    const float uPerPixel = uv.width / area.width;
    const float vPerPixel = uv.height / area.height;
    columns_.resize(static_cast<std::size_t>(box.x1 - box.x0));
    for (int x = box.x0; x < box.x1; ++x) {
        const float u = uv.xMin() + (static_cast<float>(x) + 0.5f - area.xMin()) * uPerPixel;
        columns_[static_cast<std::size_t>(x - box.x0)] = TexelIndex(u, texture.width) * 4;
    }
    const std::size_t textureStride = static_cast<std::size_t>(texture.width) * 4;
    const bool white = tint.white();
    span_.resize(rowBytes);
    // A texture shown at its own size across (one texel a pixel): an untinted row blends
    // straight from the texture.
    bool oneToOne = white;
    for (std::size_t i = 1; oneToOne && i < columns_.size(); ++i)
        oneToOne = columns_[i] == columns_[i - 1] + 4;
    if (!oneToOne) GatherPlan(columns_, texture.width, gatherBlocks_);
    const int count = box.x1 - box.x0;
    int gatheredTexelRow = -1;
    // Blends texel row `texelRow` over the target row `to`; returns whether it was opaque.
    const auto drawRow = [&](std::uint8_t* to, int texelRow) {
        const std::uint8_t* row =
            texture.rgba + static_cast<std::size_t>(texelRow) * textureStride;
        if (oneToOne) return BlendSpan(to, row + columns_[0], count);
#if defined(__SSE2__) && defined(__GNUC__)
        if (HasWideBlend()) return GatherBlendWide(to, row, columns_, gatherBlocks_, tint, white);
#endif
        // The row's texels side by side, tinted (kept for the next rows of the same texel
        // row), then blended over the target in one go.
        if (texelRow != gatheredTexelRow) {
            GatherNarrow(span_.data(), row, columns_.data(), count);
            if (!white) TintSpan(span_.data(), count, tint);
            gatheredTexelRow = texelRow;
        }
        return BlendSpan(to, span_.data(), count);
    };
    int copiedTexelRow = -1;
    const std::uint8_t* copiedRow = nullptr;
    for (int y = box.y0; y < box.y1; ++y) {
        const float v = uv.yMin() + (static_cast<float>(y) + 0.5f - area.yMin()) * vPerPixel;
        const int texelRow = TexelIndex(v, texture.height);
        const bool unclear = waiting(y);
        std::uint8_t* to = unclear ? rowUntouched(y) : rowAt(y);
        if (texelRow == copiedTexelRow) {
            if (unclear) covered(y);
            std::memcpy(to, copiedRow, rowBytes);
            continue;
        }
        bool opaqueRow = drawRow(to, texelRow);
        if (unclear) {
            // Opaque texels were written without reading what was there; any other pixel blended
            // over the rows' old pixels, so the row is cleared and drawn again.
            if (opaqueRow) {
                covered(y);
            } else {
                ClearRow(y);
                opaqueRow = drawRow(to, texelRow);
            }
        }
        const std::uint32_t opaque = opaqueRow ? 255 : 0;
        if (opaque == 255) {
            copiedTexelRow = texelRow;
            copiedRow = rowAt(y);
        } else {
            copiedTexelRow = -1;
        }
    }
}

// Under a stencil no row is like another: every pixel samples, weighs by the plane and blends.
void Rasterizer::DrawAxisAlignedMasked(const Rect& area, const Rect& uv, const PixelView& texture,
                                       Color color, const PixelBox& box) {
    const Tint tint = TintOf(color);
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const std::size_t textureStride = static_cast<std::size_t>(texture.width) * 4;
    const float uPerPixel = uv.width / area.width;
    const float vPerPixel = uv.height / area.height;
    for (int y = box.y0; y < box.y1; ++y) {
        Touch(y);
        const std::uint8_t* plane = maskPlane_ + static_cast<std::size_t>(y) * width_;
        std::uint8_t* to = pixels_ + static_cast<std::size_t>(y) * stride;
        const float v = uv.yMin() + (static_cast<float>(y) + 0.5f - area.yMin()) * vPerPixel;
        const std::uint8_t* row =
            texture.empty()
                ? nullptr
                : texture.rgba +
                      static_cast<std::size_t>(TexelIndex(v, texture.height)) * textureStride;
        for (int x = box.x0; x < box.x1; ++x) {
            const std::uint32_t shown = plane[x];
            if (shown == 0) continue;
            std::uint8_t* pixel = to + static_cast<std::size_t>(x) * 4;
            if (row == nullptr) {
                Blend(pixel, tint.r, tint.g, tint.b, Div255(tint.a * shown));
                continue;
            }
            const float u = uv.xMin() + (static_cast<float>(x) + 0.5f - area.xMin()) * uPerPixel;
            const std::uint8_t* texel =
                row + static_cast<std::size_t>(TexelIndex(u, texture.width)) * 4;
            Blend(pixel, Div255(texel[0] * tint.r), Div255(texel[1] * tint.g),
                  Div255(texel[2] * tint.b), Div255(Div255(texel[3] * tint.a) * shown));
        }
    }
}

void Rasterizer::DrawTriangle(const std::array<Vector2, 3>& points,
                              const std::array<Vector2, 3>& uvs, const PixelView& texture,
                              Color color, const PixelBox& clip) {
    if (listing()) {
        Listed triangle = Listing(Listed::Kind::Triangle, color, clip);
        triangle.corners = {points[0], points[1], points[2], points[2]};
        triangle.uvs = uvs;
        triangle.texture = texture;
        triangle.box = HullBox(points, 3).Intersect(clip).Intersect(bounds());
        if (!triangle.box.empty() && TintOf(color).a != 0) list_.push_back(triangle);
        return;
    }
    Unretain();
    Vector2 a = points[0];
    Vector2 b = points[1];
    Vector2 c = points[2];
    Vector2 ua = uvs[0];
    Vector2 ub = uvs[1];
    Vector2 uc = uvs[2];
    float area = Edge(a, b, c.x, c.y);
    if (area == 0.0f || !std::isfinite(area)) return;
    if (area < 0.0f) {
        std::swap(b, c);
        std::swap(ub, uc);
        area = -area;
    }
    const Tint tint = TintOf(color);
    if (tint.a == 0) return;
    const PixelBox box = HullBox(points, 3).Intersect(clip).Intersect(bounds());
    if (box.empty()) return;
    const std::size_t stride = static_cast<std::size_t>(width_) * 4;
    const std::size_t textureStride = static_cast<std::size_t>(texture.width) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        Touch(y);
        const float py = static_cast<float>(y) + 0.5f;
        std::uint8_t* to = pixels_ + static_cast<std::size_t>(y) * stride;
        for (int x = box.x0; x < box.x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f;
            const float wa = Edge(b, c, px, py);
            const float wb = Edge(c, a, px, py);
            const float wc = Edge(a, b, px, py);
            // A pixel centre on an edge shared by two triangles belongs to one of them: to
            // the triangle for which the edge is a left or top edge.
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            if ((wa == 0.0f && !TopLeft(b, c)) || (wb == 0.0f && !TopLeft(c, a)) ||
                (wc == 0.0f && !TopLeft(a, b))) {
                continue;
            }
            const std::uint32_t shown =
                maskPlane_ != nullptr
                    ? maskPlane_[static_cast<std::size_t>(y) * width_ + static_cast<std::size_t>(x)]
                    : 255;
            if (shown == 0) continue;
            std::uint8_t* pixel = to + static_cast<std::size_t>(x) * 4;
            if (texture.empty()) {
                Blend(pixel, tint.r, tint.g, tint.b, Div255(tint.a * shown));
                continue;
            }
            const float u = (ua.x * wa + ub.x * wb + uc.x * wc) / area;
            const float v = (ua.y * wa + ub.y * wb + uc.y * wc) / area;
            const std::uint8_t* texel =
                texture.rgba +
                static_cast<std::size_t>(TexelIndex(v, texture.height)) * textureStride +
                static_cast<std::size_t>(TexelIndex(u, texture.width)) * 4;
            Blend(pixel, Div255(texel[0] * tint.r), Div255(texel[1] * tint.g),
                  Div255(texel[2] * tint.b), Div255(Div255(texel[3] * tint.a) * shown));
        }
    }
}

void Rasterizer::DrawCoverage(const std::uint8_t* coverage, int width, int height, int stride,
                              int x, int top, Color color, const PixelBox& clip) {
    if (coverage == nullptr || width <= 0 || height <= 0) return;
    const Tint tint = TintOf(color);
    if (tint.a == 0) return;
    // Row j of the bitmap lands on target row top - j.
    const PixelBox box =
        PixelBox{x, top - height + 1, x + width, top + 1}.Intersect(clip).Intersect(bounds());
    if (box.empty()) return;
    if (listing()) {
        Listed glyph = Listing(Listed::Kind::Coverage, color, clip);
        glyph.coverage = coverage;
        glyph.width = width;
        glyph.height = height;
        glyph.stride = stride;
        glyph.x = x;
        glyph.top = top;
        glyph.box = box;
        list_.push_back(glyph);
        return;
    }
    Unretain();
    const std::size_t targetStride = static_cast<std::size_t>(width_) * 4;
    for (int y = box.y0; y < box.y1; ++y) {
        Touch(y);
        const std::uint8_t* row = coverage + static_cast<std::size_t>(top - y) * stride;
        std::uint8_t* to = pixels_ + static_cast<std::size_t>(y) * targetStride;
        for (int px = box.x0; px < box.x1; ++px) {
            std::uint32_t covered = row[px - x];
            if (maskPlane_ != nullptr) {
                covered = Div255(covered * maskPlane_[static_cast<std::size_t>(y) * width_ +
                                                      static_cast<std::size_t>(px)]);
            }
            if (covered == 0) continue;
            Blend(to + static_cast<std::size_t>(px) * 4, tint.r, tint.g, tint.b,
                  Div255(covered * tint.a));
        }
    }
}

Rasterizer::Listed Rasterizer::Listing(Listed::Kind kind, Color color, const PixelBox& clip) const {
    Listed draw;
    draw.kind = kind;
    draw.color = color;
    draw.clip = clip;
    draw.mask = maskPlane_;
    return draw;
}

void Rasterizer::BeginList() {
    if (!listsEnabled_) return;
    listing_ = true;
    ++listDepth_;
}

void Rasterizer::HoldUntilDrawn(std::shared_ptr<const void> resource) {
    if (listing()) held_.push_back(std::move(resource));
}

void Rasterizer::SetRetained(bool retained) {
    if (!retained && frameCleared_) WaitForClear(frameClear_);
    retained_ = retained;
    frameCleared_ = false;
    lastFrameKept_ = false;
    lastFrame_.clear();
}

void Rasterizer::EndList() {
    if (!listing()) return;
    if (--listDepth_ > 0) return;
    listing_ = false;
    const bool cleared = frameCleared_;
    frameCleared_ = false;
    if (retaining()) KeyContents();
    // A kept frame whose list did not change is there already.
    const bool changes = retaining() && cleared && FindChanges();
    const bool culled = !changes || !dirty_.empty();
    if (culled) Cull();
    const std::uint8_t* plane = maskPlane_;
    lastListed_ = static_cast<int>(list_.size());
    lastLeftOut_ = 0;
    lastListedArea_ = 0;
    lastDrawnArea_ = 0;
    for (const Listed& draw : list_) {
        if (culled && draw.bandCount == 0) ++lastLeftOut_;
        lastListedArea_ +=
            static_cast<std::int64_t>(draw.box.x1 - draw.box.x0) * (draw.box.y1 - draw.box.y0);
    }
    playing_ = true;
    if (changes) {
        for (const PixelBox& box : dirty_) {
            Clear(frameClear_, box);
            PlayInside(box);
        }
    } else {
        if (retaining() && cleared) WaitForClear(frameClear_);
        PlayInside(bounds());
    }
    playing_ = false;
    maskPlane_ = plane;
    if (retaining()) {
        // Drawn over the pixels that were there without a clear of its own, the frame cannot be
        // told apart from the next one by its list.
        lastFrameKept_ = cleared;
        lastClear_ = frameClear_;
        lastFrame_.swap(list_);
    }
    list_.clear();
    held_.clear();
}

void Rasterizer::KeyContents() {
    for (Listed& draw : list_) {
        draw.maskKey = draw.mask != nullptr ? HashBox(draw.mask, width_, 1, draw.box, 0, 0) : 0;
        // A bitmap's row j lands on target row top - j: hashed from its top row down.
        draw.coverageKey = 0;
        if (draw.kind == Listed::Kind::Coverage) {
            draw.coverageKey = kHashStart;
            for (int j = 0; j < draw.height; ++j) {
                draw.coverageKey = HashBytes(
                    draw.coverageKey, draw.coverage + static_cast<std::size_t>(j) * draw.stride,
                    static_cast<std::size_t>(draw.width));
            }
        }
        std::uint64_t key = HashValue(kHashStart, draw.kind);
        for (const Vector2& corner : draw.corners)
            key = HashValue(HashValue(key, corner.x), corner.y);
        for (const Vector2& uv : draw.uvs) key = HashValue(HashValue(key, uv.x), uv.y);
        key = HashValue(HashValue(HashValue(HashValue(key, draw.uv.x), draw.uv.y), draw.uv.width),
                        draw.uv.height);
        key = HashValue(HashValue(HashValue(key, draw.texture.rgba), draw.texture.version),
                        draw.texture.width * 65536 + draw.texture.height);
        key = HashValue(
            HashValue(HashValue(HashValue(key, draw.color.r), draw.color.g), draw.color.b),
            draw.color.a);
        key = HashValue(HashValue(key, draw.clip), draw.box);
        key = HashValue(HashValue(HashValue(key, draw.mask != nullptr), draw.maskKey),
                        draw.coverageKey);
        draw.key = HashValue(HashValue(HashValue(key, draw.x), draw.top),
                             draw.width * 65536 + draw.height);
    }
}

// Whether two listed draws put the same pixels over the same pixels: the same shape, place,
// colour and clip, sampling the same contents. A texture of no known version never matches.
bool Rasterizer::SameDraw(const Listed& a, const Listed& b) {
    if (a.key != b.key || a.kind != b.kind) return false;
    if (a.texture.rgba != b.texture.rgba || a.texture.version != b.texture.version ||
        a.texture.width != b.texture.width || a.texture.height != b.texture.height ||
        (a.texture.rgba != nullptr && a.texture.version == 0)) {
        return false;
    }
    return SamePoints(a.corners.data(), b.corners.data(), a.corners.size()) &&
           SamePoints(a.uvs.data(), b.uvs.data(), a.uvs.size()) && SameRect(a.uv, b.uv) &&
           a.color == b.color && SameBox(a.clip, b.clip) && SameBox(a.box, b.box) &&
           (a.mask == nullptr) == (b.mask == nullptr) && a.maskKey == b.maskKey &&
           a.coverageKey == b.coverageKey && a.width == b.width && a.height == b.height &&
           a.x == b.x && a.top == b.top;
}

bool Rasterizer::FindChanges() {
    dirty_.clear();
    if (!lastFrameKept_ || !(lastClear_ == frameClear_)) return false;
    const std::vector<Listed>& before = lastFrame_;
    const std::vector<Listed>& now = list_;
    const std::size_t n = before.size();
    const std::size_t m = now.size();
    std::size_t head = 0;
    while (head < n && head < m && SameDraw(before[head], now[head])) ++head;
    std::size_t tail = 0;
    while (tail < n - head && tail < m - head &&
           SameDraw(before[n - 1 - tail], now[m - 1 - tail])) {
        ++tail;
    }
    // Between them, the draws of both frames in their longest common order stay; the others
    // (gone from the last frame, new in this one) are what changed. A pixel that none of those
    // touches meets the same draws in the same order in both frames.
    const std::size_t a = n - head - tail;
    const std::size_t b = m - head - tail;
    std::vector<bool> keptBefore(a, false);
    std::vector<bool> keptNow(b, false);
    constexpr std::size_t kMostPairs = std::size_t{1} << 18;
    if (a > 0 && b > 0 && a * b <= kMostPairs) {
        const std::size_t stride = b + 1;
        common_.assign((a + 1) * stride, 0);
        auto at = [&](std::size_t i, std::size_t j) -> std::int32_t& {
            return common_[i * stride + j];
        };
        for (std::size_t i = a; i-- > 0;) {
            for (std::size_t j = b; j-- > 0;) {
                at(i, j) = before[head + i].key == now[head + j].key
                               ? at(i + 1, j + 1) + 1
                               : std::max(at(i + 1, j), at(i, j + 1));
            }
        }
        std::size_t i = 0;
        std::size_t j = 0;
        while (i < a && j < b) {
            if (before[head + i].key == now[head + j].key && at(i, j) == at(i + 1, j + 1) + 1) {
                if (SameDraw(before[head + i], now[head + j])) {
                    keptBefore[i] = true;
                    keptNow[j] = true;
                }
                ++i;
                ++j;
            } else if (at(i + 1, j) >= at(i, j + 1)) {
                ++i;
            } else {
                ++j;
            }
        }
    }
    for (std::size_t i = 0; i < a; ++i) {
        if (!keptBefore[i]) AddDirty(before[head + i].box.Intersect(bounds()));
    }
    for (std::size_t j = 0; j < b; ++j) {
        if (!keptNow[j]) AddDirty(now[head + j].box.Intersect(bounds()));
    }
    return true;
}

void Rasterizer::AddDirty(const PixelBox& box) {
    if (box.empty()) return;
    PixelBox joined = box;
    // Boxes that meet are joined, until the new one meets none.
    for (bool met = true; met;) {
        met = false;
        for (std::size_t i = 0; i < dirty_.size(); ++i) {
            if (!joined.Intersect(dirty_[i]).empty()) {
                joined = Union(joined, dirty_[i]);
                dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
                met = true;
                break;
            }
        }
    }
    dirty_.push_back(joined);
    // Many scattered boxes: their hull at once costs less than walking the list for each.
    constexpr std::size_t kMostBoxes = 16;
    if (dirty_.size() > kMostBoxes) {
        PixelBox hull;
        for (const PixelBox& each : dirty_) hull = Union(hull, each);
        dirty_.assign(1, hull);
    }
}

void Rasterizer::PlayInside(const PixelBox& area) {
    for (const Listed& draw : list_) {
        if (draw.box.Intersect(area).empty()) continue;
        for (std::size_t i = 0; i < draw.bandCount; ++i) {
            const Band& band = bands_[draw.firstBand + i];
            const PixelBox rows{area.x0, std::max(band.y0, area.y0), area.x1,
                                std::min(band.y1, area.y1)};
            const PixelBox drawn = draw.box.Intersect(rows);
            if (drawn.empty()) continue;
            lastDrawnArea_ +=
                static_cast<std::int64_t>(drawn.x1 - drawn.x0) * (drawn.y1 - drawn.y0);
            Play(draw, draw.clip.Intersect(rows));
        }
    }
}

void Rasterizer::Play(const Listed& draw, const PixelBox& clip) {
    maskPlane_ = draw.mask;
    switch (draw.kind) {
        case Listed::Kind::Quad:
            DrawQuad(draw.corners, draw.uv, draw.texture, draw.color, clip);
            return;
        case Listed::Kind::Triangle:
            DrawTriangle({draw.corners[0], draw.corners[1], draw.corners[2]}, draw.uvs,
                         draw.texture, draw.color, clip);
            return;
        case Listed::Kind::Coverage:
            DrawCoverage(draw.coverage, draw.width, draw.height, draw.stride, draw.x, draw.top,
                         draw.color, clip);
            return;
        case Listed::Kind::Clear: Clear(draw.color, clip); return;
    }
}

void Rasterizer::HiddenSpans::Add(int x0, int x1) {
    // The spans it meets (or touches) become one with it.
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        const auto [from, to] = spans[i];
        if (from <= x1 && x0 <= to) {
            x0 = std::min(x0, from);
            x1 = std::max(x1, to);
        } else {
            spans[kept++] = spans[i];
        }
    }
    count = kept;
    if (count == kMost) {
        int narrowest = 0;
        for (int i = 1; i < count; ++i) {
            if (spans[i].second - spans[i].first <
                spans[narrowest].second - spans[narrowest].first) {
                narrowest = i;
            }
        }
        if (spans[narrowest].second - spans[narrowest].first >= x1 - x0) return;
        spans[narrowest] = {x0, x1};
        return;
    }
    spans[count++] = {x0, x1};
}

void Rasterizer::Cull() {
    hiddenSpans_.assign(static_cast<std::size_t>(height_), {});
    bands_.clear();
    ++listsCulled_;
    std::erase_if(opaqueTexels_, [this](const OpaqueTexels& known) {
        return known.version == 0 || known.askedInList + 1 < listsCulled_;
    });
    // What lies under each draw (the boxes before it): a draw over nothing hides nothing.
    under_.resize(list_.size());
    PixelBox below;
    for (std::size_t i = 0; i < list_.size(); ++i) {
        under_[i] = below;
        below = Union(below, list_[i].box);
    }
    for (std::size_t i = list_.size(); i-- > 0;) {
        Listed& draw = list_[i];
        const PixelBox& box = draw.box;
        // Its rows that the later opaque draws leave showing, in bands.
        draw.firstBand = bands_.size();
        int start = -1;
        for (int y = box.y0; y < box.y1; ++y) {
            const bool shows = !hiddenSpans_[static_cast<std::size_t>(y)].Hides(box.x0, box.x1);
            if (shows && start < 0) start = y;
            if (!shows && start >= 0) {
                bands_.push_back({start, y});
                start = -1;
            }
        }
        if (start >= 0) bands_.push_back({start, box.y1});
        draw.bandCount = bands_.size() - draw.firstBand;
        if (draw.bandCount == 0 || under_[i].Intersect(box).empty()) continue;

        const bool quad = draw.kind == Listed::Kind::Quad && draw.mask == nullptr &&
                          IsAxisAligned(draw.corners) && TintOf(draw.color).a == 255;
        if (!quad && draw.kind != Listed::Kind::Clear) continue;
        opaqueSpans_.assign(static_cast<std::size_t>(box.y1 - box.y0), {box.x0, box.x1});
        if (quad && !draw.texture.empty()) {
            Rect area;
            Rect shown;
            Unmirror(draw.corners, draw.uv, area, shown);
            FindOpaqueRows(area, shown, draw.texture, box);
        }
        for (int y = box.y0; y < box.y1; ++y) {
            const auto [x0, x1] = opaqueSpans_[static_cast<std::size_t>(y - box.y0)];
            if (x0 < x1) hiddenSpans_[static_cast<std::size_t>(y)].Add(x0, x1);
        }
    }
}

void Rasterizer::FindOpaqueRows(const Rect& area, const Rect& uv, const PixelView& texture,
                                const PixelBox& box) {
    // The texels the draw samples, found as it finds them: the column of each pixel of a row,
    // and the texel row of each target row.
    const float uPerPixel = uv.width / area.width;
    const float vPerPixel = uv.height / area.height;
    PixelBox texels{texture.width, texture.height, 0, 0};
    std::vector<int>& columns = opaqueColumns_;
    columns.resize(static_cast<std::size_t>(box.x1 - box.x0));
    for (int x = box.x0; x < box.x1; ++x) {
        const float u = uv.xMin() + (static_cast<float>(x) + 0.5f - area.xMin()) * uPerPixel;
        const int column = TexelIndex(u, texture.width);
        columns[static_cast<std::size_t>(x - box.x0)] = column;
        texels.x0 = std::min(texels.x0, column);
        texels.x1 = std::max(texels.x1, column + 1);
    }
    std::vector<int>& texelRows = columns_;
    texelRows.resize(static_cast<std::size_t>(box.y1 - box.y0));
    for (int y = box.y0; y < box.y1; ++y) {
        const float v = uv.yMin() + (static_cast<float>(y) + 0.5f - area.yMin()) * vPerPixel;
        const int row = TexelIndex(v, texture.height);
        texelRows[static_cast<std::size_t>(y - box.y0)] = row;
        texels.y0 = std::min(texels.y0, row);
        texels.y1 = std::max(texels.y1, row + 1);
    }
    OpaqueTexels* known = nullptr;
    for (OpaqueTexels& seen : opaqueTexels_) {
        if (seen.rgba == texture.rgba && seen.version == texture.version &&
            SameBox(seen.texels, texels)) {
            known = &seen;
            break;
        }
    }
    if (known == nullptr) {
        known = &opaqueTexels_.emplace_back();
        known->rgba = texture.rgba;
        known->version = texture.version;
        known->texels = texels;
        known->rows.reserve(static_cast<std::size_t>(texels.y1 - texels.y0));
        const std::size_t stride = static_cast<std::size_t>(texture.width) * 4;
        for (int y = texels.y0; y < texels.y1; ++y) {
            const std::uint8_t* row = texture.rgba + static_cast<std::size_t>(y) * stride;
            std::pair<int, int> longest{0, 0};
            for (int x = texels.x0; x < texels.x1;) {
                if (row[static_cast<std::size_t>(x) * 4 + 3] != 255) {
                    ++x;
                    continue;
                }
                const int first = x;
                while (x < texels.x1 && row[static_cast<std::size_t>(x) * 4 + 3] == 255) ++x;
                if (x - first > longest.second - longest.first) longest = {first, x};
            }
            known->rows.push_back(longest);
        }
    }
    known->askedInList = listsCulled_;
    // A pixel shows an opaque texel when its column lies in the row's run. Columns follow the
    // pixels in one direction (backwards for a mirrored quad), so those pixels are one span.
    const bool forwards = columns.front() <= columns.back();
    std::pair<int, int> lastRun{-1, -1};
    std::pair<int, int> lastSpan{0, 0};
    for (std::size_t i = 0; i < texelRows.size(); ++i) {
        const std::pair<int, int> run =
            known->rows[static_cast<std::size_t>(texelRows[i] - texels.y0)];
        if (run != lastRun) {
            lastRun = run;
            lastSpan = {0, 0};
            if (run.first < run.second) {
                const auto from = [&](int column) {
                    return forwards ? std::partition_point(columns.begin(), columns.end(),
                                                           [&](int c) { return c < column; })
                                    : std::partition_point(columns.begin(), columns.end(),
                                                           [&](int c) { return c >= column; });
                };
                auto first = forwards ? from(run.first) : from(run.second);
                auto last = forwards ? from(run.second) : from(run.first);
                lastSpan = {box.x0 + static_cast<int>(first - columns.begin()),
                            box.x0 + static_cast<int>(last - columns.begin())};
            }
        }
        opaqueSpans_[i] = lastSpan;
    }
}

}  // namespace engine
