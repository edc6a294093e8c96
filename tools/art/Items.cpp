// Towers, construction slots and the elevator; collectables; effect particles.

#include "Pieces.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art {

namespace {

const Rgba k_outline = Hex(0x16110d);

// Skin 0 is bare stone; each later skin adds a trim, so a tower's upgrades show from afar.
Canvas TowerBase(int skin = 0) {
    // One colour per skin, so skin must be 0 to 4. The loop in Defences that draws the numbered
    // bases has to stop at the same count.
    static constexpr uint32_t k_bands[] = {0x9a9ca3, 0x6fa0d8, 0x66c27a, 0xd8a54a, 0xd86fd0};
    Canvas c(32, 32);
    c.RoundRect(4, 14, 24, 17, 3, Hex(0x6d6f75));
    // The stones are 6 by 4 on a step of 7 by 5, which leaves a one-pixel joint. y / 5 % 2 shifts
    // every other row by 3: rows 16 and 26 start at x = 8 and row 21 at x = 5, so the upright
    // joints do not line up.
    for (int y = 16; y < 30; y += 5)
        for (int x = 5 + (y / 5 % 2) * 3; x < 27; x += 7) c.FillRect(x, y, 6, 4, Hex(0x85878e));
    c.FillRect(4, 14, 24, 2, Hex(k_bands[skin]));
    // These tests are all "at least", so the trims add up: skin 1 differs from 0 only in the
    // band's colour, while skin 4 has both bands, the studs and the dark opening.
    if (skin >= 2) c.FillRect(4, 22, 24, 2, Hex(k_bands[skin]));
    if (skin >= 3)
        for (int x = 7; x < 27; x += 6) c.FillEllipse(x, 18, 1, 1, Hex(0xf2e6b8));
    if (skin >= 4) c.FillRect(13, 24, 6, 6, Hex(0x3a2a1e));
    c.Outline(k_outline);
    return c;
}

// Turrets point right (the code turns them towards their target).
Canvas Cannon() {
    Canvas c(32, 32);
    c.FillEllipse(14, 16, 8, 8, Hex(0x3d4f73));
    c.FillRect(16, 13, 14, 6, Hex(0x2b3956));
    c.FillRect(16, 13, 14, 2, Hex(0x5a6f99));
    c.FillEllipse(12, 13, 3, 3, Hex(0x7d93c2));
    c.Outline(k_outline);
    return c;
}

Canvas Mortar() {
    Canvas c(32, 32);
    c.FillEllipse(16, 18, 11, 8, Hex(0x7a3b2e));
    c.FillEllipse(16, 15, 8, 4, Hex(0x2a130e));
    c.FillEllipse(12, 19, 3, 2, Hex(0xb0604a));
    c.Outline(k_outline);
    return c;
}

Canvas Sprayer() {
    Canvas c(32, 32);
    c.RoundRect(6, 10, 14, 12, 3, Hex(0x2f7a4a));
    c.FillPolygon({{20, 13}, {30, 9}, {30, 23}, {20, 19}}, Hex(0x3f9a60));
    c.FillRect(8, 12, 10, 2, Hex(0x6fd49a));
    c.Outline(k_outline);
    return c;
}

Canvas Slot(bool elevator) {
    Canvas c(32, 32);
    const Rgba line = elevator ? Hex(0xf5c518, 230) : Hex(0xe8e0d0, 210);
    // One pass draws all four sides. i / 3 changes every 3 pixels and only its even values are
    // drawn, so 6 to 8 are set, 9 to 11 are left empty, and so on; the first dash is the single
    // pixel at 2.
    for (int i = 2; i < 30; ++i)
        if ((i / 3) % 2 == 0) {
            c.Set(i, 2, line);
            c.Set(i, 29, line);
            c.Set(2, i, line);
            c.Set(29, i, line);
        }
    c.FillRect(14, 9, 4, 14, Shade(line, 0.95f));
    c.FillRect(9, 14, 14, 4, Shade(line, 0.95f));
    return c;
}

// 2 x 2 units; damage 0 (new) to 3 (nearly broken).
Canvas Elevator(int damage, bool wreck) {
    Canvas c(64, 64);
    const Rgba frame = Hex(0x5b4632), metal = Hex(0x8f969e);
    if (!wreck) {
        c.FillRect(30, 0, 4, 8, Hex(0x2b2b2b));  // cable
        c.RoundRect(6, 6, 52, 56, 3, frame);
        c.FillRect(10, 12, 44, 46, Hex(0x2a2622));
        for (int x = 14; x < 54; x += 8) c.FillRect(x, 12, 2, 46, metal);
        c.FillRect(6, 6, 52, 6, Shade(frame, 1.3f));
        c.FillRect(6, 56, 52, 6, Shade(frame, 0.8f));
        c.FillRect(28, 2, 8, 6, Hex(0xf5c518));
        // Three cracks per damage level, so none at 0 and nine at 3. damage is also fed to Hash,
        // so a level gets its own set of places and does not simply add to the cracks of the level
        // before. Each crack is two strokes with a bend at (x + 5, y + 4).
        for (int k = 0; k < damage * 3; ++k) {
            const int x = 10 + static_cast<int>(Hash(k, damage, 5) * 40), y = 12 + static_cast<int>(Hash(damage, k, 5) * 40);
            c.Line(x, y, x + 5, y + 4, Hex(0x0d0b09));
            c.Line(x + 5, y + 4, x + 3, y + 8, Hex(0x0d0b09));
        }
    } else {
        // The rubble's flat bottom lies at row 62, where the whole elevator's frame ends too, so
        // the two pictures swap without a jump.
        c.FillPolygon({{6, 62}, {14, 40}, {24, 48}, {32, 34}, {44, 46}, {58, 38}, {58, 62}}, Shade(frame, 0.7f));
        c.FillPolygon({{12, 62}, {20, 50}, {30, 56}, {42, 50}, {52, 62}}, Hex(0x2a2622));
        c.Line(16, 44, 30, 60, metal);
        c.Line(40, 40, 48, 60, metal);
    }
    c.Outline(k_outline);
    return c;
}

// A rune-cut stone ring, 1.5 units across; open, a violet swirl fills it and the runes glow.
Canvas Portal(bool open) {
    Canvas c(48, 48);
    const float h = 24.0f;
    const Rgba stone = Hex(0x6b6358), rune = open ? Hex(0xe9b8ff) : Hex(0x3e3832);
    if (open) {
        for (int k = 0; k < 6; ++k) {
            // The discs go from radius 17 down to 3, each covering the middle of the one before;
            // in the opposite order the largest would hide the rest. k / 5 runs from 0 to 1
            // meanwhile, so the colour brightens towards the centre.
            const float r = 17.0f - k * 2.8f;
            c.FillEllipse(h, h, r, r, Mix(Hex(0x3a0d5c), Hex(0xd58cff), k / 5.0f));
        }
        // Two arms of light winding into the centre.
        for (int arm = 0; arm < 2; ++arm)
            for (int i = 0; i < 40; ++i) {
                // t runs from 0 to just under 1 along an arm: the radius shrinks from 16 towards 0
                // while the angle grows by almost 7.5 radians, about 1.2 turns. The second arm
                // starts half a turn on.
                const float t = i / 40.0f, a = arm * 3.1416f + t * 7.5f, r = 16.0f * (1.0f - t);
                c.FillEllipse(h + std::cos(a) * r, h + std::sin(a) * r, 1.2f, 1.2f, Hex(0xf6e6ff, 200));
            }
    } else {
        c.FillEllipse(h, h, 17.0f, 17.0f, Hex(0x1b1714));
        c.FillEllipse(h - 4.0f, h - 5.0f, 6.0f, 4.0f, Hex(0x25201c));
    }
    c.Ring(h, h, 23.0f, 17.0f, stone);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            // Measured from the pixel's middle, because h falls on the border between pixels 23
            // and 24; without the 0.5 the ring would sit off centre. The limits 17 and 23 repeat
            // the radii of the Ring call above and have to change with them.
            const float d = std::hypot(x + 0.5f - h, y + 0.5f - h);
            if (d >= 17.0f && d < 23.0f) c.Set(x, y, Shade(stone, 0.8f + Hash(x, y, 11) * 0.35f));
        }
    // The lit rim follows the grain, which would otherwise paint over it.
    c.Ring(h, h, 23.0f, 22.0f, Shade(stone, 1.25f));
    // Eight runes around the ring.
    for (int k = 0; k < 8; ++k) {
        // 0.7854 is an eighth of a turn and 0.39 about half of that, so no rune sits straight up,
        // down or sideways. Radius 20 is the middle of the stone band: k = 0 lands at (42, 31).
        const float a = k * 0.7854f + 0.39f;
        const int x = static_cast<int>(h + std::cos(a) * 20.0f), y = static_cast<int>(h + std::sin(a) * 20.0f);
        c.FillRect(x - 1, y - 1, 2, 3, rune);
        c.Set(x + 1, y - 1, rune);
    }
    c.Outline(k_outline);
    return c;
}

