// Interface pieces, drawn at twice the size they usually show at so they stay sharp on phones.

#include "Pieces.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

// The canvas stays 96 by 48 in both states, so the two pictures can be swapped without anything
// around them moving. Raised, the face covers rows 0 to 39 and leaves 8 rows of the dark base
// showing below it. Pressed, lift is 0, the face covers rows 4 to 43 and only 4 rows of base
// remain, with the top 4 rows left empty.
Canvas Button(Rgba face, bool pressed) {
    Canvas c(96, 48);
    const int lift = pressed ? 0 : 4;
    c.RoundRect(0, 4, 96, 44, 10, Shade(face, 0.55f));
    c.RoundRect(0, 4 - lift, 96, 40, 10, face);
    c.RoundRect(4, 6 - lift, 88, 12, 6, Shade(face, 1.18f));
    return c;
}

// Each case adds its own shapes to an empty canvas, later shapes covering earlier ones. A letter
// without a case adds none and raises no error, so a mistyped kind shows up only in the picture.
Canvas Icon(char kind) {
    Canvas c(32, 32);
    switch (kind) {
        case 'h':  // heart
            c.FillEllipse(11, 12, 6, 6, Hex(0xe53945));
            c.FillEllipse(21, 12, 6, 6, Hex(0xe53945));
            c.FillPolygon({{5.5f, 14}, {26.5f, 14}, {16, 27}}, Hex(0xe53945));
            c.FillEllipse(10, 10, 2, 2, Hex(0xffb0b0));
            break;
        case 'p':  // pause
            c.RoundRect(8, 6, 6, 20, 2, Hex(0xffffff));
            c.RoundRect(18, 6, 6, 20, 2, Hex(0xffffff));
            break;
        case 'f':  // fire
            c.FillPolygon({{16, 3}, {25, 17}, {22, 27}, {10, 27}, {7, 17}, {12, 12}}, Hex(0xff6a1a));
            c.FillPolygon({{16, 12}, {20, 20}, {18, 26}, {14, 26}, {12, 20}}, Hex(0xffd34a));
            break;
        case 'i':  // ice
            for (int k = 0; k < 3; ++k) {
                // 1.0472 is a sixth of a turn in radians. Each pass draws a whole diameter, so
                // three passes make six arms: k = 0 gives dx 12 and dy 0, and k = 2 gives dx -6
                // and dy 10, a line from (22, 6) to (10, 26).
                const float a = k * 1.0472f;
                const int dx = static_cast<int>(std::cos(a) * 12), dy = static_cast<int>(std::sin(a) * 12);
                // The copies differ in x only, which makes the slanted arms three pixels wide.
                for (int w = -1; w <= 1; ++w) c.Line(16 - dx + w, 16 - dy, 16 + dx + w, 16 + dy, Hex(0x9fe8ff));
            }
            c.FillEllipse(16, 16, 3, 3, Hex(0xffffff));
            break;
        case 'r':  // rock
            c.FillPolygon({{6, 22}, {9, 10}, {18, 6}, {26, 12}, {27, 24}, {16, 28}}, Hex(0x8b7a66));
            c.FillPolygon({{9, 10}, {18, 6}, {20, 12}, {12, 15}}, Hex(0xb5a38c));
            break;
        case 'e':  // electricity
            c.FillPolygon({{19, 2}, {8, 18}, {15, 18}, {12, 30}, {24, 13}, {17, 13}}, Hex(0xffe44a));
            break;
        default:
            break;
    }
    c.Outline(Hex(0x16110d));
    return c;
}

// A pickaxe leaning right: a wooden handle from the lower left and a grey head across its top.
void Pickaxe(Canvas& c, int dx, int dy, Rgba head) {
    // dx and dy move handle and head together. Unmoved, the pickaxe spans about 6 to 29 across, so
    // on a 32-pixel canvas dx can go from -6 to 3 before a part passes an edge.
    for (int w = -1; w <= 1; ++w) c.Line(7 + dx + w, 27 + dy, 21 + dx + w, 9 + dy, Hex(0x9a6a3a));
    c.FillPolygon({{8.0f + dx, 9.0f + dy}, {16.0f + dx, 4.0f + dy}, {26.0f + dx, 6.0f + dy}, {29.0f + dx, 15.0f + dy},
                   {24.0f + dx, 11.0f + dy}, {17.0f + dx, 9.0f + dy}, {11.0f + dx, 12.0f + dy}},
                  head);
}

