// The meta-upgrade shop's pictures: one 48x48 icon per kind, each a different shape so the rows
// read apart even while greyed.

#include "Pieces.h"

#include <cmath>
#include <utility>
#include <vector>

namespace art {

namespace {

constexpr int k_size = 48;

void Handle(Canvas& c, int x0, int y0, int x1, int y1) {
    for (int w = -1; w <= 1; ++w) c.Line(x0 + w, y0, x1 + w, y1, Hex(0x9a6a3a));
}

// A pickaxe leaning right, its head in the given colour.
void BigPickaxe(Canvas& c, Rgba head) {
    Handle(c, 10, 42, 32, 13);
    c.FillPolygon({{11, 14}, {24, 6}, {39, 9}, {44, 23}, {36, 17}, {25, 13}, {16, 18}}, head);
}

std::vector<std::pair<float, float>> StarPoints(float cx, float cy, float outer, float inner, int points) {
    std::vector<std::pair<float, float>> out;
    for (int k = 0; k < points * 2; ++k) {
        const float a = -1.5708f + k * 3.14159f / points;
        const float r = k % 2 == 0 ? outer : inner;
        out.emplace_back(cx + std::cos(a) * r, cy + std::sin(a) * r);
    }
    return out;
}

Canvas ShopIcon(char kind) {
    Canvas c(k_size, k_size);
    switch (kind) {
        case 'h':  // a heart with a plus
            c.FillEllipse(15, 17, 11, 11, Hex(0xd6304a));
            c.FillEllipse(33, 17, 11, 11, Hex(0xd6304a));
            c.FillPolygon({{4.5f, 20}, {43.5f, 20}, {24, 44}}, Hex(0xd6304a));
            c.FillRect(21, 12, 6, 18, Hex(0xfff1c0));
            c.FillRect(15, 18, 18, 6, Hex(0xfff1c0));
            break;
        case 's':  // a winged boot
            c.FillPolygon({{18, 6}, {30, 6}, {30, 28}, {43, 32}, {43, 41}, {16, 41}, {16, 28}}, Hex(0x3f9a60));
            c.FillRect(16, 37, 27, 4, Hex(0x2a6b42));
            c.FillPolygon({{16, 12}, {3, 8}, {7, 15}, {2, 17}, {8, 21}, {16, 22}}, Hex(0xf2efe6));
            break;
        case 'e':  // a shield over the elevator's cage
            c.FillPolygon({{6, 6}, {42, 6}, {42, 24}, {24, 44}, {6, 24}}, Hex(0x4f7fc9));
            c.FillPolygon({{11, 10}, {37, 10}, {37, 23}, {24, 38}, {11, 23}}, Hex(0x2f4f86));
            for (int x : {16, 24, 32}) c.FillRect(x - 1, 12, 3, 20, Hex(0xb8c4d8));
            c.FillRect(12, 14, 24, 3, Hex(0xb8c4d8));
            break;
        case 'r':  // two arrows chasing round a circle
            c.Ring(24, 24, 19, 13, Hex(0x4fc0d6));
            for (int y = 20; y < 28; ++y)
                for (int x = 0; x < k_size; ++x) c.Set(x, y, Hex(0, 0));
            c.FillPolygon({{36, 20}, {48, 20}, {42, 29}}, Hex(0x4fc0d6));
            c.FillPolygon({{0, 28}, {12, 28}, {6, 19}}, Hex(0x4fc0d6));
            break;
        case 'b':  // three dirt blocks in a pile
            for (const auto& [x, y] : {std::pair{4, 25}, std::pair{25, 25}, std::pair{14, 5}}) {
                c.RoundRect(x, y, 19, 19, 3, Hex(0x8a5a32));
                c.FillRect(x + 3, y + 3, 13, 4, Hex(0xae7848));
            }
            break;
        case 'u':  // a card with a star
            c.RoundRect(10, 3, 28, 42, 4, Hex(0xe8e0c8));
            c.RoundRect(13, 6, 22, 36, 3, Hex(0x8f6fd0));
            c.FillPolygon(StarPoints(24, 24, 10, 4.5f, 5), Hex(0xffd23a));
            break;
        case 'd':  // a pickaxe with a red fang: damage to monsters
            BigPickaxe(c, Hex(0xd6d9e0));
            c.FillPolygon({{30, 30}, {46, 30}, {38, 46}}, Hex(0xe0453a));
            break;
        case 'k':  // a pickaxe striking a cracked block
            c.RoundRect(26, 26, 20, 20, 3, Hex(0x8c8c96));
            c.Line(30, 30, 36, 38, Hex(0x3a3540));
            c.Line(36, 38, 42, 33, Hex(0x3a3540));
            BigPickaxe(c, Hex(0xf0c75e));
            break;
        case 'w':  // a ring with arrows pointing out: a wider swing
            c.Ring(24, 24, 12, 8, Hex(0xb9bcc4));
            c.FillPolygon({{24, 0}, {31, 9}, {17, 9}}, Hex(0xf0c75e));
            c.FillPolygon({{24, 48}, {31, 39}, {17, 39}}, Hex(0xf0c75e));
            c.FillPolygon({{0, 24}, {9, 17}, {9, 31}}, Hex(0xf0c75e));
            c.FillPolygon({{48, 24}, {39, 17}, {39, 31}}, Hex(0xf0c75e));
            break;
        case 't':  // a tower with a burst above it
            c.FillRect(14, 22, 20, 24, Hex(0x8a7f72));
            for (int x : {14, 22, 30}) c.FillRect(x, 17, 4, 5, Hex(0x8a7f72));
            c.FillRect(21, 34, 6, 12, Hex(0x3a3540));
            c.FillPolygon(StarPoints(24, 10, 10, 4, 8), Hex(0xe0453a));
            break;
        default:
            break;
    }
    c.Outline(Hex(0x16110d));
    return c;
}

}  // namespace

SheetWriter ShopIcons() {
    SheetWriter sheet("shop_icons", 100.0f);
    sheet.Add("player_hp", ShopIcon('h'));
    sheet.Add("player_speed", ShopIcon('s'));
    sheet.Add("elevator_hp", ShopIcon('e'));
    sheet.Add("reroll", ShopIcon('r'));
    sheet.Add("start_blocks", ShopIcon('b'));
    sheet.Add("start_upgrade", ShopIcon('u'));
    sheet.Add("pickaxe_damage", ShopIcon('d'));
    sheet.Add("pickaxe_blocks", ShopIcon('k'));
    sheet.Add("bigger_pickaxe", ShopIcon('w'));
    sheet.Add("tower_damage", ShopIcon('t'));
    return sheet;
}

}  // namespace art
