// The SDL backend: draws a frame's list with SDL_Renderer, into a window (hardware accelerated when
// the platform allows) or onto a memory surface with the software renderer, which needs no display.
//
// Material looks without shaders: every texture gets, on first need, a white silhouette and a
// greyscale copy made from its pixels; a hit flash draws the silhouette over the sprite, grey draws
// the greyscale copy, burnt darkens through the vertex colour.
//
// Tilemap chunks are drawn once into target textures and reused until their version changes.
//
// Unrotated quads of one colour that sample whole texels (chunks, sprites, particles, panels) are
// drawn as texture copies: SDL's triangle rasteriser costs many times a copy per pixel, which
// matters most to the software renderer. A copy is cut at the screen's edges on texel boundaries
// (a partly visible texel is stretched alone over its visible pixels), so that SDL never has to
// clip it and round a texel away. Everything else is drawn as triangles.
//
// SDL's software rasteriser overflows its fixed-point texel arithmetic when a quad covers a large
// area of the screen while sampling far from the texture's origin (a small atlas cell stretched over
// a whole level): it then samples the wrong texels or reads outside the texture. Such quads are cut
// to the screen and into a grid of pieces small enough for it, before they are drawn.

#include "engine/core/Log.h"
#include "engine/render/internal/RenderBackend.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tilemap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr const char* k_fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int k_textCacheFrames = 120;
constexpr int k_maxCellPixels = 64;
// A chunk texture not drawn for this many frames is let go (rebuilt if it comes back into view),
// so a long walk through a large map does not keep every chunk it passed.
constexpr int k_chunkCacheFrames = 600;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

SDL_Color ToSdl(Color32 c) { return {c.r, c.g, c.b, c.a}; }

// Burnt: a dark, slightly warm tone.
Color32 Burn(Color32 c, float burnt) {
    auto k = [&](uint8_t v, float f) { return static_cast<uint8_t>(std::lround(v * (1.0f - f * burnt))); };
    return {k(c.r, 0.62f), k(c.g, 0.7f), k(c.b, 0.74f), c.a};
}

// The first pixel whose centre lies after x: a quad from a to b covers the pixels whose centres lie
// in (a, b], as SDL's triangles do, which is [P(a), P(b)).
int FirstPixel(float x) { return static_cast<int>(std::floor(x - 0.5f)) + 1; }

// One piece of a copy along one axis: texels [src, src + srcLength) onto pixels [dst, dst + dstLength).
struct Span {
    int src = 0, srcLength = 0, dst = 0, dstLength = 0;
};

// The pieces of a quad side from a to b (pixels, a < b) showing `count` texels from `first` (the
// last one at a when flipped), cut to the screen's [0, screen): the partly visible texel at each end
// alone, and the whole texels between. Returns how many pieces (0 when nothing shows).
int CutAxis(float a, float b, int first, int count, int screen, bool flip, Span out[3]) {
    const int p0 = std::max(0, FirstPixel(a)), p1 = std::min(screen, FirstPixel(b));
    if (p1 <= p0 || count <= 0) return 0;
    const float step = (b - a) / static_cast<float>(count);
    auto at = [&](int k) { return FirstPixel(a + step * static_cast<float>(k)); };  // first pixel of texel k
    auto texelOf = [&](int pixel) {
        return std::clamp(static_cast<int>(std::floor((static_cast<float>(pixel) + 0.5f - a) / step)), 0, count - 1);
    };
    auto source = [&](int k0, int k1) { return first + (flip ? count - k1 : k0); };
    const int kFirst = texelOf(p0), kLast = texelOf(p1 - 1);
    if (kFirst == kLast) {
        out[0] = {source(kFirst, kFirst + 1), 1, p0, p1 - p0};
        return 1;
    }
    int n = 0, from = kFirst, to = kLast + 1;
    if (at(kFirst) < p0) {
        out[n++] = {source(kFirst, kFirst + 1), 1, p0, at(kFirst + 1) - p0};
        from = kFirst + 1;
    }
    const bool cutEnd = at(kLast + 1) > p1;
    if (cutEnd) to = kLast;
    if (to > from) out[n++] = {source(from, to), to - from, at(from), at(to) - at(from)};
    if (cutEnd) out[n++] = {source(kLast, kLast + 1), 1, at(kLast), p1 - at(kLast)};
    return n;
}

