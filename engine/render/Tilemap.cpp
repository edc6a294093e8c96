/*
 * Stores painted cells in square chunks and draws each visible chunk as one quad, with moved or
 * oversized tiles added one by one afterwards. SetTile copies a tile's look into the cell, and the
 * per-cell setters then change that copy alone. Every edit has to keep the tile counts, the
 * painted range, the set of single cells and the chunk version in step. BuildDraw passes that
 * version along with the tilemap itself, and ForEachCachedCell lists the cells that belong in a
 * chunk's picture.
 */
#include "engine/render/Tilemap.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSheet.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace engine {

namespace {

// Rounds down where plain division rounds toward zero, so cells left of or below the origin get
// chunks of their own. With d = 4, -1 and -4 give -1, and -5 gives -2; plain division would put -1
// in chunk 0.
int32_t FloorDiv(int32_t v, int32_t d) { return v >= 0 ? v / d : -((-v + d - 1) / d); }

bool IsIdentity(const Matrix2D& m) {
    // The tolerance keeps a transform that is identity but for rounding from turning its cell into
    // a single one.
    constexpr float e = 1e-6f;
    return std::fabs(m.a - 1.0f) < e && std::fabs(m.b) < e && std::fabs(m.c) < e && std::fabs(m.d - 1.0f) < e &&
           std::fabs(m.tx) < e && std::fabs(m.ty) < e;
}

// Whether the sprite, pivot on the cell centre, stays inside its cell.
bool FitsCell(const Sprite& sprite) {
    // The slack admits a sprite that fills its cell exactly. One 1.5 units high with a centred
    // pivot starts at -0.75 and does not fit.
    constexpr float e = 1e-4f;
    const Rect r = sprite.LocalRect();
    return r.x >= -0.5f - e && r.y >= -0.5f - e && r.x + r.width <= 0.5f + e && r.y + r.height <= 0.5f + e;
}

}  // namespace

void Tilemap::LoadFields(const FieldReader& fields) {
    fields.Read("color", m_color);
    LoadRendererFields(fields);
    LoadPaintedCells(fields);
}

// Hand-painted cells: "palette" maps one character to a sprite, "rows" draws the grid with those
// characters, the first row on top and the last row at y = 0; a space leaves the cell empty.
void Tilemap::LoadPaintedCells(const FieldReader& fields) {
    const FieldReader::Json* palette = fields.ReadJson("palette");
    std::vector<std::string> rows;
    const bool hasRows = fields.Read("rows", rows);
    // Having neither field is valid and paints nothing; having just one is an error, reported by
    // the two checks below.
    if (!palette && !hasRows) return;
    if (!palette || !palette->is_object()) fields.Fail("palette", "expected an object of one-character keys naming sprites");
    if (!hasRows) fields.Fail("rows", "missing: a palette paints nothing without rows");

    std::map<char, std::shared_ptr<const Tile>> tiles;
    for (const auto& [key, value] : palette->items()) {
        // Keys are matched against the rows one char at a time, so a key must be exactly one byte
        // long.
        if (key.size() != 1 || key[0] == ' ') fields.Fail("palette", "key '" + key + "' must be one character other than a space");
        if (!value.is_string()) fields.Fail("palette", "the sprite of '" + key + "' must be a \"sheet#sprite\" name");
        try {
            // One tile object is shared by every cell that uses this character.
            tiles[key[0]] = std::make_shared<const Tile>(SpriteAssets::GetSprite(value.get<std::string>()));
        } catch (const std::exception& e) {
            fields.Fail("palette", "'" + key + "': " + e.what());
        }
    }
    const int height = static_cast<int>(rows.size());
    for (int r = 0; r < height; ++r) {
        const std::string& row = rows[r];
        // Rows may differ in length; a short row paints nothing beyond its end.
        for (int x = 0; x < static_cast<int>(row.size()); ++x) {
            if (row[x] == ' ') continue;
            const auto it = tiles.find(row[x]);
            if (it == tiles.end())
                fields.Fail("rows", "row " + std::to_string(r) + " uses '" + std::string(1, row[x]) + "', which the palette lacks");
            // Turns the picture's top-down order into upward y: of three rows, row 0 lands at y =
            // 2 and row 2 at y = 0.
            SetTile({x, height - 1 - r}, it->second);
        }
    }
}

