// The miner and the monsters, 32 pixels per unit, drawn facing right with a dark outline so they
// read against any block. The pivot sits at the feet's centre line.

#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

// Colours and options for one Figure. Miner and Monsters fill it by position, so moving a field
// would hand its colour to a different part. A default Rgba has zero alpha, which Figure takes to
// mean that the hat or armour is absent.
struct Body {
    Rgba skin, shirt, trousers, boots;
    Rgba hat = {};     // helmet colour (a = 0: none)
    Rgba armour = {};  // chest plate (a = 0: none)
    bool lamp = false;
    Rgba eyes = Hex(0x111111);
};

const Rgba k_outline = Hex(0x16110d);

// A stocky figure in a 32 x 32 cell; `step` moves the legs (-1, 0, 1), `bob` lifts the body.
Canvas Figure(const Body& b, int step, int bob) {
    Canvas c(32, 32);
    const int top = 4 - bob;
    // Legs.
    const int legY = 22 - bob;
    // The height grows by as much as the top rises, so the legs end at row 28 whatever the bob and
    // still meet the boots, which stay on rows 28 to 30. A step of -1 puts the legs at columns 11
    // and 18, a step of 1 at 13 and 16.
    c.FillRect(12 + step, legY, 3, 7 + bob, b.trousers);
    c.FillRect(17 - step, legY, 3, 7 + bob, b.trousers);
    c.FillRect(11 + step, 28, 5, 3, b.boots);
    c.FillRect(16 - step, 28, 5, 3, b.boots);
    // Body and arms.
    c.RoundRect(10, top + 10, 12, 13, 2, b.shirt);
    c.FillRect(8, top + 12, 3, 8, Shade(b.shirt, 0.85f));
    c.FillRect(21, top + 12, 3, 8, Shade(b.shirt, 0.85f));
    c.FillRect(8, top + 19, 3, 2, b.skin);
    c.FillRect(21, top + 19, 3, 2, b.skin);
    if (b.armour.a) {
        c.RoundRect(10, top + 11, 12, 8, 2, b.armour);
        c.FillRect(11, top + 12, 10, 1, Shade(b.armour, 1.25f));
    }
    // Head.
    c.RoundRect(11, top, 10, 10, 3, b.skin);
    c.FillRect(17, top + 4, 2, 2, b.eyes);
    c.FillRect(13, top + 4, 2, 2, b.eyes);
    c.FillRect(11, top + 7, 10, 1, Shade(b.skin, 0.85f));
    if (b.hat.a) {
        c.RoundRect(10, top - 1, 12, 5, 2, b.hat);
        c.FillRect(9, top + 3, 15, 1, Shade(b.hat, 0.8f));
        c.FillRect(12, top, 6, 1, Shade(b.hat, 1.25f));
    }
    if (b.lamp) {
        c.FillRect(19, top, 3, 3, Hex(0xfff7c2));
        c.Set(22, top + 1, Hex(0xffe066));
    }
    // Shading on the body's far side gives it volume.
    for (int y = 0; y < 32; ++y)
        for (int x = 19; x < 24; ++x) {
            // Reads the finished figure, so hat, armour and lamp darken too. It has to come before
            // Outline, or the outline would lose its even colour on this side.
            const Rgba p = c.Get(x, y);
            if (p.a) c.Set(x, y, Shade(p, 0.88f));
        }
    c.Outline(k_outline);
    return c;
}

// Doubles the size by repeating each source pixel in a 2 x 2 block: columns 6 and 7 both read
// column 3. Applied to a finished figure, it also makes the outline two pixels wide.
Canvas Scale2(const Canvas& small) {
    Canvas c(small.Width() * 2, small.Height() * 2);
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) c.Set(x, y, small.Get(x / 2, y / 2));
    return c;
}

Canvas Fallen(const Canvas& standing) {
    // Lying on its side: the picture turned a quarter, resting on the ground line.
    Canvas c(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // The feet go to the left and the head to the right, face down: the helmet pixel at
            // (15, 3) lands on (28, 27). Source column 19 reaches row 31; columns past it are
            // clamped to that same row, where the last opaque one wins.
            const int sx = y, sy = 31 - x;
            const Rgba p = standing.Get(sx, sy);
            if (p.a) c.Set(x, std::min(31, y + 12), Shade(p, 0.9f));
        }
    return c;
}

Canvas Pickaxe(Rgba head, Rgba handle) {
    Canvas c(32, 32);
    // Three diagonals one column apart make a handle three pixels wide. The head is drawn
    // afterwards and covers its top end.
    for (int i = 0; i < 3; ++i) c.Line(6 + i, 27, 24 + i, 9, handle);
    c.FillPolygon({{9, 5}, {20, 4}, {29, 10}, {27, 13}, {19, 9}, {11, 9}}, head);
    c.Line(12, 5, 20, 5, Shade(head, 1.35f));
    c.Outline(k_outline);
    return c;
}