class SdlBackend final : public RenderBackend {
public:
    SdlBackend(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* surface)
        : m_window(window), m_renderer(renderer), m_surface(surface) {
        m_targets = SDL_RenderTargetSupported(m_renderer) == SDL_TRUE;
    }
    ~SdlBackend() override {
        for (auto& [id, t] : m_textures) FreeEntry(t);
        for (auto& [key, c] : m_chunks) SDL_DestroyTexture(c.texture);
        for (auto& [key, t] : m_texts) SDL_DestroyTexture(t.texture);
        for (auto& [size, f] : m_fonts) TTF_CloseFont(f);
        if (m_ttf) TTF_Quit();
        SDL_DestroyRenderer(m_renderer);
        if (m_surface) SDL_FreeSurface(m_surface);
        if (m_window) {
            SDL_DestroyWindow(m_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    Vector2Int OutputSize() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(m_renderer, &w, &h);
        return {w, h};
    }
    bool DrawsPixels() const override { return true; }

    void Execute(FrameList& frame) override;
    void Present() override { SDL_RenderPresent(m_renderer); }
    bool SaveScreenshot(const std::string& path) override;
    Color32 ReadPixel(int x, int y) const override;
    void ForgetOwner(uint64_t id) override {
        for (auto it = m_chunks.begin(); it != m_chunks.end();) {
            if (it->first.first == id) {
                SDL_DestroyTexture(it->second.texture);
                it = m_chunks.erase(it);
            } else {
                ++it;
            }
        }
    }

private:
    struct TextureEntry {
        std::weak_ptr<const Texture> owner;
        SurfacePtr pixels;
        SDL_Texture* base = nullptr;
        SDL_Texture* white = nullptr;
        SDL_Texture* grey = nullptr;
        bool failed = false;
        // Whether a source rectangle (x, y, w, h) has no transparent texel, once asked.
        std::map<std::array<int, 4>, bool> opaque;
    };
    struct ChunkEntry {
        SDL_Texture* texture = nullptr;
        int side = 0;  // pixels
        uint64_t version = 0;
        int64_t lastUsed = 0;
    };
    struct TextEntry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int64_t lastUsed = 0;
    };
    enum class Variant { Base, White, Grey };

    static void FreeEntry(TextureEntry& t) {
        if (t.base) SDL_DestroyTexture(t.base);
        if (t.white) SDL_DestroyTexture(t.white);
        if (t.grey) SDL_DestroyTexture(t.grey);
        t = TextureEntry{};
    }
    TextureEntry* Entry(const std::shared_ptr<const Texture>& texture);
    SDL_Texture* Get(const std::shared_ptr<const Texture>& texture, Variant variant);
    SDL_Texture* MakeVariant(const TextureEntry& e, Variant variant, FilterMode filter);
    struct Geometry {
        const SDL_Vertex* vertices;
        int vertexCount;
        const int* indices;
        int indexCount;
    };
    Geometry Tame(SDL_Texture* texture, const int* indices, int count);
    using Recolour = std::function<SDL_Color(SDL_Color)>;
    // The copies that draw the quad (corners bottom-left, bottom-right, top-right, top-left) onto a
    // target of `screen` pixels; false when it is rotated or does not sample whole texels.
    struct CopyPlan {
        Span x[3], y[3];
        int xCount = 0, yCount = 0;
        int flip = 0;  // SDL_RendererFlip bits
    };
    bool PlanCopy(SDL_Texture* texture, const SDL_Vertex* const corners[4], Vector2Int screen, CopyPlan& plan);
    // `entry`, when known, lets a large opaque copy skip blending.
    void DrawCopy(SDL_Texture* texture, const CopyPlan& plan, SDL_Color color, TextureEntry* entry = nullptr);
    static bool Opaque(TextureEntry& entry, const SDL_Rect& src);
    // One texel stretched over the copy (a dimmer, a flat panel) is drawn as a filled rectangle,
    // which the software renderer draws several times faster; false when the copy is not that.
    bool FillSingleTexel(const TextureEntry& entry, const CopyPlan& plan, SDL_Color color);
    // Quads of the frame's layout (a, b, c, a, c, d) and any other triangles, recoloured if asked.
    void DrawTextured(SDL_Texture* texture, const int* indices, int count, const Recolour& recolour,
                      TextureEntry* entry = nullptr);
    void DrawTriangles(SDL_Texture* texture, const int* indices, int count, const Recolour& recolour);
    void DrawGeometry(const FrameList& frame, const DrawCommand& cmd);
    void DrawChunk(FrameList& frame, const DrawCommand& cmd);
    static int ChunkCellPixels(const FrameList& frame, const DrawCommand& cmd);
    bool RebuildChunk(const Tilemap& tilemap, Vector2Int chunk, int cellPixels, ChunkEntry& entry);
    void DrawText(const DrawCommand& cmd);
    TTF_Font* Font(int pixelSize);
    void PruneTextures();

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    SDL_Surface* m_surface;
    bool m_targets = false;
    bool m_ttf = false;
    bool m_fontFailed = false;
    int64_t m_frame = 0;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<SDL_Vertex> m_scratch;
    std::vector<SDL_Vertex> m_pieces;
    std::vector<int> m_pieceIndices;
    std::vector<int> m_run;
    std::unordered_map<uint64_t, TextureEntry> m_textures;
    std::map<std::pair<uint64_t, std::pair<int32_t, int32_t>>, ChunkEntry> m_chunks;
    std::map<std::pair<std::string, int>, TextEntry> m_texts;
    std::map<int, TTF_Font*> m_fonts;
};

SdlBackend::TextureEntry* SdlBackend::Entry(const std::shared_ptr<const Texture>& texture) {
    auto [it, fresh] = m_textures.try_emplace(texture->Id());
    TextureEntry& e = it->second;
    if (!fresh) return e.failed ? nullptr : &e;
    e.owner = texture;
    SDL_Surface* loaded = nullptr;
    if (texture->HasPixels()) {
        loaded = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(texture->Pixels().data()), texture->Width(),
                                                    texture->Height(), 32, texture->Width() * 4, SDL_PIXELFORMAT_RGBA32);
    } else {
        loaded = IMG_Load(texture->Path().c_str());
        if (!loaded) {
            Log::Error("{}: cannot load the picture: {}", texture->Path(), IMG_GetError());
            e.failed = true;
            return nullptr;
        }
    }
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0));
    SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Error("{}: cannot convert the picture: {}", texture->Name(), SDL_GetError());
        e.failed = true;
        return nullptr;
    }
    if (rgba->w != texture->Width() || rgba->h != texture->Height()) {
        Log::Error("{}: the picture is {}x{} but its sheet declares {}x{}", texture->Path(), rgba->w, rgba->h,
                   texture->Width(), texture->Height());
        e.failed = true;
        return nullptr;
    }
    e.pixels = std::move(rgba);
    return &e;
}

