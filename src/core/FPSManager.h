#pragma once
// Raises the frame rate to the display's refresh rate: vertical sync off, then every frame the
// target frame rate goes up to the display's whole-number rate (59.94 Hz gives 59). It never
// lowers a target that is already higher, so a display that drops its rate costs nothing.

#include "engine/core/Component.h"

namespace Orvane {

class FPSManager : public engine::Component {
public:
    // The display's rate in whole frames per second (the fraction dropped).
    static int DisplayFrameRate();

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
};

}  // namespace Orvane