// The pictures of the upgrade cards that have no element or life picture: one per kind.
Canvas UpgradeIcon(char kind) {
    // These letters are a set apart from Icon's: 'H' is drawn here and 'h' only there, and a
    // letter given to the wrong function adds no shapes.
    Canvas c(32, 32);
    switch (kind) {
        case 'H':  // a great heart with a golden cross
            c.FillEllipse(10, 11, 7, 7, Hex(0xc2185b));
            c.FillEllipse(22, 11, 7, 7, Hex(0xc2185b));
            c.FillPolygon({{3.5f, 13}, {28.5f, 13}, {16, 29}}, Hex(0xc2185b));
            c.FillRect(14, 8, 4, 12, Hex(0xffd23a));
            c.FillRect(10, 12, 12, 4, Hex(0xffd23a));
            break;
        case 's':  // a boot with speed lines
            c.FillPolygon({{13, 5}, {21, 5}, {21, 19}, {29, 22}, {29, 27}, {11, 27}, {11, 19}}, Hex(0x3f9a60));
            c.FillRect(11, 24, 18, 3, Hex(0x2a6b42));
            c.FillRect(2, 10, 7, 2, Hex(0xdff7ff));
            c.FillRect(4, 15, 5, 2, Hex(0xdff7ff));
            c.FillRect(2, 20, 7, 2, Hex(0xdff7ff));
            break;
        case 'c':  // three dirt blocks stacked
            // Each pair is the top-left corner of a 12-pixel block. The lower two fill columns 3
            // to 14 and 17 to 28; the upper one starts at 10, halfway between them, and leaves row
            // 16 free.
            for (const auto& [x, y] : {std::pair{3, 17}, std::pair{17, 17}, std::pair{10, 4}}) {
                c.RoundRect(x, y, 12, 12, 2, Hex(0x8a5a32));
                c.FillRect(x + 2, y + 2, 8, 3, Hex(0xae7848));
            }
            break;
        case 'n':  // two pickaxes side by side
            Pickaxe(c, -4, 2, Hex(0xb9bcc4));
            Pickaxe(c, 3, -2, Hex(0xd6d9e0));
            break;
        case 'k':  // a pickaxe with a spark at its tip
            Pickaxe(c, -2, 1, Hex(0xd6d9e0));
            c.FillPolygon({{27, 18}, {29, 22}, {32, 23}, {29, 25}, {27, 29}, {25, 25}, {22, 23}, {25, 22}}, Hex(0xffe44a));
            break;
        case 'o':  // a cut gem
            c.FillPolygon({{9, 6}, {23, 6}, {29, 13}, {16, 29}, {3, 13}}, Hex(0x2fc6e0));
            c.FillPolygon({{9, 6}, {16, 6}, {12, 13}, {3, 13}}, Hex(0x9ff0ff));
            c.FillPolygon({{12, 13}, {20, 13}, {16, 29}}, Hex(0x1c93b0));
            break;
        case 'x':  // an experience orb
            c.FillEllipse(16, 16, 12, 12, Hex(0x4ccf4c));
            c.FillEllipse(16, 16, 7, 7, Hex(0x9bf08b));
            c.FillEllipse(12, 11, 3, 2, Hex(0xffffff));
            break;
        case 't':  // an hourglass: shots come sooner
            c.FillRect(7, 3, 18, 3, Hex(0x9a6a3a));
            c.FillRect(7, 26, 18, 3, Hex(0x9a6a3a));
            c.FillPolygon({{9, 6}, {23, 6}, {17, 16}, {23, 26}, {9, 26}, {15, 16}}, Hex(0xdff7ff));
            c.FillPolygon({{11, 8}, {21, 8}, {16, 15}}, Hex(0xe0b341));
            c.FillPolygon({{16, 19}, {21, 25}, {11, 25}}, Hex(0xe0b341));
            break;
        case 'd':  // a burst
        {
            std::vector<std::pair<float, float>> points;
            for (int k = 0; k < 16; ++k) {
                // 0.3927 is a sixteenth of a turn. Even steps lie at radius 14 and odd ones at 7,
                // so the 16 points form eight spikes: k = 0 gives the tip (30, 16) and k = 1 the
                // notch at about (22.5, 18.7).
                const float a = k * 0.3927f;
                const float r = k % 2 == 0 ? 14.0f : 7.0f;
                points.emplace_back(16.0f + std::cos(a) * r, 16.0f + std::sin(a) * r);
            }
            c.FillPolygon(points, Hex(0xe0453a));
            c.FillEllipse(16, 16, 5, 5, Hex(0xffd34a));
            break;
        }
        case 'g':  // a target: the tower sees farther
            c.Ring(16, 16, 14, 11, Hex(0xe0453a));
            c.Ring(16, 16, 8, 5, Hex(0xe0453a));
            c.FillEllipse(16, 16, 2, 2, Hex(0xe0453a));
            // The four ticks run 6 pixels in from the edges and cross the outer ring, which lies 2
            // to 5 pixels in, so they have to come after it.
            c.FillRect(15, 0, 2, 6, Hex(0xffffff));
            c.FillRect(15, 26, 2, 6, Hex(0xffffff));
            c.FillRect(0, 15, 6, 2, Hex(0xffffff));
            c.FillRect(26, 15, 6, 2, Hex(0xffffff));
            break;
        default:
            break;
    }
    c.Outline(Hex(0x16110d));
    return c;
}