SDL_Texture* SdlBackend::MakeVariant(const TextureEntry& e, Variant variant, FilterMode filter) {
    SurfacePtr copy(SDL_DuplicateSurface(e.pixels.get()));
    if (!copy) return nullptr;
    if (variant != Variant::Base) {
        auto* px = static_cast<uint8_t*>(copy->pixels);
        for (int y = 0; y < copy->h; ++y) {
            uint8_t* row = px + y * copy->pitch;
            for (int x = 0; x < copy->w; ++x) {
                uint8_t* p = row + x * 4;
                if (variant == Variant::White) {
                    p[0] = p[1] = p[2] = 255;
                } else {
                    const auto l = static_cast<uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
                    p[0] = p[1] = p[2] = l;
                }
            }
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(m_renderer, copy.get());
    if (!t) {
        Log::Error("cannot make a texture: {}", SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, filter == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    return t;
}

SDL_Texture* SdlBackend::Get(const std::shared_ptr<const Texture>& texture, Variant variant) {
    TextureEntry* e = Entry(texture);
    if (!e) return nullptr;
    SDL_Texture*& slot = variant == Variant::Base ? e->base : (variant == Variant::White ? e->white : e->grey);
    if (!slot) slot = MakeVariant(*e, variant, texture->Filter());
    return slot;
}

void SdlBackend::PruneTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.owner.expired()) {
            FreeEntry(it->second);
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_chunks.begin(); it != m_chunks.end();) {
        if (m_frame - it->second.lastUsed > k_chunkCacheFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = m_chunks.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = m_texts.begin(); it != m_texts.end();) {
        if (m_frame - it->second.lastUsed > k_textCacheFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = m_texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlBackend::Execute(FrameList& frame) {
    ++m_frame;
    if (m_frame % 60 == 0) PruneTextures();
    const Color32 clear = ToColor32(frame.clearColor);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, clear.r, clear.g, clear.b, clear.a);
    SDL_RenderClear(m_renderer);

    m_vertices.resize(frame.vertices.size());
    for (size_t i = 0; i < frame.vertices.size(); ++i) {
        const DrawVertex& v = frame.vertices[i];
        m_vertices[i] = SDL_Vertex{{v.x, v.y}, ToSdl(v.color), {v.u, v.v}};
    }
    for (const DrawCommand& cmd : frame.commands) {
        switch (cmd.kind) {
            case DrawCommand::Kind::Geometry: DrawGeometry(frame, cmd); break;
            case DrawCommand::Kind::TilemapChunk: DrawChunk(frame, cmd); break;
            case DrawCommand::Kind::Text: DrawText(cmd); break;
        }
    }
}

namespace {

// The largest (covered pixels) x (texel coordinate) a triangle may have in SDL's software
// rasteriser, with a wide margin below where it goes wrong.
constexpr double k_maxAreaTexels = static_cast<double>(1 << 28);

SDL_Vertex Lerp(const SDL_Vertex& a, const SDL_Vertex& b, float t) {
    auto mix = [t](float x, float y) { return x + (y - x) * t; };
    auto mix8 = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
            {mix8(a.color.r, b.color.r), mix8(a.color.g, b.color.g), mix8(a.color.b, b.color.b), mix8(a.color.a, b.color.a)},
            {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
}

}  // namespace

// Quads (a, b, c, a, c, d, the frame's layout) whose size would overflow the rasteriser are replaced
// by the grid of pieces that covers their part of the screen; the rest is passed through untouched.
SdlBackend::Geometry SdlBackend::Tame(SDL_Texture* texture, const int* indices, int count) {
    const Geometry original{m_vertices.data(), static_cast<int>(m_vertices.size()), indices, count};
    if (!texture || count % 6 != 0) return original;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const Vector2Int screen = OutputSize();
    const SDL_Vertex* v = m_vertices.data();
    bool split = false;
    for (int q = 0; q < count; q += 6) {
        const int* i = indices + q;
        const bool quad = i[3] == i[0] && i[4] == i[2];
        const SDL_Vertex &a = v[i[0]], &b = v[i[1]], &c = v[i[2]], &d = v[i[5]];
        // The quad as a parallelogram: a + s (b - a) + t (d - a).
        const Vector2 es{b.position.x - a.position.x, b.position.y - a.position.y};
        const Vector2 et{d.position.x - a.position.x, d.position.y - a.position.y};
        const float cross = es.x * et.y - es.y * et.x;
        const bool parallelogram = quad && std::fabs(a.position.x + c.position.x - b.position.x - d.position.x) < 0.5f &&
                                   std::fabs(a.position.y + c.position.y - b.position.y - d.position.y) < 0.5f;
        float texel = 0.0f;
        for (const SDL_Vertex* p : {&a, &b, &c, &d})
            texel = std::max({texel, std::fabs(p->tex_coord.x) * tw, std::fabs(p->tex_coord.y) * th});
        const double pieceArea = k_maxAreaTexels / (static_cast<double>(texel) + 1.0);
        const bool large = parallelogram && std::fabs(cross) > pieceArea;
        if (!large) {
            if (split) {
                for (int k = 0; k < 6; ++k) {
                    m_pieceIndices.push_back(static_cast<int>(m_pieces.size()));
                    m_pieces.push_back(v[i[k]]);
                }
            }
            continue;
        }
        if (!split) {
            split = true;
            m_pieces.clear();
            m_pieceIndices.clear();
            for (int k = 0; k < q; ++k) {
                m_pieceIndices.push_back(static_cast<int>(m_pieces.size()));
                m_pieces.push_back(v[indices[k]]);
            }
        }
        // The screen (with a pixel of margin) in quad coordinates, kept to the quad.
        float s0 = 1.0f, s1 = 0.0f, t0 = 1.0f, t1 = 0.0f;
        for (const Vector2 corner : {Vector2{-1.0f, -1.0f}, Vector2{screen.x + 1.0f, -1.0f},
                                     Vector2{screen.x + 1.0f, screen.y + 1.0f}, Vector2{-1.0f, screen.y + 1.0f}}) {
            const Vector2 r{corner.x - a.position.x, corner.y - a.position.y};
            const float s = (r.x * et.y - r.y * et.x) / cross;
            const float t = (es.x * r.y - es.y * r.x) / cross;
            s0 = std::min(s0, s), s1 = std::max(s1, s), t0 = std::min(t0, t), t1 = std::max(t1, t);
        }
        s0 = std::max(s0, 0.0f), s1 = std::min(s1, 1.0f), t0 = std::max(t0, 0.0f), t1 = std::min(t1, 1.0f);
        if (s1 <= s0 || t1 <= t0) continue;
        const double side = std::sqrt(pieceArea);
        const double lengthS = std::hypot(es.x, es.y) * (s1 - s0), lengthT = std::hypot(et.x, et.y) * (t1 - t0);
        const int ns = std::max(1, static_cast<int>(std::ceil(lengthS / side)));
        const int nt = std::max(1, static_cast<int>(std::ceil(lengthT / side)));
        auto at = [&](float s, float t) { return Lerp(Lerp(a, b, s), Lerp(d, c, s), t); };
        for (int y = 0; y < nt; ++y) {
            const float ta = t0 + (t1 - t0) * y / nt, tb = t0 + (t1 - t0) * (y + 1) / nt;
            for (int x = 0; x < ns; ++x) {
                const float sa = s0 + (s1 - s0) * x / ns, sb = s0 + (s1 - s0) * (x + 1) / ns;
                const int base = static_cast<int>(m_pieces.size());
                m_pieces.push_back(at(sa, ta));
                m_pieces.push_back(at(sb, ta));
                m_pieces.push_back(at(sb, tb));
                m_pieces.push_back(at(sa, tb));
                for (int k : {0, 1, 2, 0, 2, 3}) m_pieceIndices.push_back(base + k);
            }
        }
    }
    if (!split) return original;
    return {m_pieces.data(), static_cast<int>(m_pieces.size()), m_pieceIndices.data(), static_cast<int>(m_pieceIndices.size())};
}

bool SdlBackend::PlanCopy(SDL_Texture* texture, const SDL_Vertex* const q[4], Vector2Int screen, CopyPlan& plan) {
    const SDL_Vertex &bl = *q[0], &br = *q[1], &tr = *q[2], &tl = *q[3];
    constexpr float e = 1e-3f;
    if (std::fabs(bl.position.y - br.position.y) > e || std::fabs(tl.position.y - tr.position.y) > e ||
        std::fabs(bl.position.x - tl.position.x) > e || std::fabs(br.position.x - tr.position.x) > e)
        return false;
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    auto texels = [](float a, float b, int size, int& first, int& count) {
        const float t0 = std::min(a, b) * static_cast<float>(size), t1 = std::max(a, b) * static_cast<float>(size);
        first = static_cast<int>(std::lround(t0));
        count = static_cast<int>(std::lround(t1)) - first;
        return count > 0 && std::fabs(t0 - static_cast<float>(first)) < 0.01f &&
               std::fabs(t1 - static_cast<float>(first + count)) < 0.01f && first >= 0 && first + count <= size;
    };
    int ux = 0, nx = 0, vy = 0, ny = 0;
    if (!texels(bl.tex_coord.x, br.tex_coord.x, tw, ux, nx) || !texels(bl.tex_coord.y, tl.tex_coord.y, th, vy, ny)) return false;
    const float left = std::min(bl.position.x, br.position.x), right = std::max(bl.position.x, br.position.x);
    const float top = std::min(bl.position.y, tl.position.y), bottom = std::max(bl.position.y, tl.position.y);
    plan = {};
    if (right - left < e || bottom - top < e) return true;  // covers no pixel centre
    // Mirrored when the texture runs against the screen; texture rows run down like the screen's.
    const bool flipX = (br.position.x - bl.position.x) * (br.tex_coord.x - bl.tex_coord.x) < 0.0f;
    const bool flipY = (tl.position.y - bl.position.y) * (tl.tex_coord.y - bl.tex_coord.y) < 0.0f;
    plan.xCount = CutAxis(left, right, ux, nx, screen.x, flipX, plan.x);
    plan.yCount = CutAxis(top, bottom, vy, ny, screen.y, flipY, plan.y);
    plan.flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    return true;
}

bool SdlBackend::Opaque(TextureEntry& entry, const SDL_Rect& src) {
    const std::array<int, 4> key{src.x, src.y, src.w, src.h};
    if (const auto it = entry.opaque.find(key); it != entry.opaque.end()) return it->second;
    const SDL_Surface* px = entry.pixels.get();
    bool opaque = src.x >= 0 && src.y >= 0 && src.x + src.w <= px->w && src.y + src.h <= px->h;
    for (int y = src.y; opaque && y < src.y + src.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(px->pixels) + y * px->pitch;
        for (int x = src.x; opaque && x < src.x + src.w; ++x) opaque = row[x * 4 + 3] == 255;
    }
    entry.opaque.emplace(key, opaque);
    return opaque;
}

void SdlBackend::DrawCopy(SDL_Texture* texture, const CopyPlan& plan, SDL_Color color, TextureEntry* entry) {
    if (plan.xCount == 0 || plan.yCount == 0) return;
    if (entry && texture == entry->base && FillSingleTexel(*entry, plan, color)) return;
    // Blending costs most of a large copy (a stretched background); an opaque one needs none.
    constexpr int k_largeCopy = 64 * 64;
    bool unblended = false;
    if (entry && color.a == 255) {
        const int w = plan.x[plan.xCount - 1].dst + plan.x[plan.xCount - 1].dstLength - plan.x[0].dst;
        const int h = plan.y[plan.yCount - 1].dst + plan.y[plan.yCount - 1].dstLength - plan.y[0].dst;
        if (w * h >= k_largeCopy) {
            const int x0 = std::min(plan.x[0].src, plan.x[plan.xCount - 1].src);
            const int y0 = std::min(plan.y[0].src, plan.y[plan.yCount - 1].src);
            int x1 = x0, y1 = y0;
            for (int i = 0; i < plan.xCount; ++i) x1 = std::max(x1, plan.x[i].src + plan.x[i].srcLength);
            for (int i = 0; i < plan.yCount; ++i) y1 = std::max(y1, plan.y[i].src + plan.y[i].srcLength);
            unblended = Opaque(*entry, {x0, y0, x1 - x0, y1 - y0});
        }
    }
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    for (int y = 0; y < plan.yCount; ++y) {
        for (int x = 0; x < plan.xCount; ++x) {
            const SDL_Rect src{plan.x[x].src, plan.y[y].src, plan.x[x].srcLength, plan.y[y].srcLength};
            const SDL_Rect dst{plan.x[x].dst, plan.y[y].dst, plan.x[x].dstLength, plan.y[y].dstLength};
            if (dst.w <= 0 || dst.h <= 0) continue;
            if (plan.flip == 0) SDL_RenderCopy(m_renderer, texture, &src, &dst);
            else SDL_RenderCopyEx(m_renderer, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(plan.flip));
        }
    }
    if (unblended) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
}

bool SdlBackend::FillSingleTexel(const TextureEntry& entry, const CopyPlan& plan, SDL_Color color) {
    if (plan.xCount != 1 || plan.yCount != 1 || plan.x[0].srcLength != 1 || plan.y[0].srcLength != 1) return false;
    const SDL_Surface* px = entry.pixels.get();
    const int sx = plan.x[0].src, sy = plan.y[0].src;
    if (!px || sx < 0 || sy < 0 || sx >= px->w || sy >= px->h) return false;
    const uint8_t* t = static_cast<const uint8_t*>(px->pixels) + sy * px->pitch + sx * 4;
    // The texel modulated by the vertex colour, as the copy's colour and alpha modulation would.
    const auto mod = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>((a * b + 127) / 255); };
    const SDL_Color fill{mod(t[0], color.r), mod(t[1], color.g), mod(t[2], color.b), mod(t[3], color.a)};
    if (fill.a == 0) return true;
    const SDL_Rect dst{plan.x[0].dst, plan.y[0].dst, plan.x[0].dstLength, plan.y[0].dstLength};
    if (dst.w <= 0 || dst.h <= 0) return true;
    SDL_SetRenderDrawBlendMode(m_renderer, fill.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(m_renderer, fill.r, fill.g, fill.b, fill.a);
    SDL_RenderFillRect(m_renderer, &dst);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    return true;
}

void SdlBackend::DrawTextured(SDL_Texture* texture, const int* indices, int count, const Recolour& recolour,
                              TextureEntry* entry) {
    const Vector2Int screen = OutputSize();
    const SDL_Vertex* v = m_vertices.data();
    m_run.clear();
    auto flush = [&] {
        if (m_run.empty()) return;
        DrawTriangles(texture, m_run.data(), static_cast<int>(m_run.size()), recolour);
        m_run.clear();
    };
    int q = 0;
    for (; q + 6 <= count; q += 6) {
        const int* i = indices + q;
        const SDL_Vertex* corners[4] = {&v[i[0]], &v[i[1]], &v[i[2]], &v[i[5]]};
        const bool quad = i[3] == i[0] && i[4] == i[2];
        const bool oneColour = quad && std::memcmp(&corners[0]->color, &corners[1]->color, sizeof(SDL_Color)) == 0 &&
                               std::memcmp(&corners[0]->color, &corners[2]->color, sizeof(SDL_Color)) == 0 &&
                               std::memcmp(&corners[0]->color, &corners[3]->color, sizeof(SDL_Color)) == 0;
        CopyPlan plan;
        if (oneColour && PlanCopy(texture, corners, screen, plan)) {
            flush();  // the triangles gathered so far lie under it
            DrawCopy(texture, plan, recolour ? recolour(corners[0]->color) : corners[0]->color, entry);
            continue;
        }
        m_run.insert(m_run.end(), i, i + 6);
    }
    m_run.insert(m_run.end(), indices + q, indices + count);
    flush();
}

void SdlBackend::DrawTriangles(SDL_Texture* texture, const int* indices, int count, const Recolour& recolour) {
    const Geometry g = Tame(texture, indices, count);
    if (!recolour) {
        SDL_RenderGeometry(m_renderer, texture, g.vertices, g.vertexCount, g.indices, g.indexCount);
        return;
    }
    m_scratch.clear();
    m_scratch.reserve(static_cast<size_t>(g.indexCount));
    for (int i = 0; i < g.indexCount; ++i) {
        SDL_Vertex v = g.vertices[g.indices[i]];
        v.color = recolour(v.color);
        m_scratch.push_back(v);
    }
    SDL_RenderGeometry(m_renderer, texture, m_scratch.data(), static_cast<int>(m_scratch.size()), nullptr, 0);
}

void SdlBackend::DrawGeometry(const FrameList& frame, const DrawCommand& cmd) {
    if (cmd.indexCount == 0) return;
    const int* indices = frame.indices.data() + cmd.firstIndex;
    const int count = static_cast<int>(cmd.indexCount);
    if (!cmd.texture) {
        SDL_RenderGeometry(m_renderer, nullptr, m_vertices.data(), static_cast<int>(m_vertices.size()), indices, count);
        return;
    }
    const MaterialEffect& fx = cmd.effect;
    auto pass = [&](Variant variant, const Recolour& recolour) {
        if (SDL_Texture* t = Get(cmd.texture, variant)) DrawTextured(t, indices, count, recolour, Entry(cmd.texture));
    };
    if (fx.None()) {
        pass(Variant::Base, Recolour{});
        return;
    }
    auto burn = [&](SDL_Color c) {
        const Color32 b = Burn({c.r, c.g, c.b, c.a}, fx.burnt);
        return SDL_Color{b.r, b.g, b.b, b.a};
    };
    if (fx.hit < 1.0f) {
        if (fx.grey < 1.0f) pass(Variant::Base, fx.burnt > 0.0f ? Recolour(burn) : Recolour{});
        if (fx.grey > 0.0f)
            pass(Variant::Grey, Recolour([&](SDL_Color c) {
                     SDL_Color b = fx.burnt > 0.0f ? burn(c) : c;
                     if (fx.grey < 1.0f) b.a = static_cast<uint8_t>(std::lround(b.a * fx.grey));
                     return b;
                 }));
    }
    if (fx.hit > 0.0f)
        pass(Variant::White, Recolour([&](SDL_Color c) {
                 return SDL_Color{255, 255, 255, static_cast<uint8_t>(std::lround(c.a * fx.hit))};
             }));
}

// The chunk's density is the screen's when that is a whole number of pixels per cell (the chunk is
// then copied without scaling, the cheapest way to draw it); otherwise, as while a camera zooms, the
// finest of its sprites'. Never above k_maxCellPixels, which bounds a chunk texture to 4 MB.
int SdlBackend::ChunkCellPixels(const FrameList& frame, const DrawCommand& cmd) {
    const DrawVertex& bl = frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex])];
    const DrawVertex& br = frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex + 1])];
    const DrawVertex& tl = frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex + 5])];
    const float cells = (br.u - bl.u) * static_cast<float>(Tilemap::k_chunkSize);
    if (cells > 0.0f && std::fabs(bl.y - br.y) < 1e-3f && std::fabs(bl.x - tl.x) < 1e-3f) {
        const float screen = std::fabs(br.x - bl.x) / cells;
        const float rows = (bl.v - tl.v) * static_cast<float>(Tilemap::k_chunkSize);
        const long whole = std::lround(screen);
        if (rows > 0.0f && std::fabs(screen - static_cast<float>(whole)) < 1e-3f &&
            std::fabs(std::fabs(bl.y - tl.y) / rows - screen) < 1e-3f && whole >= 8 && whole <= k_maxCellPixels)
            return static_cast<int>(whole);
    }
    float ppu = 32.0f;
    cmd.tilemap->ForEachCachedCell(cmd.chunk, [&](Vector2Int, const Tilemap::Cell& c) { ppu = std::max(ppu, c.sprite->PixelsPerUnit()); });
    return static_cast<int>(std::min(ppu, static_cast<float>(k_maxCellPixels)));
}