Vector2Int Tilemap::ChunkOf(Vector2Int cell) { return {FloorDiv(cell.x, k_chunkSize), FloorDiv(cell.y, k_chunkSize)}; }

// Counts along x first, then up in y, from the chunk's lower-left cell. With a chunk size of 4,
// cell (-1, 2) lies in chunk (-1, 0) at 2 * 4 + 3 = 11. CellBounds and ForEachCachedCell undo this
// with % and /, so the three must change together.
int Tilemap::IndexInChunk(Vector2Int cell) {
    const Vector2Int chunk = ChunkOf(cell);
    return (cell.y - chunk.y * k_chunkSize) * k_chunkSize + (cell.x - chunk.x * k_chunkSize);
}

const Tilemap::Cell* Tilemap::Find(Vector2Int cell) const {
    const Vector2Int key = ChunkOf(cell);
    // Neighbouring lookups mostly hit the same chunk, so the last one found is remembered to skip
    // the map search. The pointer must not outlive its chunk, so code that removes chunks has to
    // reset it, as ClearAllTiles does. Even this const lookup writes the two members.
    if (!m_lastChunk || !(key == m_lastChunkKey)) {
        const auto it = m_chunks.find(key);
        if (it == m_chunks.end()) return nullptr;
        m_lastChunk = &it->second;
        m_lastChunkKey = key;
    }
    const Cell& c = m_lastChunk->cells[IndexInChunk(cell)];
    // An unpainted slot is reported like a missing chunk, so callers that get a pointer can rely
    // on its tile being set.
    return c.tile ? &c : nullptr;
}

Tilemap::Cell* Tilemap::Find(Vector2Int cell) {
    return const_cast<Cell*>(static_cast<const Tilemap*>(this)->Find(cell));
}

void Tilemap::Touch(Vector2Int cell) {
    // One counter serves all tilemaps and never goes back, so a chunk that is cleared and painted
    // again cannot show an earlier number. It starts at 1, leaving 0 for ChunkVersion to mean no
    // chunk.
    static uint64_t nextVersion = 1;
    if (auto it = m_chunks.find(ChunkOf(cell)); it != m_chunks.end()) it->second.version = nextVersion++;
}

void Tilemap::GrowRange(Vector2Int cell) {
    // A pending rescan will find this cell anyway, and m_range is stale until then.
    if (m_rangeDirty) return;
    if (m_range.IsEmpty()) {
        // max is exclusive: cell (2, 3) alone gives min (2, 3) and max (3, 4).
        m_range = {cell, cell + Vector2Int{1, 1}};
        return;
    }
    m_range.min = {std::min(m_range.min.x, cell.x), std::min(m_range.min.y, cell.y)};
    m_range.max = {std::max(m_range.max.x, cell.x + 1), std::max(m_range.max.y, cell.y + 1)};
}

// Expects m_tileCount to be lowered already. Removing an edge cell only marks the range, so
// erasing many cells costs one rescan, at the next CellBounds.
void Tilemap::ShrinkRange(Vector2Int cell) {
    if (m_tileCount == 0) {
        m_range = {};
        m_rangeDirty = false;
        return;
    }
    // Only a cell on the range's edge can have held it there.
    if (cell.x == m_range.min.x || cell.y == m_range.min.y || cell.x == m_range.max.x - 1 || cell.y == m_range.max.y - 1)
        m_rangeDirty = true;
}

// Keeps m_singles equal to the painted cells that a chunk's picture cannot hold. ForEachCachedCell
// skips these and BuildDraw draws them, so a cell is not drawn twice. Call it after the cell's
// tile, sprite or transform has changed.
void Tilemap::UpdateSingle(Vector2Int cell, const Cell& c) {
    const bool single = c.tile && (!IsIdentity(c.transform) || (c.sprite && !FitsCell(*c.sprite)));
    if (single) m_singles.insert({cell.x, cell.y});
    else m_singles.erase({cell.x, cell.y});
}