Canvas MiniBlock(Rgba base, uint32_t seed) {
    Canvas c(16, 16);
    for (int y = 2; y < 14; ++y)
        for (int x = 2; x < 14; ++x) c.Set(x, y, Shade(base, 0.85f + Hash(x, y, seed) * 0.3f));
    c.FillRect(2, 2, 12, 1, Shade(base, 1.3f));
    c.FillRect(2, 13, 12, 1, Shade(base, 0.6f));
    c.Outline(k_outline);
    return c;
}

// The middle of the carried stack, drawn stretched to the column's height. It is 27 pixels tall so
// that its bottom edge sits 4 pixels above the sheet's bottom: the stack grows by that fraction of
// the sheet (an eighth of a unit) per block.
Canvas StackMiddle(Rgba base, uint32_t seed) {
    Canvas c(16, 27);
    for (int y = 0; y < 27; ++y) {
        for (int x = 2; x < 14; ++x) c.Set(x, y, Shade(base, 0.85f + Hash(x, y, seed) * 0.3f));
        // Only the sides get an outline, in the columns next to the filled 2 to 13. The fill
        // reaches the top and bottom rows and no dark line crosses there, so none shows when the
        // picture is stretched.
        c.Set(1, y, k_outline);
        c.Set(14, y, k_outline);
    }
    return c;
}