bool SdlBackend::RebuildChunk(const Tilemap& tilemap, Vector2Int chunk, int cellPixels, ChunkEntry& entry) {
    const int side = cellPixels * Tilemap::k_chunkSize;
    if (entry.texture && entry.side != side) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, side, side);
        if (!entry.texture) return false;
        entry.side = side;
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeNearest);
    }
    SDL_Texture* previous = SDL_GetRenderTarget(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, entry.texture) != 0) return false;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderClear(m_renderer);

    // Cached tiles stay inside their cells and never overlap, so they are copied without blending:
    // the chunk keeps straight (not premultiplied) alpha and blends like any sprite when drawn.
    const float cp = static_cast<float>(cellPixels);
    tilemap.ForEachCachedCell(chunk, [&](Vector2Int cell, const Tilemap::Cell& c) {
        const Sprite& s = *c.sprite;
        SDL_Texture* t = Get(s.GetTexture(), Variant::Base);
        if (!t) return;
        const Rect r = s.LocalRect();
        const float lx = static_cast<float>(cell.x - chunk.x * Tilemap::k_chunkSize);
        const float ly = static_cast<float>(cell.y - chunk.y * Tilemap::k_chunkSize);
        const float cx = (lx + 0.5f) * cp;
        const float cy = (Tilemap::k_chunkSize - ly - 0.5f) * cp;
        const float x0 = cx + r.x * cp, x1 = cx + (r.x + r.width) * cp;
        const float y0 = cy - (r.y + r.height) * cp, y1 = cy - r.y * cp;
        const SpriteUv& uv = s.Uv();
        const SDL_Color col = ToSdl(ToColor32(c.color));
        // Corners bottom-left, bottom-right, top-right, top-left, as the frame gives quads.
        const SDL_Vertex q[4] = {{{x0, y1}, col, {uv.uv0.x, uv.uv0.y}}, {{x1, y1}, col, {uv.uv1.x, uv.uv0.y}},
                                 {{x1, y0}, col, {uv.uv1.x, uv.uv1.y}}, {{x0, y0}, col, {uv.uv0.x, uv.uv1.y}}};
        const SDL_Vertex* corners[4] = {&q[0], &q[1], &q[2], &q[3]};
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_NONE);
        CopyPlan plan;
        if (PlanCopy(t, corners, {side, side}, plan)) {
            DrawCopy(t, plan, col);
        } else {
            const SDL_Vertex tris[6] = {q[0], q[1], q[2], q[0], q[2], q[3]};
            SDL_RenderGeometry(m_renderer, t, tris, 6, nullptr, 0);
        }
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    });
    SDL_SetRenderTarget(m_renderer, previous);
    entry.version = tilemap.ChunkVersion(chunk);
    return true;
}

