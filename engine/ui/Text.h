#pragma once
// A text element: UTF-8 text in the UI font at a size in canvas units, regular or bold, in a colour
// (with alpha), placed in its rectangle by one of nine alignments and wrapped at the rectangle's
// width on spaces ("\n" always breaks; a word longer than the width keeps a line of its own). Text
// that does not fit runs past the rectangle. The layout reads its preferred size: the widest line
// unwrapped, and the height of the wrapped lines at the current width.
//
// Drawing renders the lines once at the screen's pixel size into a texture, kept until the text,
// its size or its look changes. In the null mode the lines are recorded as text commands instead.

#include "engine/ui/Alignment.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

class Text : public Graphic {
public:
    static constexpr float k_defaultFontSize = 36.0f;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    float FontSize() const { return m_fontSize; }
    // Must be positive (std::invalid_argument).
    void SetFontSize(float size);
    FontStyle Style() const { return m_style; }
    void SetStyle(FontStyle style) { m_style = style; }
    Alignment GetAlignment() const { return m_alignment; }
    void SetAlignment(Alignment alignment) { m_alignment = alignment; }
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool wrap) { m_wrap = wrap; }
    // Line heights from one line to the next; must be positive (std::invalid_argument).
    float LineSpacing() const { return m_lineSpacing; }
    void SetLineSpacing(float spacing);

    // The lines at the rectangle's current width, and their extent in canvas units.
    std::vector<std::string> Lines() const;
    float PreferredWidth() const;
    float PreferredHeight() const;

    bool PreferredSize(int axis, float& size) const override;
    void Draw(UIPainter& painter) const override;

    // Fields: "text", "fontSize", "fontStyle" ("Normal" / "Bold"), "color", "alignment", "wrap",
    // "lineSpacing", "raycastTarget".
    void LoadFields(const FieldReader& fields) override;

private:
    struct Arrangement {
        std::vector<std::string> lines;
        float width = 0.0f;  // of the widest line
        float height = 0.0f;
    };
    const Arrangement& Arrange(float maxWidth) const;
    float MeasureLine(const std::string& line) const;
    int NominalPixels() const;

    std::string m_text;
    float m_fontSize = k_defaultFontSize;
    FontStyle m_style = FontStyle::Normal;
    Alignment m_alignment = Alignment::MiddleCenter;
    bool m_wrap = true;
    float m_lineSpacing = 1.0f;

    // Caches of the last unwrapped and the last wrapped arrangement (the layout asks for both every
    // frame) and of the last rendered texture.
    struct CachedArrangement {
        std::string key;
        Arrangement arrangement;
    };
    mutable CachedArrangement m_arranged[2];
    mutable std::string m_textureKey;
    mutable std::shared_ptr<const Texture> m_texture;
};

}  // namespace engine