Canvas Orb(Rgba core) {
    Canvas c(16, 16);
    c.FillEllipse(8, 8, 7, 7, Rgba{core.r, core.g, core.b, 70});
    c.FillEllipse(8, 8, 4.5f, 4.5f, core);
    c.FillEllipse(6.5f, 6.5f, 1.8f, 1.8f, Hex(0xffffff));
    return c;
}

Canvas Fruit() {
    Canvas c(16, 16);
    c.FillEllipse(8, 9.5f, 5.5f, 5.0f, Hex(0xd8282c));
    c.FillEllipse(6, 8, 1.5f, 1.5f, Hex(0xff9a8a));
    c.FillRect(8, 2, 1, 3, Hex(0x5a3a1a));
    c.FillEllipse(10.5f, 3.5f, 2.5f, 1.3f, Hex(0x4caf50));
    c.Outline(k_outline);
    return c;
}

Canvas Key() {
    Canvas c(16, 16);
    c.Ring(5, 8, 3.8f, 1.6f, Hex(0xf2c230));
    c.FillRect(8, 7, 7, 2, Hex(0xf2c230));
    c.FillRect(12, 9, 1, 3, Hex(0xf2c230));
    c.FillRect(14, 9, 1, 2, Hex(0xf2c230));
    c.Outline(k_outline);
    return c;
}