void SdlBackend::DrawChunk(FrameList& frame, const DrawCommand& cmd) {
    if (!cmd.tilemap) return;
    const auto key = std::make_pair(cmd.ownerId, std::make_pair(cmd.chunk.x, cmd.chunk.y));
    ChunkEntry& entry = m_chunks[key];
    entry.lastUsed = m_frame;
    bool ok = m_targets;
    if (ok) {
        const int cellPixels = ChunkCellPixels(frame, cmd);
        if (!entry.texture || entry.version != cmd.chunkVersion || entry.side != cellPixels * Tilemap::k_chunkSize) {
            ok = RebuildChunk(*cmd.tilemap, cmd.chunk, cellPixels, entry);
            if (ok) ++frame.stats.chunkRebuilds;
        }
    }
    if (ok) {
        DrawTextured(entry.texture, frame.indices.data() + cmd.firstIndex, static_cast<int>(cmd.indexCount), Recolour{});
        return;
    }
    // Without render targets: draw the chunk's tiles one by one.
    // The screen mapping of chunk-local cell units, recovered from the quad's corners and texture points.
    const float k = static_cast<float>(Tilemap::k_chunkSize);
    const DrawVertex* v = &frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex])];
    const DrawVertex& br = frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex + 1])];
    const DrawVertex& tl = frame.vertices[static_cast<size_t>(frame.indices[cmd.firstIndex + 5])];
    const float spanX = (br.u - v->u) * k, spanY = (v->v - tl.v) * k;
    if (spanX <= 0.0f || spanY <= 0.0f) return;
    const Vector2 ex = Vector2{br.x - v->x, br.y - v->y} / spanX;
    const Vector2 ey = Vector2{tl.x - v->x, tl.y - v->y} / spanY;
    const Vector2 origin = Vector2{v->x, v->y} - ex * (v->u * k) - ey * ((1.0f - v->v) * k);
    cmd.tilemap->ForEachCachedCell(cmd.chunk, [&](Vector2Int cell, const Tilemap::Cell& c) {
        const Rect r = c.sprite->LocalRect();
        const Vector2 centre{cell.x - cmd.chunk.x * Tilemap::k_chunkSize + 0.5f, cell.y - cmd.chunk.y * Tilemap::k_chunkSize + 0.5f};
        auto at = [&](float x, float y) {
            const Vector2 p = origin + ex * (centre.x + x) + ey * (centre.y + y);
            return SDL_FPoint{p.x, p.y};
        };
        const auto& tex = c.sprite->GetTexture();
        const SpriteUv& uv = c.sprite->Uv();
        const float u0 = uv.uv0.x, u1 = uv.uv1.x, v0 = uv.uv1.y, v1 = uv.uv0.y;
        const SDL_Color col = ToSdl(ToColor32(MultiplyColors(c.color, FromColor32(v->color))));
        const SDL_Vertex q[6] = {{at(r.x, r.y), col, {u0, v1}}, {at(r.x + r.width, r.y), col, {u1, v1}},
                                 {at(r.x + r.width, r.y + r.height), col, {u1, v0}}, {at(r.x, r.y), col, {u0, v1}},
                                 {at(r.x + r.width, r.y + r.height), col, {u1, v0}}, {at(r.x, r.y + r.height), col, {u0, v0}}};
        if (SDL_Texture* t = Get(tex, Variant::Base)) SDL_RenderGeometry(m_renderer, t, q, 6, nullptr, 0);
    });
}

