#pragma once
// Turns SDL events into Input events: keys (by physical position; the Android back button reads as
// Escape), the mouse, touches (SDL's normalised finger coordinates become pixels) and game
// controllers (opened on connection, a Gamepad per controller). The window loop hands it every
// SDL event. Positions become screen pixels with the origin at the lower-left corner, y up, using
// the event's window (its size in pixels, for high-density screens) or, without one, the size set
// with Input::SetScreenSize. A window resize updates Input::ScreenSize; the window losing focus,
// being minimised or the app going to the background queues Input's focus loss.
//
// One of the Engine's modules in window mode, made after the input module (it holds the Gamepads of
// the controllers it opened). SDL's game controller subsystem must be initialised for pads to come.

#include "engine/core/EngineModule.h"

#include <memory>

union SDL_Event;

namespace engine {

class SdlEventTranslator final : public EngineModule {
public:
    SdlEventTranslator();
    ~SdlEventTranslator() override;  // closes its controllers and disconnects their pads

    // Returns true when the event was input and went to Input.
    bool Translate(const SDL_Event& event);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
