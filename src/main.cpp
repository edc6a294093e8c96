// Orvane's entry point: the engine's app runs the frame loop; the game adds its components.
#include "engine/app/App.h"
#include "src/core/GameRegistration.h"

int main(int argc, char** argv) {
    engine::AppSetup setup;
    setup.title = "Orvane";
    setup.defaultScene = "Start";
    setup.registerGame = Orvane::RegisterGame;
    return engine::RunApp(argc, argv, setup);
}
