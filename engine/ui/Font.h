#pragma once
// The UI font (DejaVu Sans, regular and bold) through SDL_ttf: line widths and heights for the
// layout, and lines rendered into pixels for drawing. Fonts open on first use, one per style and
// pixel size. When the font file cannot be opened the error is logged once and measures fall back
// to an estimate from the character count, so layouts stay usable; nothing is drawn then. The open
// fonts belong to the engine's UI module (FontCache); without one the calls throw
// std::logic_error. Main thread only.

#include "engine/assets/FieldReader.h"
#include "engine/render/Color.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class FontStyle { Normal, Bold };

template <>
struct EnumNames<FontStyle> {
    static constexpr EnumName<FontStyle> k_names[] = {{"Normal", FontStyle::Normal}, {"Bold", FontStyle::Bold}};
};

// White glyphs whose alpha is the coverage, row-major from the top-left.
struct TextBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<Color32> Pixels;
};

// The fonts opened for one engine's UI; SDL_ttf runs from the first font to the cache's end.
class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    struct Impl;
    Impl& Fonts() { return *m_impl; }

private:
    std::unique_ptr<Impl> m_impl;
};

class Font {
public:
    static constexpr const char* k_regularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* k_boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // In pixels at a whole pixel size (at least 1).
    static float LineWidth(std::string_view line, int pixelSize, FontStyle style);
    // The distance from one line to the next.
    static float LineHeight(int pixelSize, FontStyle style);
    // The height of `lineCount` lines set `lineSpacing` line heights apart (0 for no line).
    static float BlockHeight(size_t lineCount, int pixelSize, FontStyle style, float lineSpacing);

    // The lines one below the other, each `lineSpacing` line heights apart and placed across the
    // widest by `horizontal` (0 left, 0.5 centred, 1 right). False when the font is unavailable.
    static bool Render(const std::vector<std::string>& lines, int pixelSize, FontStyle style, float horizontal,
                       float lineSpacing, TextBitmap& out);
};

}  // namespace engine