void Tilemap::SetTile(Vector2Int cell, std::shared_ptr<const Tile> tile) {
    if (!tile) {
        auto it = m_chunks.find(ChunkOf(cell));
        if (it == m_chunks.end()) return;
        Cell& c = it->second.cells[IndexInChunk(cell)];
        if (!c.tile) return;
        c = Cell{};
        // An emptied chunk stays in m_chunks with count 0, which keeps m_lastChunk valid; the
        // scans and BuildDraw skip it by that count.
        --it->second.count;
        --m_tileCount;
        m_singles.erase({cell.x, cell.y});
        Touch(cell);
        ShrinkRange(cell);
        return;
    }
    Chunk& chunk = m_chunks[ChunkOf(cell)];
    Cell& c = chunk.cells[IndexInChunk(cell)];
    // Painting over a tile changes neither the counts nor the range.
    if (!c.tile) {
        ++chunk.count;
        ++m_tileCount;
        GrowRange(cell);
    }
    // The tile is asked once, here. Later changes to its sprite, colour, transform or collider
    // reach this cell only when the tile is set again.
    c.sprite = tile->GetSprite(cell);
    c.color = tile->GetColor();
    c.transform = tile->Transform();
    c.collider = tile->ColliderType();
    // Moved last, because the lines above still read through `tile`.
    c.tile = std::move(tile);
    UpdateSingle(cell, c);
    Touch(cell);
}

std::shared_ptr<const Tile> Tilemap::GetTile(Vector2Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->tile : nullptr;
}

bool Tilemap::HasTile(Vector2Int cell) const { return Find(cell) != nullptr; }

std::shared_ptr<const Sprite> Tilemap::GetSprite(Vector2Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->sprite : nullptr;
}

void Tilemap::ClearAllTiles() {
    m_chunks.clear();
    m_lastChunk = nullptr;
    m_singles.clear();
    m_tileCount = 0;
    m_range = {};
    m_rangeDirty = false;
}

void Tilemap::SetTransformMatrix(Vector2Int cell, const Matrix2D& matrix) {
    Cell* c = Find(cell);
    if (!c) return;
    // Must be read before UpdateSingle changes the set. A first shift goes from false to true and
    // touches the chunk, so its picture drops the tile; a second shift stays true and leaves the
    // picture alone.
    const bool wasSingle = m_singles.count({cell.x, cell.y}) > 0;
    c->transform = matrix;
    UpdateSingle(cell, *c);
    // A moved tile is drawn outside the chunk: the cache changes only when it starts or stops moving.
    if (wasSingle != (m_singles.count({cell.x, cell.y}) > 0)) Touch(cell);
}

Matrix2D Tilemap::GetTransformMatrix(Vector2Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->transform : Matrix2D{};
}

void Tilemap::SetCellColor(Vector2Int cell, Color color) {
    Cell* c = Find(cell);
    if (!c || c->color == color) return;
    c->color = color;
    // A single cell takes its colour afresh in each BuildDraw, so only a cell in the chunk's
    // picture needs a new version.
    if (!m_singles.count({cell.x, cell.y})) Touch(cell);
}

Color Tilemap::GetCellColor(Vector2Int cell) const {
    const Cell* c = Find(cell);
    return c ? c->color : Color::White();
}

// Gives the cell's lower-left corner in local space, taken to the world; the centre lies half a
// cell further along both axes.
Vector3 Tilemap::CellToWorld(Vector2Int cell) const {
    const Transform& t = GetTransform();
    return {t.TransformPoint(cell.ToVector2()), t.Position().z};
}

Vector3 Tilemap::GetCellCenterWorld(Vector2Int cell) const {
    const Transform& t = GetTransform();
    return {t.TransformPoint(cell.ToVector2() + Vector2{0.5f, 0.5f}), t.Position().z};
}

Vector2Int Tilemap::WorldToCell(Vector3 world) const {
    // Flooring suits negative positions: local (-0.2, 3.7) is in cell (-1, 3).
    return Vector2Int::FloorToInt(GetTransform().InverseTransformPoint(world.XY()));
}

