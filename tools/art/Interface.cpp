// Interface pieces, drawn at twice the size they usually show at so they stay sharp on phones.

#include "Pieces.h"

#include <cmath>

namespace art {

namespace {

Canvas Button(Rgba face, bool pressed) {
    Canvas c(96, 48);
    const int lift = pressed ? 0 : 4;
    c.RoundRect(0, 4, 96, 44, 10, Shade(face, 0.55f));
    c.RoundRect(0, 4 - lift, 96, 40, 10, face);
    c.RoundRect(4, 6 - lift, 88, 12, 6, Shade(face, 1.18f));
    return c;
}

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
                const float a = k * 1.0472f;
                const int dx = static_cast<int>(std::cos(a) * 12), dy = static_cast<int>(std::sin(a) * 12);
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

}  // namespace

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
    return sheet;
}

}  // namespace art
