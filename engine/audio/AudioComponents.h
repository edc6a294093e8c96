#pragma once
// Registers the audio components under their type names, so that templates and scenes can name
// them ("MusicPlaylist"). Safe to call more than once.

namespace engine {

void RegisterAudioComponents();

}  // namespace engine