Canvas Diamond(int size) {
    Canvas c(size, size);
    const float h = size / 2.0f, r = h - 2.0f;
    c.FillPolygon({{h - r * 0.6f, h - r * 0.7f}, {h + r * 0.6f, h - r * 0.7f}, {h + r, h - r * 0.2f}, {h, h + r}, {h - r, h - r * 0.2f}},
                  Hex(0x3fe3f0));
    c.FillPolygon({{h - r * 0.6f, h - r * 0.7f}, {h + r * 0.6f, h - r * 0.7f}, {h + r, h - r * 0.2f}, {h - r, h - r * 0.2f}},
                  Hex(0x9ff7ff));
    c.Line(static_cast<int>(h), static_cast<int>(h - r * 0.2f), static_cast<int>(h), static_cast<int>(h + r - 1), Hex(0x1fb5c8));
    c.Outline(k_outline);
    return c;
}

Canvas Soft(int size, float hardness) {
    Canvas c(size, size);
    const float h = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(x + 0.5f - h, y + 0.5f - h) / h;
            // hardness is the share of the radius that stays fully opaque; from there alpha falls
            // evenly to 0 at the rim. With 0.6, a pixel at d = 0.8 gets 0.2 / 0.4 = 0.5, alpha
            // 127. hardness must stay below 1, as 1 would divide by zero.
            const float a = std::clamp((1.0f - d) / (1.0f - hardness), 0.0f, 1.0f);
            if (a > 0.0f) c.Set(x, y, Hex(0xffffff, static_cast<uint8_t>(a * 255)));
        }
    return c;
}

Canvas Star(int size) {
    Canvas c(size, size);
    const float h = size / 2.0f;
    std::vector<std::pair<float, float>> pts;
    for (int k = 0; k < 10; ++k) {
        const float a = k * 0.6283f - 1.5708f, r = (k % 2 ? 0.4f : 1.0f) * (h - 1);
        pts.emplace_back(h + std::cos(a) * r, h + std::sin(a) * r);
    }
    c.FillPolygon(pts, Hex(0xffffff));
    return c;
}

// A four-pointed glint: thin arms across a soft glow, white so that effects tint it.
Canvas Twinkle(int size) {
    Canvas c = Soft(size, 0.0f);
    const float h = size / 2.0f, arm = h - 0.5f, waist = size / 10.0f;
    c.FillPolygon({{h, h - arm}, {h + waist, h - waist}, {h + arm, h}, {h + waist, h + waist},
                   {h, h + arm}, {h - waist, h + waist}, {h - arm, h}, {h - waist, h - waist}},
                  Hex(0xffffff));
    return c;
}

// A thrown rock: a lumpy pebble with a lit face, so it reads as stone by its outline alone.
Canvas Pebble() {
    Canvas c(14, 14);
    c.FillPolygon({{1.5f, 8}, {3, 3}, {7, 1.5f}, {11.5f, 3}, {12.5f, 8.5f}, {9, 12.5f}, {4, 12}}, Hex(0x7d6a55));
    c.FillPolygon({{3, 3}, {7, 1.5f}, {9.5f, 3.5f}, {6, 6.5f}, {3, 6}}, Hex(0xb09a80));
    c.FillEllipse(9, 9, 1.2f, 1.0f, Hex(0x5a4a3a));
    c.Outline(k_outline);
    return c;
}

