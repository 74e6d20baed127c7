#include "Engine/Platform/Render/SoftwareRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <functional>
#include <mutex>
#include <system_error>
#include <thread>

#include "Engine/Render/Texture2D.h"

namespace Engine {

namespace {

// Positions are snapped to 1/256 pixel so that coverage is decided in exact integer arithmetic.
constexpr int kSubBits = 8;
constexpr std::int64_t kSub = 1 << kSubBits;
constexpr std::int64_t kHalf = kSub / 2;

std::int64_t Fixed(float v) { return static_cast<std::int64_t>(std::lround(static_cast<double>(v) * kSub)); }

/// x / 255 rounded, exact for 0..65025.
inline int Div255(int x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

inline int WrapIndex(int i, int size, TextureWrapMode mode) {
    if (mode == TextureWrapMode::Repeat) {
        i %= size;
        return i < 0 ? i + size : i;
    }
    return i < 0 ? 0 : (i >= size ? size - 1 : i);
}

struct Rgba {
    int r, g, b, a;
};

/// Texture coordinates in 16.16 fixed-point texels, shifted by half a texel so that the integer
/// part is the texel to the left of (or above) the sample point.
struct TexelCursor {
    std::int64_t u = 0, v = 0;
};

inline Rgba Texel(const Color32* rows, int w, int x, int y) {
    const Color32 c = rows[static_cast<std::size_t>(y) * w + x];
    return {c.r, c.g, c.b, c.a};
}

Rgba SamplePoint(const Texture2D& t, const TexelCursor& at) {
    const int w = t.width(), h = t.height();
    const int x = WrapIndex(static_cast<int>((at.u + 0x8000) >> 16), w, t.wrapMode);
    const int y = WrapIndex(static_cast<int>((at.v + 0x8000) >> 16), h, t.wrapMode);
    return Texel(t.deviceRows().data(), w, x, y);
}

inline std::uint32_t Pack(const Color32& c) {
    return static_cast<std::uint32_t>(c.r) | static_cast<std::uint32_t>(c.g) << 8 | static_cast<std::uint32_t>(c.b) << 16 |
           static_cast<std::uint32_t>(c.a) << 24;
}

/// p * (256 - w) + q * w over 256, two channels at a time (bytes 0 and 2, then 1 and 3).
inline std::uint32_t Lerp4(std::uint32_t p, std::uint32_t q, std::uint32_t w) {
    const std::uint32_t rb = (((p & 0x00FF00FFu) * (256 - w) + (q & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    const std::uint32_t ga = ((((p >> 8) & 0x00FF00FFu) * (256 - w) + ((q >> 8) & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    return rb | ga << 8;
}

Rgba SampleBilinear(const Texture2D& t, const TexelCursor& at) {
    const int w = t.width(), h = t.height();
    const int fx = static_cast<int>(at.u >> 16), fy = static_cast<int>(at.v >> 16);
    // Weights in 1/256 steps keep the filter integer and the result reproducible.
    const std::uint32_t wx = static_cast<std::uint32_t>((at.u >> 8) & 0xFF), wy = static_cast<std::uint32_t>((at.v >> 8) & 0xFF);
    int x0 = fx, x1 = fx + 1, y0 = fy, y1 = fy + 1;
    // Wrapping only matters at the texture's edges.
    if (fx < 0 || fx + 1 >= w) x0 = WrapIndex(fx, w, t.wrapMode), x1 = WrapIndex(fx + 1, w, t.wrapMode);
    if (fy < 0 || fy + 1 >= h) y0 = WrapIndex(fy, h, t.wrapMode), y1 = WrapIndex(fy + 1, h, t.wrapMode);
    const Color32* rows = t.deviceRows().data();
    const std::size_t r0 = static_cast<std::size_t>(y0) * w, r1 = static_cast<std::size_t>(y1) * w;
    const std::uint32_t top = Lerp4(Pack(rows[r0 + x0]), Pack(rows[r0 + x1]), wx);
    const std::uint32_t bottom = Lerp4(Pack(rows[r1 + x0]), Pack(rows[r1 + x1]), wx);
    const std::uint32_t c = Lerp4(top, bottom, wy);
    return {static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF),
            static_cast<int>(c >> 24)};
}

std::int64_t ToFixed16(double v) { return static_cast<std::int64_t>(std::llround(v * 65536.0)); }

/// The first x >= 0 where value + step * x >= 0 (step > 0).
inline std::int64_t FirstInside(std::int64_t value, std::int64_t step) {
    if (value >= 0) return 0;
    return (-value + step - 1) / step;
}

/// The last x where value + step * x >= 0 (step < 0); -1 when none from 0.
inline std::int64_t LastInside(std::int64_t value, std::int64_t step) {
    if (value < 0) return -1;
    return value / -step;
}

/// Straight-alpha source over: rgb = s * a + d * (1 - a), alpha = a + da * (1 - a).
inline void Blend(Color32& dst, int r, int g, int b, int a) {
    if (a <= 0) return;
    if (a >= 255) {
        dst = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    const int inv = 255 - a;
    dst.r = static_cast<std::uint8_t>(Div255(r * a + dst.r * inv));
    dst.g = static_cast<std::uint8_t>(Div255(g * a + dst.g * inv));
    dst.b = static_cast<std::uint8_t>(Div255(b * a + dst.b * inv));
    dst.a = static_cast<std::uint8_t>(a + Div255(dst.a * inv));
}

/// An attribute as a plane over device pixels: value(x, y) = base + dx * x + dy * y.
struct Plane {
    float base = 0.0f, dx = 0.0f, dy = 0.0f;
    float At(float x, float y) const { return base + dx * x + dy * y; }
};

Plane MakePlane(const float (&px)[3], const float (&py)[3], float a0, float a1, float a2) {
    const float x10 = px[1] - px[0], y10 = py[1] - py[0], x20 = px[2] - px[0], y20 = py[2] - py[0];
    const float det = x10 * y20 - x20 * y10;
    Plane p;
    if (det == 0.0f) {
        p.base = a0;
        return p;
    }
    const float d1 = a1 - a0, d2 = a2 - a0;
    p.dx = (d1 * y20 - d2 * y10) / det;
    p.dy = (d2 * x10 - d1 * x20) / det;
    p.base = a0 - p.dx * px[0] - p.dy * py[0];
    return p;
}

/// What one span of a triangle needs: its colour planes or flat colour, its texture and cursor.
struct SpanSource {
    Color32 flatColor;
    Plane r, g, b, a;
    const Texture2D* texture = nullptr;
    TexelCursor at;
    std::int64_t stepU = 0, stepV = 0;
};

/// Shades pixels [xs, xe] of one row; specialised so the common cases (flat colour, one filter)
/// run without per-pixel branches.
template <bool Textured, bool Bilinear, bool Flat, bool White>
void ShadeSpan(Color32* row, int xs, int xe, float cy, SpanSource src) {
    for (int x = xs; x <= xe; ++x) {
        int r = src.flatColor.r, g = src.flatColor.g, b = src.flatColor.b, a = src.flatColor.a;
        if constexpr (!Flat) {
            const float cx = x + 0.5f;
            r = std::clamp(static_cast<int>(src.r.At(cx, cy) + 0.5f), 0, 255);
            g = std::clamp(static_cast<int>(src.g.At(cx, cy) + 0.5f), 0, 255);
            b = std::clamp(static_cast<int>(src.b.At(cx, cy) + 0.5f), 0, 255);
            a = std::clamp(static_cast<int>(src.a.At(cx, cy) + 0.5f), 0, 255);
        }
        if constexpr (Textured) {
            const Rgba t = Bilinear ? SampleBilinear(*src.texture, src.at) : SamplePoint(*src.texture, src.at);
            src.at.u += src.stepU;
            src.at.v += src.stepV;
            if constexpr (White) {
                // 255 * t / 255 is t: the multiply would change nothing.
                r = t.r, g = t.g, b = t.b, a = t.a;
            } else {
                r = Div255(r * t.r);
                g = Div255(g * t.g);
                b = Div255(b * t.b);
                a = Div255(a * t.a);
            }
        }
        Blend(row[x], r, g, b, a);
    }
}

using SpanShader = void (*)(Color32*, int, int, float, SpanSource);

SpanShader ChooseShader(bool textured, bool bilinear, bool flat, bool white) {
    if (!textured) return flat ? ShadeSpan<false, false, true, false> : ShadeSpan<false, false, false, false>;
    if (flat && white) return bilinear ? ShadeSpan<true, true, true, true> : ShadeSpan<true, false, true, true>;
    if (flat) return bilinear ? ShadeSpan<true, true, true, false> : ShadeSpan<true, false, true, false>;
    return bilinear ? ShadeSpan<true, true, false, false> : ShadeSpan<true, false, false, false>;
}

}  // namespace

/// Threads that each run band `1 + their index` of every job, the caller running band 0. Starting
/// and joining threads every frame cost more than the drawing; these wait on a condition between
/// frames instead.
class SoftwareRenderDevice::Workers {
public:
    /// Starts up to `wanted` threads; fewer (even none) when the system refuses more.
    explicit Workers(int wanted) {
        for (int i = 0; i < wanted; ++i) {
            try {
                m_threads.emplace_back([this, band = i + 1] { Serve(band); });
            } catch (const std::system_error&) {
                break;
            }
        }
    }

    ~Workers() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (std::thread& thread : m_threads) thread.join();
    }

    /// The bands a job can have: the threads and the caller.
    int bands() const { return static_cast<int>(m_threads.size()) + 1; }

    /// Runs `job(band)` for every band in [0, bands), band 0 on the caller; returns when all are done.
    void Run(int bands, const std::function<void(int)>& job) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_job = &job;
            m_jobBands = bands;
            m_pending = bands - 1;
            ++m_generation;
        }
        m_wake.notify_all();
        job(0);
        std::unique_lock<std::mutex> lock(m_mutex);
        m_done.wait(lock, [this] { return m_pending == 0; });
        m_job = nullptr;
    }

private:
    void Serve(int band) {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            m_wake.wait(lock, [&] { return m_stopping || m_generation != seen; });
            if (m_stopping) return;
            seen = m_generation;
            if (band >= m_jobBands) continue;
            const std::function<void(int)>& job = *m_job;
            lock.unlock();
            job(band);
            lock.lock();
            if (--m_pending == 0) m_done.notify_one();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    const std::function<void(int)>* m_job = nullptr;
    int m_jobBands = 0;
    int m_pending = 0;
    std::uint64_t m_generation = 0;
    bool m_stopping = false;
};

SoftwareRenderDevice::SoftwareRenderDevice() = default;

SoftwareRenderDevice::~SoftwareRenderDevice() = default;

void SoftwareRenderDevice::Resize(int width, int height) {
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_pixels.resize(static_cast<std::size_t>(m_width) * m_height);
    m_begun = true;
}

void SoftwareRenderDevice::ClearRows(Color32 clear, int rowBegin, int rowEnd) {
    if (m_width == 0 || rowBegin >= rowEnd) return;
    // One row filled pixel by pixel, the others copied from it: a copy runs far faster.
    Color32* first = m_pixels.data() + static_cast<std::size_t>(rowBegin) * m_width;
    std::fill_n(first, m_width, clear);
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * sizeof(Color32);
    for (int y = rowBegin + 1; y < rowEnd; ++y) std::memcpy(first + static_cast<std::size_t>(y - rowBegin) * m_width, first, rowBytes);
}

void SoftwareRenderDevice::Begin(int width, int height, Color clear) {
    Resize(width, height);
    ClearRows(Color32(clear), 0, m_height);
}

bool SoftwareRenderDevice::ReadPixels(std::vector<Color32>& rgba, int& width, int& height) {
    if (!m_begun) return false;
    rgba = m_pixels;
    width = m_width;
    height = m_height;
    return true;
}

Color32 SoftwareRenderDevice::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    return m_pixels[static_cast<std::size_t>(y) * m_width + x];
}

void SoftwareRenderDevice::Draw(const DrawCommand& command) { DrawRows(command, 0, m_height); }

void SoftwareRenderDevice::Submit(const DrawList& list) {
    Resize(list.width, list.height);
    const Color32 clear(list.clearColor);
    // Bands of at least 32 rows keep the per-band triangle set-up small beside the pixels.
    int bands = std::clamp(std::min(static_cast<int>(std::thread::hardware_concurrency()), m_height / 32), 1, 8);
    if (bands > 1 && !m_workers) m_workers = std::make_unique<Workers>(bands - 1);
    if (m_workers) bands = std::min(bands, m_workers->bands());
    const std::function<void(int)> drawBand = [&](int band) {
        const int rowBegin = m_height * band / bands, rowEnd = m_height * (band + 1) / bands;
        ClearRows(clear, rowBegin, rowEnd);
        for (const DrawCommand& command : list.commands) DrawRows(command, rowBegin, rowEnd);
    };
    if (bands == 1) drawBand(0);
    else m_workers->Run(bands, drawBand);
    End();
}

void SoftwareRenderDevice::DrawRows(const DrawCommand& command, int rowBegin, int rowEnd) {
    int x0 = 0, y0 = std::max(0, rowBegin), x1 = m_width, y1 = std::min(m_height, rowEnd);
    if (command.clipped) {
        x0 = std::max(x0, command.clip.xMin()), y0 = std::max(y0, command.clip.yMin());
        x1 = std::min(x1, command.clip.xMax()), y1 = std::min(y1, command.clip.yMax());
    }
    const RectInt bounds{x0, y0, x1 - x0, y1 - y0};
    if (bounds.width <= 0 || bounds.height <= 0) return;
    const Texture2D* texture = command.texture;
    if (texture && (texture == Texture2D::whiteTexture() || texture->width() == 0 || texture->height() == 0)) texture = nullptr;
    const auto& v = command.vertices;
    const int count = static_cast<int>(v.size());
    if (command.indices.empty()) {
        for (int i = 0; i + 2 < count; i += 3) DrawTriangle(v[i], v[i + 1], v[i + 2], texture, bounds);
        return;
    }
    const auto& idx = command.indices;
    for (std::size_t i = 0; i + 2 < idx.size(); i += 3) {
        const int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) continue;
        DrawTriangle(v[a], v[b], v[c], texture, bounds);
    }
}

void SoftwareRenderDevice::DrawTriangle(const DrawVertex& a, const DrawVertex& b0, const DrawVertex& c0,
                                        const Texture2D* texture, const RectInt& bounds) {
    const DrawVertex* b = &b0;
    const DrawVertex* c = &c0;
    std::int64_t ax = Fixed(a.position.x), ay = Fixed(a.position.y);
    std::int64_t bx = Fixed(b->position.x), by = Fixed(b->position.y);
    std::int64_t cx = Fixed(c->position.x), cy = Fixed(c->position.y);
    std::int64_t area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax);
    if (area == 0) return;
    if (area < 0) {
        // One winding for the edge tests; either winding is drawn.
        std::swap(b, c);
        std::swap(bx, cx);
        std::swap(by, cy);
        area = -area;
    }

    const std::int64_t minX = std::min({ax, bx, cx}), maxX = std::max({ax, bx, cx});
    const std::int64_t minY = std::min({ay, by, cy}), maxY = std::max({ay, by, cy});
    // Pixels whose centre (x + 0.5) can lie within [min, max].
    const int x0 = std::max<int>(bounds.xMin(), static_cast<int>((minX - kHalf + kSub - 1) >> kSubBits));
    const int x1 = std::min<int>(bounds.xMax() - 1, static_cast<int>((maxX - kHalf) >> kSubBits));
    const int y0 = std::max<int>(bounds.yMin(), static_cast<int>((minY - kHalf + kSub - 1) >> kSubBits));
    const int y1 = std::min<int>(bounds.yMax() - 1, static_cast<int>((maxY - kHalf) >> kSubBits));
    if (x0 > x1 || y0 > y1) return;

    // Edge i runs opposite vertex i: e0 = b->c, e1 = c->a, e2 = a->b; inside when all are >= 0, with a
    // zero only counting on top edges (horizontal, going right) and left edges (going up, y down).
    struct Edge {
        std::int64_t stepX, stepY, value;
        std::int64_t bias;
    };
    auto makeEdge = [&](std::int64_t fx, std::int64_t fy, std::int64_t tx, std::int64_t ty) {
        const std::int64_t dx = tx - fx, dy = ty - fy;
        const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
        const std::int64_t px = (static_cast<std::int64_t>(x0) << kSubBits) + kHalf;
        const std::int64_t py = (static_cast<std::int64_t>(y0) << kSubBits) + kHalf;
        return Edge{-dy * kSub, dx * kSub, dx * (py - fy) - dy * (px - fx), topLeft ? 0 : -1};
    };
    Edge e[3] = {makeEdge(bx, by, cx, cy), makeEdge(cx, cy, ax, ay), makeEdge(ax, ay, bx, by)};

    const float px[3] = {a.position.x, b->position.x, c->position.x};
    const float py[3] = {a.position.y, b->position.y, c->position.y};
    SpanSource src;
    src.flatColor = a.color;
    const bool flat = a.color == b->color && a.color == c->color;
    if (!flat) {
        src.r = MakePlane(px, py, a.color.r, b->color.r, c->color.r);
        src.g = MakePlane(px, py, a.color.g, b->color.g, c->color.g);
        src.b = MakePlane(px, py, a.color.b, b->color.b, c->color.b);
        src.a = MakePlane(px, py, a.color.a, b->color.a, c->color.a);
    }
    Plane pu, pv;
    if (texture) {
        // In texels, less half a texel: texel centres fall on whole numbers.
        const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
        pu = MakePlane(px, py, a.uv.x * tw - 0.5f, b->uv.x * tw - 0.5f, c->uv.x * tw - 0.5f);
        pv = MakePlane(px, py, a.uv.y * th - 0.5f, b->uv.y * th - 0.5f, c->uv.y * th - 0.5f);
        src.texture = texture;
        src.stepU = ToFixed16(pu.dx);
        src.stepV = ToFixed16(pv.dx);
    }
    const SpanShader shade = ChooseShader(texture != nullptr, texture && texture->filterMode == FilterMode::Bilinear, flat,
                                          a.color == Color32(255, 255, 255, 255));

    for (int y = y0; y <= y1; ++y) {
        // The covered span of this row, solved per edge rather than tested per pixel.
        std::int64_t first = 0, last = x1 - x0;
        for (Edge& edge : e) {
            const std::int64_t value = edge.value + edge.bias;
            if (edge.stepX > 0) first = std::max(first, FirstInside(value, edge.stepX));
            else if (edge.stepX < 0) last = std::min(last, LastInside(value, edge.stepX));
            else if (value < 0) last = -1;
            edge.value += edge.stepY;
        }
        if (first > last) continue;
        const int xs = x0 + static_cast<int>(first), xe = x0 + static_cast<int>(last);
        const float cy = y + 0.5f;
        if (texture) src.at = {ToFixed16(pu.At(xs + 0.5f, cy)), ToFixed16(pv.At(xs + 0.5f, cy))};
        shade(m_pixels.data() + static_cast<std::size_t>(y) * m_width, xs, xe, cy, src);
    }
}

}  // namespace Engine
