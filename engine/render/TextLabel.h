#pragma once
// A line of text in the world (a portal's count, a tower's level), centred on its object by default.
// CharacterSize is the line height in world units (times the object's vertical scale). The SDL
// backend draws it with the UI font; the null backend only keeps it.

#include "engine/render/Color.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RendererComponent.h"

#include <string>

namespace engine {

class TextLabel : public RendererComponent {
public:
    // Fields: "text", "characterSize", "color", "alignment" ("Left" / "Center" / "Right"),
    // "sortingLayer", "sortingOrder".
    void LoadFields(const FieldReader& fields) override;

    const std::string& Text() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    float CharacterSize() const { return m_characterSize; }
    void SetCharacterSize(float worldHeight) { m_characterSize = worldHeight; }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    TextAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TextAlignment alignment) { m_alignment = alignment; }

    // An estimate from the character count (the font's real extent is known only when drawn).
    engine::Bounds WorldBounds() const override;
    void BuildDraw(FrameBuilder& frame) const override;

private:
    std::string m_text;
    float m_characterSize = 0.5f;
    Color m_color = Color::White();
    TextAlignment m_alignment = TextAlignment::Center;
};

}  // namespace engine