Canvas Sword() {
    Canvas c(32, 32);
    c.FillPolygon({{10, 22}, {25, 5}, {28, 4}, {27, 7}, {12, 24}}, Hex(0xd8dde6));
    c.Line(12, 22, 26, 6, Hex(0xffffff));
    c.FillRect(7, 20, 8, 3, Hex(0x7a4b21));
    c.FillRect(9, 18, 3, 8, Hex(0x7a4b21));
    c.FillRect(5, 25, 4, 4, Hex(0xf2c230));
    c.Outline(k_outline);
    return c;
}

Canvas Bat(int frame) {
    Canvas c(32, 32);
    const Rgba wing = Hex(0x4b2a5e), body = Hex(0x2e1a3a);
    // Rows grow downwards, so a negative lift raises the wings: the tips sit at y 6 in frame 0 and
    // at y 16 otherwise. The points near the body ignore the lift, which keeps the wings attached.
    const float lift = frame == 0 ? -6.0f : 4.0f;
    c.FillPolygon({{16, 16}, {3, 12 + lift}, {6, 18 + lift * 0.3f}, {10, 17}, {13, 20}}, wing);
    c.FillPolygon({{16, 16}, {29, 12 + lift}, {26, 18 + lift * 0.3f}, {22, 17}, {19, 20}}, wing);
    c.FillEllipse(16, 17, 4.5f, 5.0f, body);
    c.FillPolygon({{13, 12}, {14, 9}, {15, 12}}, body);
    c.FillPolygon({{17, 12}, {18, 9}, {19, 12}}, body);
    c.Set(14, 16, Hex(0xff3030));
    c.Set(18, 16, Hex(0xff3030));
    c.Outline(k_outline);
    return c;
}

}  // namespace

SheetWriter Miner() {
    SheetWriter sheet("miner", 32.0f);
    const Body miner{Hex(0xf1c27d), Hex(0x3566b5), Hex(0x2a3f6b), Hex(0x4a2e19), Hex(0xf5c518), {}, true};
    // One pixel up from the bottom edge, where the boots end and the outline's row begins.
    const float px = 0.5f, py = 1.0f / 32.0f;  // feet on the pivot
    sheet.Add("idle_0", Figure(miner, 0, 0), px, py);
    sheet.Add("idle_1", Figure(miner, 0, 1), px, py);
    const int steps[] = {-1, 0, 1, 0};
    // The body lifts on the odd frames, when the step is 0, so walk_1 and walk_3 are the same
    // picture as idle_1.
    for (int i = 0; i < 4; ++i) sheet.Add("walk_" + std::to_string(i), Figure(miner, steps[i], i % 2), px, py);
    sheet.Add("dead", Fallen(Figure(miner, 0, 0)), px, py);
    const Rgba heads[] = {Hex(0x9aa0a8), Hex(0xc0c8d2), Hex(0xf2c230), Hex(0x3fe3f0)};
    const char* names[] = {"stone", "iron", "gold", "diamond"};
    for (int i = 0; i < 4; ++i) sheet.Add(std::string("pickaxe_") + names[i], Pickaxe(heads[i], Hex(0x7a4b21)));
    sheet.Add("sword", Sword());
    return sheet;
}

SheetWriter Monsters() {
    SheetWriter sheet("monsters", 32.0f);
    const float px = 0.5f, py = 1.0f / 32.0f;
    const Body zombie{Hex(0x6fae5a), Hex(0x4f7f8a), Hex(0x3c3a52), Hex(0x2b2b2b), {}, {}, false, Hex(0xd8ff4a)};
    Body armoured = zombie;
    armoured.hat = Hex(0x8b929c);
    armoured.armour = Hex(0x9ba3ad);
    Body giant = zombie;
    giant.skin = Hex(0x5a9a4a);
    giant.shirt = Hex(0x7a3b2e);
    Body boss = zombie;
    boss.skin = Hex(0x7c5aa8);
    boss.shirt = Hex(0x2a1a3a);
    boss.armour = Hex(0x5a1f1f);
    boss.hat = Hex(0x8a1c1c);
    boss.eyes = Hex(0xff2020);
    for (int i = 0; i < 2; ++i) {
        const int step = i == 0 ? -1 : 1;
        sheet.Add("zombie_" + std::to_string(i), Figure(zombie, step, 0), px, py);
        sheet.Add("armoured_zombie_" + std::to_string(i), Figure(armoured, step, 0), px, py);
        // The doubled figures are 64 pixels high, two units at the sheet's 32 pixels per unit.
        sheet.Add("giant_zombie_" + std::to_string(i), Scale2(Figure(giant, step, 0)), px, py / 2.0f);
        sheet.Add("boss_" + std::to_string(i), Scale2(Figure(boss, step, i)), px, py / 2.0f);
        sheet.Add("bat_" + std::to_string(i), Bat(i));
    }
    return sheet;
}

}  // namespace art