CellRange Tilemap::CellBounds() const {
    if (!m_rangeDirty) return m_range;
    // Recomputes the range on demand in two passes: first the box of chunks that hold tiles, then
    // the cells of the chunks along its border.
    m_rangeDirty = false;
    m_range = {};
    // The range's edges lie in the outermost chunks that hold a tile, so only those are scanned.
    bool any = false;
    Vector2Int lo{}, hi{};
    for (const auto& [coord, chunk] : m_chunks) {
        if (chunk.count == 0) continue;
        if (!any) {
            lo = hi = coord;
            any = true;
        }
        lo = {std::min(lo.x, coord.x), std::min(lo.y, coord.y)};
        hi = {std::max(hi.x, coord.x), std::max(hi.y, coord.y)};
    }
    if (!any) return m_range;
    bool first = true;
    for (const auto& [coord, chunk] : m_chunks) {
        if (chunk.count == 0) continue;
        // A chunk strictly inside the box has tiles further out on all four sides. With occupied
        // chunks spanning 0 to 4 on both axes, (2, 2) is skipped and (0, 2) is scanned.
        if (coord.x != lo.x && coord.y != lo.y && coord.x != hi.x && coord.y != hi.y) continue;
        for (int i = 0; i < k_chunkSize * k_chunkSize; ++i) {
            if (!chunk.cells[i].tile) continue;
            const Vector2Int cell{coord.x * k_chunkSize + i % k_chunkSize, coord.y * k_chunkSize + i / k_chunkSize};
            if (first) {
                m_range = {cell, cell + Vector2Int{1, 1}};
                first = false;
            } else {
                m_range.min = {std::min(m_range.min.x, cell.x), std::min(m_range.min.y, cell.y)};
                m_range.max = {std::max(m_range.max.x, cell.x + 1), std::max(m_range.max.y, cell.y + 1)};
            }
        }
    }
    return m_range;
}

Bounds Tilemap::WorldBounds() const {
    const Transform& t = GetTransform();
    const float z = t.Position().z;
    const CellRange r = CellBounds();
    if (r.IsEmpty()) return Bounds::FromPoint(t.Position());
    // One cell of margin for moved and oversized tiles.
    const Vector2 lo = (r.min - Vector2Int{1, 1}).ToVector2();
    // max is already one past the last cell, so cells (0, 0) to (2, 0) give the corners (-1, -1)
    // and (4, 2).
    const Vector2 hi = (r.max + Vector2Int{1, 1}).ToVector2();
    const Matrix2D m = t.LocalToWorldMatrix();
    Bounds b = Bounds::FromPoint({m.MultiplyPoint(lo), z});
    // All four corners are needed, since a rotated object can have any of them outermost.
    b.Encapsulate({m.MultiplyPoint({hi.x, lo.y}), z});
    b.Encapsulate({m.MultiplyPoint(hi), z});
    b.Encapsulate({m.MultiplyPoint({lo.x, hi.y}), z});
    return b;
}

// Visits the cells that make up a chunk's picture, row by row from the bottom; cells without a
// sprite and single cells are left out.
void Tilemap::ForEachCachedCell(Vector2Int chunk, const std::function<void(Vector2Int, const Cell&)>& visit) const {
    const auto it = m_chunks.find(chunk);
    if (it == m_chunks.end()) return;
    for (int i = 0; i < k_chunkSize * k_chunkSize; ++i) {
        const Cell& c = it->second.cells[i];
        if (!c.tile || !c.sprite) continue;
        const Vector2Int cell{chunk.x * k_chunkSize + i % k_chunkSize, chunk.y * k_chunkSize + i / k_chunkSize};
        if (m_singles.count({cell.x, cell.y})) continue;
        visit(cell, c);
    }
}

uint64_t Tilemap::ChunkVersion(Vector2Int chunk) const {
    const auto it = m_chunks.find(chunk);
    return it == m_chunks.end() ? 0 : it->second.version;
}

void Tilemap::DrawCell(FrameBuilder& frame, const Matrix2D& object, Vector2Int cell, const Cell& c) const {
    if (!c.sprite) return;
    const Rect r = c.sprite->LocalRect();
    const Vector2 centre = cell.ToVector2() + Vector2{0.5f, 0.5f};
    // Applied right to left: the cell's own transform acts about its centre, then the tile moves
    // into its cell, then the object's matrix applies. Swapping the last two factors would turn
    // the tile about the tilemap's origin instead.
    const Matrix2D m = object * Matrix2D{1, 0, 0, 1, centre.x, centre.y} * c.transform;
    const std::array<Vector2, 4> corners{m.MultiplyPoint({r.x, r.y}), m.MultiplyPoint({r.x + r.width, r.y}),
                                         m.MultiplyPoint({r.x + r.width, r.y + r.height}),
                                         m.MultiplyPoint({r.x, r.y + r.height})};
    const SpriteUv& uv = c.sprite->Uv();
    frame.AddQuad(c.sprite->GetTexture(), corners, uv.uv0, uv.uv1, MultiplyColors(c.color, m_color));
    ++frame.Stats().tilesDrawnSingly;
}

