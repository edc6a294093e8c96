/*
 * Lays out the pictures collected by Add on one canvas and saves it as a PNG with a JSON index.
 * Add only stores entries; Write does the packing, pasting and saving, and changes no member.
 * Insertion order fixes both the places and the JSON order, so an appended picture leaves the
 * earlier places alone as long as it does not widen the sheet.
 */
#include "SheetWriter.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace art {

void SheetWriter::Add(std::string sprite, Canvas picture, float pivotX, float pivotY, float ppu) {
    m_entries.push_back({std::move(sprite), std::move(picture), pivotX, pivotY, ppu});
}

void SheetWriter::Write(const std::string& folder) const {
    // Shelf packing in insertion order, one pixel of padding so that filtering never bleeds.
    constexpr int pad = 1;
    int width = 64;
    for (const auto& e : m_entries) width = std::max(width, e.picture.Width() + 2 * pad);
    width = std::max(width, 256);
    int x = 0, y = 0, shelf = 0;
    std::vector<std::pair<int, int>> at;
    for (const auto& e : m_entries) {
        const int w = e.picture.Width() + 2 * pad, h = e.picture.Height() + 2 * pad;
        // width is at least that of the widest padded picture, so one that starts a new shelf
        // fits.
        if (x + w > width) {
            x = 0;
            y += shelf;
            shelf = 0;
        }
        at.emplace_back(x + pad, y + pad);
        x += w;
        shelf = std::max(shelf, h);
    }
    int height = 1;
    while (height < y + shelf) height *= 2;

    Canvas sheet(width, height);
    nlohmann::ordered_json json;
    json["kind"] = "spritesheet";
    json["texture"] = m_name + ".png";
    json["width"] = width;
    json["height"] = height;
    json["pixelsPerUnit"] = m_ppu;
    json["filter"] = "point";
    json["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const auto& e = m_entries[i];
        sheet.Paste(e.picture, at[i].first, at[i].second);
        nlohmann::ordered_json s;
        s["name"] = e.name;
        s["rect"] = {at[i].first, at[i].second, e.picture.Width(), e.picture.Height()};
        s["pivot"] = {e.pivotX, e.pivotY};
        if (e.ppu > 0.0f) s["pixelsPerUnit"] = e.ppu;
        json["sprites"].push_back(s);
    }

    // The surface borrows the canvas's pixels without a copy, so sheet must outlive it. The pitch
    // of width * 4 relies on Rgba being four bytes in r, g, b, a order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(sheet.Pixels().data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(fmt::format("{}: {}", m_name, SDL_GetError()));
    const std::string png = folder + "/" + m_name + ".png";
    const int saved = IMG_SavePNG(surface, png.c_str());
    // Freed before the result is checked, so that the throw below does not leak it.
    SDL_FreeSurface(surface);
    if (saved != 0) throw std::runtime_error(fmt::format("cannot write {}: {}", png, IMG_GetError()));
    const std::string file = folder + "/" + m_name + ".json";
    std::ofstream out(file);
    out << json.dump(1) << "\n";
    if (!out) throw std::runtime_error("cannot write " + file);
}

}  // namespace art