// A card face: a frame in the rarity's colour around a light page with a picture well. Tower
// cards carry a battlement along their top, under which their content sits lower; it ends above
// the content's lowered top (50 of the card's 440 on screen), so a two-line name stays clear of it.
Canvas CardFace(Rgba frame, bool tower) {
    Canvas c(96, 128);
    c.RoundRect(0, 0, 96, 128, 10, Shade(frame, 0.6f));
    c.RoundRect(2, 2, 92, 124, 9, frame);
    c.RoundRect(6, 6, 84, 116, 7, Hex(0xfff8e6));
    c.RoundRect(6, 6, 84, 4, 2, Shade(frame, 1.25f));
    if (tower) {
        // Five merlons at x = 8, 24, 40, 56 and 72, each 8 wide with gaps as wide. Their lower
        // rows overlap the band below, which joins them and ends at row 14 of 128; on a card 440
        // high that is about 48, just inside the 50.
        for (int x = 8; x < 88; x += 16) c.FillRect(x, 6, 8, 7, Shade(frame, 0.85f));
        c.FillRect(6, 11, 84, 3, Shade(frame, 0.85f));
    }
    return c;
}

Canvas Star(Rgba fill) {
    Canvas c(24, 24);
    std::vector<std::pair<float, float>> points;
    for (int k = 0; k < 10; ++k) {
        // Starting a quarter turn back puts the first tip straight up, at (12, 1.5), since y grows
        // downwards. Steps of 0.6283 are tenths of a turn and alternate tip and notch. A star
        // reaches less far down than up, which the centre at 12.5 partly evens out: the lower tips
        // end near 21.4.
        const float a = -1.5708f + k * 0.6283f;
        const float r = k % 2 == 0 ? 11.0f : 4.6f;
        points.emplace_back(12.0f + std::cos(a) * r, 12.5f + std::sin(a) * r);
    }
    c.FillPolygon(points, fill);
    c.Outline(Hex(0x16110d));
    return c;
}

Canvas Lock() {
    Canvas c(32, 32);
    c.Ring(16, 12, 8, 5, Hex(0xb9bcc4));
    c.FillRect(11, 12, 2, 4, Hex(0xb9bcc4));
    c.FillRect(19, 12, 2, 4, Hex(0xb9bcc4));
    c.RoundRect(6, 15, 20, 14, 3, Hex(0xe0b341));
    c.FillEllipse(16, 21, 2, 2, Hex(0x4a3a12));
    c.FillRect(15, 21, 2, 5, Hex(0x4a3a12));
    c.Outline(Hex(0x16110d));
    return c;
}

// A round button with two arrows chasing each other.
Canvas RerollButton() {
    Canvas c(64, 64);
    c.FillEllipse(32, 34, 30, 30, Hex(0x1f3d6b));
    c.FillEllipse(32, 31, 29, 29, Hex(0x3566b5));
    c.Ring(32, 31, 17, 12, Hex(0xffffff));
    // These patches break the white ring at its top and bottom, so they must have the same colour
    // as the face. The arrowheads then go over the gaps, the upper pointing left and the lower
    // right, which reads as a counter-clockwise turn.
    c.FillRect(26, 12, 12, 6, Hex(0x3566b5));
    c.FillRect(26, 45, 12, 6, Hex(0x3566b5));
    c.FillPolygon({{38, 8}, {38, 22}, {30, 15}}, Hex(0xffffff));
    c.FillPolygon({{26, 40}, {26, 54}, {34, 47}}, Hex(0xffffff));
    return c;
}

}  // namespace

