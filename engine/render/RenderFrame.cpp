/*
 * Turns world-space quads, triangles, tilemap chunks and text into the pixel vertices, indices and
 * commands of one frame list. Commands keep the order in which they were added, and geometry and
 * chunk commands each point at a contiguous run of the shared index array. Geometry may extend the
 * last command instead of opening one, so its command must be obtained before its indices are
 * appended, with nothing else appending in between.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/Material.h"

#include <algorithm>

namespace engine {

MaterialEffect MaterialEffect::From(const Material& material) {
    auto clamp01 = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
    return {clamp01(material.GetFloat(Material::k_isHit)), clamp01(material.GetFloat(Material::k_isBurnt)),
            clamp01(material.GetFloat(Material::k_grey))};
}

// Looks only at the last command, as joining an earlier one would change what is drawn over what.
// Two texture objects with equal ids count as one texture. The reference is valid until the next
// push to the commands; callers append only vertices and indices while they hold it, then raise
// indexCount.
DrawCommand& FrameBuilder::GeometryCommand(const std::shared_ptr<const Texture>& texture, const MaterialEffect& effect) {
    auto& cmds = m_list.commands;
    if (!cmds.empty()) {
        DrawCommand& last = cmds.back();
        const bool sameTexture = (last.texture == texture) || (last.texture && texture && last.texture->Id() == texture->Id());
        if (last.kind == DrawCommand::Kind::Geometry && sameTexture && last.effect == effect) return last;
    }
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Geometry;
    cmd.texture = texture;
    cmd.effect = effect;
    cmd.firstIndex = static_cast<uint32_t>(m_list.indices.size());
    cmds.push_back(std::move(cmd));
    return cmds.back();
}

void FrameBuilder::EmitQuad(const std::array<Vector2, 4>& worldCorners, Vector2 uv0, Vector2 uv1, Color32 color) {
    const int base = static_cast<int>(m_list.vertices.size());
    const Vector2 uvs[4] = {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 p = ToScreen(worldCorners[i]);
        m_list.vertices.push_back({p.x, p.y, color, uvs[i].x, uvs[i].y});
    }
    // With 8 vertices already in the list, base is 8 and the two triangles are 8, 9, 10 and 8, 10,
    // 11.
    for (int i : {0, 1, 2, 0, 2, 3}) m_list.indices.push_back(base + i);
}

void FrameBuilder::AddQuad(const std::shared_ptr<const Texture>& texture, const std::array<Vector2, 4>& worldCorners,
                           Vector2 uv0, Vector2 uv1, Color color, const MaterialEffect& effect) {
    DrawCommand& cmd = GeometryCommand(texture, effect);
    EmitQuad(worldCorners, uv0, uv1, ToColor32(color));
    cmd.indexCount += 6;
}

void FrameBuilder::AddTriangles(const std::vector<Vector2>& worldPoints, const std::vector<Color>& colors) {
    if (worldPoints.size() < 3) return;
    DrawCommand& cmd = GeometryCommand(nullptr, {});
    const int base = static_cast<int>(m_list.vertices.size());
    for (size_t i = 0; i < worldPoints.size(); ++i) {
        const Vector2 p = ToScreen(worldPoints[i]);
        const Color32 c = ToColor32(i < colors.size() ? colors[i] : Color::White());
        m_list.vertices.push_back({p.x, p.y, c, 0.0f, 0.0f});
    }
    // Whole triangles only: 8 points give 8 / 3 * 3 = 6 indices, and the last two vertices stay
    // unreferenced.
    const size_t count = worldPoints.size() / 3 * 3;
    for (size_t i = 0; i < count; ++i) m_list.indices.push_back(base + static_cast<int>(i));
    cmd.indexCount += static_cast<uint32_t>(count);
}

void FrameBuilder::AddTilemapChunk(const Tilemap& tilemap, uint64_t ownerId, Vector2Int chunk, uint64_t version,
                                   const std::array<Vector2, 4>& worldCorners, Vector2 uv0, Vector2 uv1, Color tint) {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::TilemapChunk;
    cmd.tilemap = &tilemap;
    cmd.ownerId = ownerId;
    cmd.chunk = chunk;
    cmd.chunkVersion = version;
    cmd.firstIndex = static_cast<uint32_t>(m_list.indices.size());
    EmitQuad(worldCorners, uv0, uv1, ToColor32(tint));
    cmd.indexCount = 6;
    m_list.commands.push_back(std::move(cmd));
    ++m_list.stats.chunkDraws;
}

void FrameBuilder::AddText(std::string text, Vector2 worldAnchor, float worldHeight, Color color, TextAlignment alignment) {
    if (text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.text = std::move(text);
    cmd.anchor = ToScreen(worldAnchor);
    // A height of 0.5 units at 60 pixels per unit gives 30 pixels.
    cmd.pixelHeight = worldHeight * m_pixelsPerUnit;
    cmd.color = color;
    cmd.alignment = alignment;
    m_list.commands.push_back(std::move(cmd));
}

}  // namespace engine
