/*
 * Registers the MusicPlaylist component once; the Contains check turns later calls into no-ops.
 */
#include "engine/audio/AudioComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/audio/MusicPlaylist.h"

namespace engine {

void RegisterAudioComponents() {
    if (ComponentRegistry::Contains("MusicPlaylist")) return;
    ComponentRegistry::Register<MusicPlaylist>("MusicPlaylist");
}

}  // namespace engine
