// The labels above a tower: the element icons (one shape per element, so that they read without
// their colours) and the socket of an element slot, empty and full.

#include "Pieces.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

const Rgba k_outline = Hex(0x16110d);
constexpr int k_icon = 16;
constexpr int k_socket = 20;

// A thick stroke: the line and its neighbours to the right and below.
void Stroke(Canvas& c, int x0, int y0, int x1, int y1, Rgba colour) {
    c.Line(x0, y0, x1, y1, colour);
    c.Line(x0 + 1, y0, x1 + 1, y1, colour);
    c.Line(x0, y0 + 1, x1, y1 + 1, colour);
}

// A flame: a drop pointing up with a bright core.
Canvas Flame() {
    Canvas c(k_icon, k_icon);
    c.FillPolygon({{8, 1}, {12, 6}, {13.5f, 10}, {12, 13.5f}, {8, 15}, {4, 13.5f}, {2.5f, 10}, {4, 7}, {6, 8}}, Hex(0xf0641e));
    c.FillPolygon({{8, 6}, {10.5f, 10}, {10, 13}, {8, 14}, {6, 13}, {5.5f, 10.5f}}, Hex(0xffd24a));
    c.Outline(k_outline);
    return c;
}

// A snowflake: three crossing strokes with a tick at each end.
Canvas Snowflake() {
    Canvas c(k_icon, k_icon);
    const Rgba ice = Hex(0xa8ecff);
    Stroke(c, 7, 1, 7, 13, ice);
    Stroke(c, 2, 4, 12, 10, ice);
    Stroke(c, 2, 10, 12, 4, ice);
    c.FillRect(5, 1, 6, 1, ice);
    c.FillRect(5, 14, 6, 1, ice);
    c.FillEllipse(7.5f, 7.5f, 2, 2, Hex(0xffffff));
    c.Outline(k_outline);
    return c;
}

// A bolt: a zigzag from the top right to the bottom left.
Canvas Bolt() {
    Canvas c(k_icon, k_icon);
    c.FillPolygon({{10, 0.5f}, {3, 9}, {7.5f, 9}, {5, 15.5f}, {13, 6.5f}, {8.5f, 6.5f}, {11.5f, 0.5f}}, Hex(0xffe23a));
    c.Outline(k_outline);
    return c;
}

// A rock: a squat, faceted lump.
Canvas Rock() {
    Canvas c(k_icon, k_icon);
    c.FillPolygon({{4, 4}, {10, 2}, {14, 6}, {14.5f, 11}, {10, 14.5f}, {4, 14}, {1.5f, 9}}, Hex(0x8a7560));
    c.FillPolygon({{4, 4}, {10, 2}, {11, 6}, {5, 8}}, Hex(0xb09a80));
    c.Line(5, 8, 4, 14, Hex(0x5e4e3e));
    c.Line(11, 6, 14, 11, Hex(0x5e4e3e));
    c.Outline(k_outline);
    return c;
}

// The socket: a dark plate with a light rim; the full one has a gold rim over it.
Canvas Socket(bool full) {
    Canvas c(k_socket, k_socket);
    if (full) {
        c.RoundRect(0, 0, k_socket, k_socket, 4, Hex(0xf2c14e));
        for (int y = 2; y < k_socket - 2; ++y)
            for (int x = 2; x < k_socket - 2; ++x) c.Set(x, y, Rgba{});
        return c;
    }
    c.RoundRect(0, 0, k_socket, k_socket, 4, Hex(0xd8d0c4, 220));
    c.RoundRect(1, 1, k_socket - 2, k_socket - 2, 3, Hex(0x241c2a, 200));
    return c;
}

}  // namespace

SheetWriter ElementIcons() {
    SheetWriter sheet("element_icons", 32.0f);
    sheet.Add("fire", Flame());
    sheet.Add("ice", Snowflake());
    sheet.Add("electricity", Bolt());
    sheet.Add("rock", Rock());
    return sheet;
}

SheetWriter TowerLabels() {
    SheetWriter sheet("tower_labels", 32.0f);
    sheet.Add("slot_empty", Socket(false));
    sheet.Add("slot_full", Socket(true));
    return sheet;
}

}  // namespace art