// The order of the Add calls is the packing order, so a new picture belongs at the end. Pivots are
// left at their default, the centre. At 100 pixels per unit a 96-pixel button is 0.96 units wide.
SheetWriter Interface() {
    SheetWriter sheet("interface", 100.0f);
    Canvas ring(128, 128);
    ring.FillEllipse(64, 64, 62, 62, Hex(0x000000, 60));
    ring.Ring(64, 64, 62, 56, Hex(0xffffff, 200));
    sheet.Add("joystick_ring", ring);
    Canvas knob(64, 64);
    knob.FillEllipse(32, 33, 30, 30, Hex(0x000000, 90));
    knob.FillEllipse(32, 31, 29, 29, Hex(0xf0f0f0));
    knob.FillEllipse(32, 31, 22, 22, Hex(0xd6d6d6));
    knob.FillEllipse(26, 24, 8, 6, Hex(0xffffff));
    sheet.Add("joystick_knob", knob);
    sheet.Add("button", Button(Hex(0x3f9a60), false));
    sheet.Add("button_pressed", Button(Hex(0x3f9a60), true));
    sheet.Add("button_blue", Button(Hex(0x3566b5), false));
    sheet.Add("button_red", Button(Hex(0xc0392b), false));
    Canvas panel(128, 128);
    panel.RoundRect(0, 0, 128, 128, 14, Hex(0x1d1a24, 235));
    panel.RoundRect(4, 4, 120, 120, 11, Hex(0x2d2838, 235));
    panel.RoundRect(4, 4, 120, 6, 3, Hex(0x4a4358, 235));
    sheet.Add("panel", panel);
    Canvas card(96, 128);
    card.RoundRect(0, 0, 96, 128, 10, Hex(0xf3e9d2));
    card.RoundRect(4, 4, 88, 120, 8, Hex(0xfff8e6));
    card.RoundRect(10, 10, 76, 56, 6, Hex(0xd9ccb0));
    sheet.Add("card", card);
    Canvas bar(64, 12);
    bar.RoundRect(0, 0, 64, 12, 5, Hex(0x000000, 180));
    sheet.Add("bar_back", bar);
    // The fill is 4 pixels smaller than bar_back both ways, so when centred on it a rim of 2
    // pixels stays visible all round.
    Canvas fill(60, 8);
    fill.RoundRect(0, 0, 60, 8, 3, Hex(0xffffff));
    sheet.Add("bar_fill", fill);
    sheet.Add("icon_heart", Icon('h'));
    sheet.Add("icon_pause", Icon('p'));
    sheet.Add("icon_fire", Icon('f'));
    sheet.Add("icon_ice", Icon('i'));
    sheet.Add("icon_rock", Icon('r'));
    sheet.Add("icon_electricity", Icon('e'));
    Canvas slotEmpty(16, 16);
    slotEmpty.Ring(8, 8, 7, 5, Hex(0xffffff, 200));
    sheet.Add("element_slot_empty", slotEmpty);
    Canvas slotFull(16, 16);
    slotFull.FillEllipse(8, 8, 7, 7, Hex(0xffffff, 230));
    sheet.Add("element_slot_full", slotFull);
    // The plain and the tower cards share the rare and epic colours; only the common tower card
    // takes a colour of its own.
    const Rgba common = Hex(0x8a9099), rare = Hex(0x3f7fd9), epic = Hex(0xa24fd6);
    sheet.Add("card_common", CardFace(common, false));
    sheet.Add("card_rare", CardFace(rare, false));
    sheet.Add("card_epic", CardFace(epic, false));
    sheet.Add("tower_card_common", CardFace(Hex(0x9a7146), true));
    sheet.Add("tower_card_rare", CardFace(rare, true));
    sheet.Add("tower_card_epic", CardFace(epic, true));
    sheet.Add("star_yellow", Star(Hex(0xffd23a)));
    sheet.Add("star_black", Star(Hex(0x3a3540)));
    sheet.Add("star_red", Star(Hex(0xe0453a)));
    sheet.Add("lock", Lock());
    sheet.Add("button_reroll", RerollButton());
    // Added after the rest so that the earlier pictures keep their places in the sheet.
    sheet.Add("icon_heart_great", UpgradeIcon('H'));
    sheet.Add("icon_speed", UpgradeIcon('s'));
    sheet.Add("icon_capacity", UpgradeIcon('c'));
    sheet.Add("icon_pickaxe_count", UpgradeIcon('n'));
    sheet.Add("icon_pickaxe_strength", UpgradeIcon('k'));
    sheet.Add("icon_rare_ore", UpgradeIcon('o'));
    sheet.Add("icon_experience", UpgradeIcon('x'));
    sheet.Add("icon_fire_rate", UpgradeIcon('t'));
    sheet.Add("icon_damage", UpgradeIcon('d'));
    sheet.Add("icon_range", UpgradeIcon('g'));
    return sheet;
}

}  // namespace art
