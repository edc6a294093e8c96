#pragma once
// The draw list of one frame, built by the renderer facade from the visible renderers in sorting
// order and executed by a backend. Positions are screen pixels with the origin at the top-left corner
// (the backends' convention; the public screen space of Camera has its origin at the bottom-left).
// Consecutive geometry with the same texture and material effect is merged into one draw call.

#include "engine/core/Math.h"
#include "engine/render/Color.h"
#include "engine/render/Texture.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Tilemap;
class Material;

// What a material's look properties ask of the drawing, each 0..1.
struct MaterialEffect {
    float hit = 0.0f;    // towards white
    float burnt = 0.0f;  // towards a dark charred tone
    float grey = 0.0f;   // towards greyscale
    bool operator==(const MaterialEffect&) const = default;
    bool None() const { return hit <= 0.0f && burnt <= 0.0f && grey <= 0.0f; }
    static MaterialEffect From(const Material& material);
};

struct DrawVertex {
    float x = 0.0f, y = 0.0f;  // pixels, top-left origin
    Color32 color{255, 255, 255, 255};
    float u = 0.0f, v = 0.0f;  // 0..1 from the texture's top-left corner
};

enum class TextAlignment { Left, Center, Right };

struct DrawCommand {
    enum class Kind { Geometry, TilemapChunk, Text };
    Kind kind = Kind::Geometry;
    std::shared_ptr<const Texture> texture;  // geometry; nullptr draws untextured triangles
    MaterialEffect effect;
    uint32_t firstIndex = 0;  // geometry and chunks: range of FrameList::indices
    uint32_t indexCount = 0;
    // Chunks: the tilemap (valid during the frame only), the chunk and its content version.
    const Tilemap* tilemap = nullptr;
    uint64_t ownerId = 0;
    Vector2Int chunk{};
    uint64_t chunkVersion = 0;
    // Text: the string, its line height in pixels, its colour, anchor point and alignment.
    std::string text;
    float pixelHeight = 0.0f;
    Color color;
    Vector2 anchor{};
    TextAlignment alignment = TextAlignment::Center;
};

struct FrameStats {
    int renderersVisible = 0;
    int renderersCulled = 0;
    int drawCalls = 0;        // commands after merging
    int chunkDraws = 0;
    int chunkRebuilds = 0;    // filled by the SDL backend
    int tilesDrawnSingly = 0; // moved or oversized tiles drawn outside their chunk
};

struct FrameList {
    int width = 0, height = 0;
    Color clearColor = Color::Black();
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;
    FrameStats stats;

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        stats = {};
    }
};

// Handed to each visible renderer: converts world points to pixels and appends commands.
class FrameBuilder {
public:
    FrameBuilder(FrameList& list, Matrix2D worldToScreen, engine::Rect viewRect, float pixelsPerUnit)
        : m_list(list), m_worldToScreen(worldToScreen), m_viewRect(viewRect), m_pixelsPerUnit(pixelsPerUnit) {}

    Vector2 ToScreen(Vector2 world) const { return m_worldToScreen.MultiplyPoint(world); }
    // The view's axis-aligned rectangle in world units, for fine culling inside a renderer.
    engine::Rect ViewRect() const { return m_viewRect; }
    // Screen pixels per world unit (vertical).
    float PixelsPerUnit() const { return m_pixelsPerUnit; }

    // A textured quad; corners in world space in the order bottom-left, bottom-right, top-right,
    // top-left; uv0 is the texture point at the bottom-left corner, uv1 at the top-right.
    void AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vector2, 4>& worldCorners,
                 Vector2 uv0, Vector2 uv1, Color color, const MaterialEffect& effect = {});
    // Untextured triangles (world space, three points each), one colour per point.
    void AddTriangles(const std::vector<Vector2>& worldPoints, const std::vector<Color>& colors);
    // A tilemap chunk, or the part of it given by worldCorners and the chunk-texture points uv0
    // (at the bottom-left corner) and uv1 (top-right).
    void AddTilemapChunk(const Tilemap& tilemap, uint64_t ownerId, Vector2Int chunk, uint64_t version,
                         const std::array<Vector2, 4>& worldCorners, Vector2 uv0, Vector2 uv1, Color tint);
    void AddText(std::string text, Vector2 worldAnchor, float worldHeight, Color color, TextAlignment alignment);
    FrameStats& Stats() { return m_list.stats; }

private:
    DrawCommand& GeometryCommand(const std::shared_ptr<const Texture>& texture, const MaterialEffect& effect);
    // Appends the four vertices and six indices of a quad (corners and uvs as AddQuad takes them).
    void EmitQuad(const std::array<Vector2, 4>& worldCorners, Vector2 uv0, Vector2 uv1, Color32 color);
    FrameList& m_list;
    Matrix2D m_worldToScreen;
    engine::Rect m_viewRect;
    float m_pixelsPerUnit;
};

}  // namespace engine