void Tilemap::BuildDraw(FrameBuilder& frame) const {
    if (m_tileCount == 0 || m_color.a <= 0.0f) return;
    const Matrix2D object = GetTransform().LocalToWorldMatrix();
    // The view is brought into local space, where cells are unit squares, and boxed there because
    // a rotated object tilts it.
    const Matrix2D inverse = object.Inverse();
    const Rect view = frame.ViewRect();
    const Vector2 v[4] = {inverse.MultiplyPoint(view.Min()), inverse.MultiplyPoint({view.x + view.width, view.y}),
                          inverse.MultiplyPoint(view.Max()), inverse.MultiplyPoint({view.x, view.y + view.height})};
    float x0 = v[0].x, x1 = v[0].x, y0 = v[0].y, y1 = v[0].y;
    for (const auto& p : v) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    // Reaches one cell past the view on each side, for tiles that stick out of their cell. A view
    // from x = 0.3 to 5.6 gives min -1 and exclusive max 7, so cells -1 to 6.
    CellRange range{{static_cast<int32_t>(std::floor(x0)) - 1, static_cast<int32_t>(std::floor(y0)) - 1},
                    {static_cast<int32_t>(std::floor(x1)) + 2, static_cast<int32_t>(std::floor(y1)) + 2}};
    const CellRange painted = CellBounds();
    // Clipping to the painted cells keeps the chunk loop short when the view is far larger than
    // the map.
    range.min = {std::max(range.min.x, painted.min.x), std::max(range.min.y, painted.min.y)};
    range.max = {std::min(range.max.x, painted.max.x), std::min(range.max.y, painted.max.y)};
    if (range.IsEmpty()) return;

    const Vector2Int c0 = ChunkOf(range.min);
    // max is exclusive, so the last cell is one less; without this a range ending on a chunk
    // border would visit one chunk too many.
    const Vector2Int c1 = ChunkOf(range.max - Vector2Int{1, 1});
    for (int32_t cy = c0.y; cy <= c1.y; ++cy) {
        for (int32_t cx = c0.x; cx <= c1.x; ++cx) {
            const auto it = m_chunks.find({cx, cy});
            if (it == m_chunks.end() || it->second.count == 0) continue;
            // Only the whole cells of the chunk in view are drawn: huge off-screen quads, and texture
            // points between texels, lose precision in the software rasteriser.
            const float k = static_cast<float>(k_chunkSize);
            const Vector2 lo{std::max(static_cast<float>(cx) * k, std::floor(x0) - 1.0f),
                             std::max(static_cast<float>(cy) * k, std::floor(y0) - 1.0f)};
            const Vector2 hi{std::min(static_cast<float>(cx + 1) * k, std::ceil(x1) + 1.0f),
                             std::min(static_cast<float>(cy + 1) * k, std::ceil(y1) + 1.0f)};
            if (hi.x <= lo.x || hi.y <= lo.y) continue;
            // The chunk texture's top row is the chunk's top row of cells.
            const Vector2 uv0{(lo.x - cx * k) / k, 1.0f - (lo.y - cy * k) / k};
            // With a chunk size of 16, lo = (4, 4) in chunk (0, 0) gives uv0 = (0.25, 0.75); a
            // whole chunk runs from (0, 1) to (1, 0).
            const Vector2 uv1{(hi.x - cx * k) / k, 1.0f - (hi.y - cy * k) / k};
            // The map's colour goes with the quad, separate from the cell colours that
            // ForEachCachedCell hands out.
            frame.AddTilemapChunk(*this, RenderId(), {cx, cy}, it->second.version,
                                  {object.MultiplyPoint(lo), object.MultiplyPoint({hi.x, lo.y}), object.MultiplyPoint(hi),
                                   object.MultiplyPoint({lo.x, hi.y})},
                                  uv0, uv1, m_color);
        }
    }
    // Singles are added after all chunks of this map, and each is tested by its home cell rather
    // than by where its transform puts it.
    for (const auto& [x, y] : m_singles) {
        if (!range.Contains({x, y})) continue;
        if (const Cell* c = Find({x, y})) DrawCell(frame, object, {x, y}, *c);
    }
}

// Uses the id that BuildDraw gives to AddTilemapChunk, so the two must stay the same.
void Tilemap::OnRendererDisabled() { Renderer::ForgetOwner(RenderId()); }

}  // namespace engine