// The frost over a frozen monster: a six-armed crystal with side branches, white so that the
// overlay tints it; its shape tells a frozen monster from a burnt (darker) one without colour.
Canvas Frost(int size) {
    Canvas c(size, size);
    const float h = size / 2.0f, arm = h - 1.5f;
    const Rgba white = Hex(0xffffff);
    const Rgba haze = Hex(0xffffff, 60);
    c.FillEllipse(h, h, h - 1, h - 1, haze);
    for (int k = 0; k < 6; ++k) {
        const float a = k * 1.0472f;
        const float ca = std::cos(a), sa = std::sin(a);
        c.Line(static_cast<int>(h), static_cast<int>(h), static_cast<int>(h + ca * arm), static_cast<int>(h + sa * arm), white);
        for (const float along : {0.45f, 0.7f}) {
            // Twigs leave the arm at 45% and 70% of its length, an eighth of a turn to either
            // side, and are a quarter as long as the arm. At size 32 the arm is 14.5, so they
            // start about 6.5 and 10.2 out and are 3.6 long.
            const float bx = h + ca * arm * along, by = h + sa * arm * along, twig = arm * 0.25f;
            for (const float side : {-0.7854f, 0.7854f})
                c.Line(static_cast<int>(bx), static_cast<int>(by), static_cast<int>(bx + std::cos(a + side) * twig),
                       static_cast<int>(by + std::sin(a + side) * twig), white);
        }
    }
    c.FillEllipse(h, h, 2, 2, white);
    return c;
}

}  // namespace

SheetWriter Defences() {
    SheetWriter sheet("defences", 32.0f);
    // A pivot of (0.5, 0) is the middle of the bottom edge, so the base stands on its position.
    // Without an argument TowerBase draws skin 0, so this is the picture of tower_base_0 under a
    // second name.
    sheet.Add("tower_base", TowerBase(), 0.5f, 0.0f);
    for (int skin = 0; skin < 5; ++skin) sheet.Add("tower_base_" + std::to_string(skin), TowerBase(skin), 0.5f, 0.0f);
    // 0.4 of 32 pixels is 12.8, near the centre of the cannon's body at 14, so the turret turns
    // about its body and the barrel swings.
    sheet.Add("tower_cannon", Cannon(), 0.4f, 0.5f);
    sheet.Add("tower_splash", Mortar());
    sheet.Add("tower_spray", Sprayer(), 0.4f, 0.5f);
    sheet.Add("slot_tower", Slot(false));
    sheet.Add("slot_elevator", Slot(true));
    for (int d = 0; d < 4; ++d) sheet.Add("elevator_" + std::to_string(d), Elevator(d, false), 0.5f, 0.0f);
    sheet.Add("elevator_wreck", Elevator(3, true), 0.5f, 0.0f);
    sheet.Add("portal_closed", Portal(false));
    sheet.Add("portal_open", Portal(true));
    return sheet;
}

SheetWriter Collectables() {
    SheetWriter sheet("collectables", 32.0f);
    sheet.Add("block_dirt", MiniBlock(Hex(0x8a5a33), 1));
    sheet.Add("block_stone", MiniBlock(Hex(0x8b8f96), 2));
    sheet.Add("xp_orb", Orb(Hex(0x7dff6a)));
    sheet.Add("xp_orb_gold", Orb(Hex(0xffd34a)));
    sheet.Add("fruit", Fruit());
    sheet.Add("key", Key());
    sheet.Add("diamond", Diamond(16));
    sheet.Add("stack_middle", StackMiddle(Hex(0x8a5a33), 1));
    return sheet;
}

SheetWriter Effects() {
    SheetWriter sheet("effects", 32.0f);
    // A hardness of 0.6 keeps the small spark mostly solid, while the smoke at 0 thins out from
    // its very centre.
    sheet.Add("spark", Soft(6, 0.6f));
    sheet.Add("twinkle", Twinkle(15));
    sheet.Add("particle", Soft(16, 0.2f));
    sheet.Add("smoke", Soft(32, 0.0f));
    sheet.Add("burst", Star(32));
    Canvas ring(32, 32);
    ring.Ring(16, 16, 15, 12, Hex(0xffffff));
    sheet.Add("splash_ring", ring);
    Canvas shard(8, 8);
    shard.FillPolygon({{1, 7}, {4, 0}, {7, 5}}, Hex(0xffffff));
    sheet.Add("shard", shard);
    sheet.Add("rock", Pebble());
    sheet.Add("frost", Frost(32));
    return sheet;
}

}  // namespace art
