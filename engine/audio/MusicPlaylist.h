#pragma once
// Puts a music playlist controller into a scene. While this component is active and enabled the
// controller named `controllerName` exists, made from the playlist `playlist` of the sound data
// (by default the playlist of the same name), and plays; it goes away with the component. So the
// music belongs to the scene that carries it: a level's fades and clip changes do not outlive the
// level, and a scene without one has no music controller.
//
// Fields: "controllerName" (default "MusicController"), "playlist" (default: the controller
// name), "startClip" (default: the playlist's own start clip).

#include "engine/audio/PlaylistController.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <string>
#include <utility>

namespace engine {

class MusicPlaylist : public Component {
public:
    void LoadFields(const FieldReader& fields) override;

    const std::string& ControllerName() const { return m_controllerName; }
    void SetControllerName(std::string name) { m_controllerName = std::move(name); }
    void SetPlaylist(std::string playlist) { m_playlist = std::move(playlist); }
    void SetStartClip(std::string clip) { m_startClip = std::move(clip); }

    // The controller this component made; nullptr while disabled or before audio is started.
    PlaylistController* Controller() const { return m_controller.Get(); }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string m_controllerName = "MusicController";
    std::string m_playlist;
    std::string m_startClip;
    Ref<PlaylistController> m_controller;
};

}  // namespace engine
