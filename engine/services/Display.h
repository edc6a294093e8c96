#pragma once
// The screen the game is shown on: its size in pixels, the safe area (the part not covered by a
// notch or rounded corners; the whole window on desktop) and the refresh rate. The window backend
// keeps it up to date; tests set it. It belongs to one of the Engine's modules (DisplayModule),
// which starts at the size it is given, the whole screen as the safe area, at 60 Hz; the calls
// throw std::logic_error naming the call when the engine has none. Main thread only.
//
// Values the layout would divide by are kept sound: a size below 1 pixel or a rate of 0 is
// refused (the last good value stays), and a safe area is clipped to the screen.

#include "engine/core/EngineModule.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <memory>

namespace engine {

// A rate as a fraction, so that 59.94 Hz is exactly 60000/1001.
struct RefreshRate {
    uint32_t numerator = 60;
    uint32_t denominator = 1;

    constexpr double Hz() const { return static_cast<double>(numerator) / static_cast<double>(denominator); }
    constexpr bool operator==(const RefreshRate&) const = default;
};

class Display {
public:
    static constexpr int k_defaultWidth = 1280;
    static constexpr int k_defaultHeight = 720;

    static int Width();
    static int Height();
    static Rect SafeArea();  // pixels, origin at the bottom left
    static RefreshRate CurrentRefreshRate();

    // Returns false (and logs) when refused. A new size makes the whole screen the safe area;
    // a backend that knows of insets sets the safe area after the size.
    static bool SetSize(int width, int height);
    static void SetSafeArea(Rect area);
    static bool SetRefreshRate(RefreshRate rate);
};

// The display of one Engine. Throws std::logic_error when a display module exists already.
class DisplayModule final : public EngineModule {
public:
    explicit DisplayModule(Vector2Int size = {Display::k_defaultWidth, Display::k_defaultHeight});
    ~DisplayModule() override;

    struct State;

private:
    std::unique_ptr<State> m_state;
};

}  // namespace engine
