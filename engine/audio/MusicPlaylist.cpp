#include "engine/audio/MusicPlaylist.h"

#include "engine/assets/FieldReader.h"
#include "engine/audio/Audio.h"

#include <algorithm>

namespace engine {

void MusicPlaylist::LoadFields(const FieldReader& fields) {
    fields.Read("controllerName", m_controllerName);
    fields.Read("playlist", m_playlist);
    fields.Read("startClip", m_startClip);
    if (m_controllerName.empty()) fields.Fail("controllerName", "must not be empty");
    // The sound data is only known once audio has started; without it the names are checked when
    // the component is enabled.
    if (!Audio::IsInitialized()) return;
    const std::string& playlistName = m_playlist.empty() ? m_controllerName : m_playlist;
    const PlaylistDefinition* playlist = Audio::Bank().FindPlaylist(playlistName);
    if (!playlist) fields.Fail(m_playlist.empty() ? "controllerName" : "playlist", "no playlist of that name in the sound data");
    if (!m_startClip.empty() &&
        std::find(playlist->clips.begin(), playlist->clips.end(), m_startClip) == playlist->clips.end()) {
        fields.Fail("startClip", "not one of the playlist's clips");
    }
}

void MusicPlaylist::OnEnabled() {
    PlaylistController* c =
        Audio::CreatePlaylistController(m_controllerName, m_playlist.empty() ? m_controllerName : m_playlist);
    m_controller.Reset(c);
    if (c && !m_startClip.empty()) c->ChangeClip(m_startClip);
}

void MusicPlaylist::OnDisabled() {
    // Another component may have made a controller of the same name since; leave that one alone.
    if (PlaylistController* c = m_controller.Get(); c && Audio::FindPlaylistController(m_controllerName) == c) {
        Audio::DestroyPlaylistController(m_controllerName);
    }
    m_controller.Reset();
}

}  // namespace engine