TTF_Font* SdlBackend::Font(int pixelSize) {
    if (m_fontFailed) return nullptr;
    if (!m_ttf) {
        if (TTF_Init() != 0) {
            Log::Error("cannot start the font renderer: {}", TTF_GetError());
            m_fontFailed = true;
            return nullptr;
        }
        m_ttf = true;
    }
    if (auto it = m_fonts.find(pixelSize); it != m_fonts.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(k_fontPath, pixelSize);
    if (!font) {
        Log::Error("{}: cannot open the font: {}", k_fontPath, TTF_GetError());
        m_fontFailed = true;
        return nullptr;
    }
    m_fonts.emplace(pixelSize, font);
    return font;
}

void SdlBackend::DrawText(const DrawCommand& cmd) {
    // Sizes are bucketed so that a zooming camera does not make a texture per frame.
    const int size = std::clamp(static_cast<int>(std::lround(cmd.pixelHeight / 2.0f)) * 2, 6, 256);
    if (cmd.pixelHeight < 3.0f) return;
    auto key = std::make_pair(cmd.text, size);
    auto it = m_texts.find(key);
    if (it == m_texts.end()) {
        TTF_Font* font = Font(size);
        if (!font) return;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, cmd.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (!s) return;
        TextEntry e;
        e.texture = SDL_CreateTextureFromSurface(m_renderer, s);
        e.width = s->w;
        e.height = s->h;
        SDL_FreeSurface(s);
        if (!e.texture) return;
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        it = m_texts.emplace(std::move(key), e).first;
    }
    TextEntry& e = it->second;
    e.lastUsed = m_frame;
    const float scale = cmd.pixelHeight / static_cast<float>(size);
    const float w = e.width * scale, h = e.height * scale;
    float x = cmd.anchor.x - w * 0.5f;
    if (cmd.alignment == TextAlignment::Left) x = cmd.anchor.x;
    else if (cmd.alignment == TextAlignment::Right) x = cmd.anchor.x - w;
    const SDL_FRect dst{x, cmd.anchor.y - h * 0.5f, w, h};
    const Color32 c = ToColor32(cmd.color);
    SDL_SetTextureColorMod(e.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(e.texture, c.a);
    SDL_RenderCopyF(m_renderer, e.texture, nullptr, &dst);
}

bool SdlBackend::SaveScreenshot(const std::string& path) {
    const Vector2Int size = OutputSize();
    SurfacePtr shot;
    if (m_surface) {
        shot.reset(SDL_ConvertSurfaceFormat(m_surface, SDL_PIXELFORMAT_RGBA32, 0));
    } else {
        shot.reset(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32));
        if (shot && SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0)
            shot.reset();
    }
    if (!shot) {
        Log::Error("cannot save screenshot '{}': {}", path, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(shot.get(), path.c_str()) != 0) {
        Log::Error("cannot save screenshot '{}': {}", path, IMG_GetError());
        return false;
    }
    return true;
}

Color32 SdlBackend::ReadPixel(int x, int y) const {
    uint8_t px[4] = {0, 0, 0, 0};
    if (m_surface) {
        SDL_LockSurface(m_surface);
        const auto* row = static_cast<const uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        uint32_t value = 0;
        std::memcpy(&value, row + x * 4, 4);
        SDL_UnlockSurface(m_surface);
        SDL_GetRGBA(value, m_surface->format, &px[0], &px[1], &px[2], &px[3]);
    } else {
        const SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(m_renderer, &r, SDL_PIXELFORMAT_RGBA32, px, 4);
    }
    return {px[0], px[1], px[2], px[3]};
}

}  // namespace

std::unique_ptr<RenderBackend> CreateSdlWindowBackend(int width, int height, const std::string& title,
                                                      SDL_Window*& window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the window: " + error);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot make the window's renderer: " + error);
    }
    return std::make_unique<SdlBackend>(window, renderer, nullptr);
}

std::unique_ptr<RenderBackend> CreateSdlOffscreenBackend(int width, int height) {
    IMG_Init(IMG_INIT_PNG);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(std::string("cannot make the offscreen surface: ") + SDL_GetError());
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        const std::string error = SDL_GetError();
        SDL_FreeSurface(surface);
        throw std::runtime_error("cannot make the offscreen renderer: " + error);
    }
    return std::make_unique<SdlBackend>(nullptr, renderer, surface);
}

}  // namespace engine
