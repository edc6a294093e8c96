/*
 * Measures and renders lines with fonts that the UI module's cache opens on demand. Calls clamp
 * the pixel size, take the font from that cache and ask SDL_ttf for its figures; when the cache
 * gives none, measures return estimates and rendering returns false. Rendering puts each line on
 * its own surface, then merges their alpha into one bitmap whose height comes from BlockHeight, so
 * drawn and measured heights agree.
 */
#include "engine/ui/Font.h"

#include "engine/core/Log.h"
#include "engine/ui/UISystem.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace engine {

namespace {

constexpr int k_maxPixelSize = 1024;

}  // namespace

struct FontCache::Impl {
    // Fonts are closed while the library still runs, so TTF_Quit comes last, and only if TTF_Init
    // succeeded.
    ~Impl() {
        for (auto& [key, font] : m_fonts) TTF_CloseFont(font);
        if (m_started) TTF_Quit();
    }

    // The first failure, of the library or of one font file, latches for the whole cache: later
    // calls return nullptr without retrying, for the other style as well.
    TTF_Font* Get(int pixelSize, FontStyle style) {
        if (m_failed) return nullptr;
        if (!m_started) {
            if (TTF_Init() != 0) return Fail("cannot start the font renderer", TTF_GetError());
            m_started = true;
        }
        const auto key = std::make_pair(static_cast<int>(style), pixelSize);
        if (auto it = m_fonts.find(key); it != m_fonts.end()) return it->second;
        const char* path = style == FontStyle::Bold ? Font::k_boldPath : Font::k_regularPath;
        TTF_Font* font = TTF_OpenFont(path, pixelSize);
        if (!font) return Fail(path, TTF_GetError());
        m_fonts.emplace(key, font);
        return font;
    }

    TTF_Font* Fail(const char* what, const char* why) {
        Log::Error("UI text: {}: {}; texts are measured by estimate and not drawn", what, why);
        m_failed = true;
        return nullptr;
    }

    bool m_started = false;
    bool m_failed = false;
    std::map<std::pair<int, int>, TTF_Font*> m_fonts;
};

namespace {

FontCache::Impl& Cache() {
    UIModule* ui = UIModule::Current();
    if (!ui) throw std::logic_error("engine::Font: the engine has no UI module");
    return ui->Fonts().Fonts();
}

int ClampSize(int pixelSize) { return std::clamp(pixelSize, 1, k_maxPixelSize); }

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so a two-byte letter such as
// é counts once.
size_t CodePoints(std::string_view text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

}  // namespace

FontCache::FontCache() : m_impl(std::make_unique<Impl>()) {}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
FontCache::~FontCache() = default;

float Font::LineWidth(std::string_view line, int pixelSize, FontStyle style) {
    pixelSize = ClampSize(pixelSize);
    // Empty text returns before the cache is asked, so it opens no font and needs no UI module.
    if (line.empty()) return 0.0f;
    TTF_Font* font = Cache().Get(pixelSize, style);
    if (!font) return 0.6f * static_cast<float>(pixelSize) * static_cast<float>(CodePoints(line));
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, std::string(line).c_str(), &w, &h) != 0) return 0.0f;
    return static_cast<float>(w);
}

float Font::LineHeight(int pixelSize, FontStyle style) {
    pixelSize = ClampSize(pixelSize);
    TTF_Font* font = Cache().Get(pixelSize, style);
    if (!font) return 1.2f * static_cast<float>(pixelSize);
    return static_cast<float>(TTF_FontLineSkip(font));
}

float Font::BlockHeight(size_t lineCount, int pixelSize, FontStyle style, float lineSpacing) {
    // Must come before the subtraction below, where an unsigned 0 - 1 would wrap to a huge count.
    if (lineCount == 0) return 0.0f;
    pixelSize = ClampSize(pixelSize);
    TTF_Font* font = Cache().Get(pixelSize, style);
    const float skip = font ? static_cast<float>(TTF_FontLineSkip(font)) : 1.2f * static_cast<float>(pixelSize);
    const float height = font ? static_cast<float>(TTF_FontHeight(font)) : 1.2f * static_cast<float>(pixelSize);
    // One step per gap plus one full font height: 3 lines with skip 24, height 23 and spacing 1.5
    // give 24 * 1.5 * 2 + 23 = 95.
    return std::ceil(skip * lineSpacing * static_cast<float>(lineCount - 1) + height);
}

bool Font::Render(const std::vector<std::string>& lines, int pixelSize, FontStyle style, float horizontal,
                  float lineSpacing, TextBitmap& out) {
    pixelSize = ClampSize(pixelSize);
    TTF_Font* font = Cache().Get(pixelSize, style);
    if (!font) return false;
    std::vector<std::unique_ptr<SDL_Surface, SurfaceDeleter>> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* surface = nullptr;
        if (!line.empty()) {
            if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255})) {
                surface = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
                SDL_FreeSurface(s);
            }
        }
        if (surface) width = std::max(width, surface->w);
        // An empty line, or one that failed to render, still takes a slot, so the index below
        // keeps later lines at their own height.
        rendered.emplace_back(surface);
    }
    const float step = static_cast<float>(TTF_FontLineSkip(font)) * lineSpacing;
    const int height = static_cast<int>(BlockHeight(lines.size(), pixelSize, style, lineSpacing));
    if (width <= 0 || height <= 0) return false;
    out.Width = width;
    out.Height = height;
    out.Pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32{255, 255, 255, 0});
    for (size_t i = 0; i < rendered.size(); ++i) {
        SDL_Surface* s = rendered[i].get();
        if (!s) continue;
        const int x0 = static_cast<int>(std::lround(static_cast<float>(width - s->w) * horizontal));
        const int y0 = static_cast<int>(std::lround(step * static_cast<float>(i)));
        SDL_LockSurface(s);
        for (int y = 0; y < s->h && y0 + y < height; ++y) {
            const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
            for (int x = 0; x < s->w && x0 + x < width; ++x) {
                Color32& px = out.Pixels[static_cast<size_t>(y0 + y) * static_cast<size_t>(width) + static_cast<size_t>(x0 + x)];
                // RGBA32 names the byte order in memory, so alpha is byte 3. The larger alpha wins
                // where tightly spaced lines overlap, so a later line's empty pixels do not erase
                // an earlier line.
                px.a = std::max(px.a, row[x * 4 + 3]);
            }
        }
        SDL_UnlockSurface(s);
    }
    return true;
}

}  // namespace engine
