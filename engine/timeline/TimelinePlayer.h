#pragma once
// The timeline player: plays one timeline asset on its object. Players advance in the engine's
// timeline stage (after routines, before late-frame callbacks), one after another in the order they
// were created, and only while active and enabled.
//
// One frame of a playing player: its time moves on by the frame's step (scaled time on GameTime,
// so it stands still at time scale 0; real time on UnscaledGameTime), except in the first frame
// after Play, which is evaluated at time 0. Then, track by track in timeline order and clip by clip
// in start order, every clip of an unmuted output track whose start the time has reached and whose
// end it had not yet passed is called (ClipBehaviour.h). At the end of the timeline (Duration()):
//   None  the last clips get their final call, the player stops and raises Stopped
//   Hold  the time stays at the end and the player goes on playing (it never stops by itself)
//   Loop  the time goes round to the start and the clips play again with the same behaviours
//
// Pause, Stop, Play and SetAsset may be called from inside the player's own evaluation (a clip's
// callback, a Stopped handler). They act at once: the rest of that frame's evaluation is skipped,
// and after a Pause the time stays where the frame began, so Resume carries on from there.
// Resume only resumes a paused player; on a playing or stopped one it does nothing.
//
// Fields: "timeline" ("@timelines/level_1" or null), "wrapMode" (None / Hold / Loop),
// "updateMode" (GameTime / UnscaledGameTime).

#include "engine/assets/FieldReader.h"
#include "engine/core/Component.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Event.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/timeline/TrackBinding.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace engine {

enum class TimelinePlayState { Stopped, Playing, Paused };
enum class TimelineWrapMode { None, Hold, Loop };
enum class TimelineUpdateMode { GameTime, UnscaledGameTime };

template <>
struct EnumNames<TimelineWrapMode> {
    static constexpr EnumName<TimelineWrapMode> k_names[] = {
        {"None", TimelineWrapMode::None}, {"Hold", TimelineWrapMode::Hold}, {"Loop", TimelineWrapMode::Loop}};
};
template <>
struct EnumNames<TimelineUpdateMode> {
    static constexpr EnumName<TimelineUpdateMode> k_names[] = {
        {"GameTime", TimelineUpdateMode::GameTime}, {"UnscaledGameTime", TimelineUpdateMode::UnscaledGameTime}};
};

class TimelinePlayer : public Component {
public:
    TimelinePlayer();
    ~TimelinePlayer() override;

    void LoadFields(const FieldReader& fields) override;

    const std::shared_ptr<const TimelineAsset>& Asset() const { return m_asset; }
    // Stops a running playback (raising Stopped) and forgets the bindings of the old asset.
    void SetAsset(std::shared_ptr<const TimelineAsset> asset);

    // Binds an output track of the current asset; its clips receive `binding` from the next call
    // on. A track of another timeline, or a group, is refused (std::invalid_argument).
    void SetBinding(const TimelineTrack& track, TrackBinding binding);
    // An empty binding when the track is not bound.
    const TrackBinding& GetBinding(const TimelineTrack& track) const;

    // Plays from time 0 with fresh behaviours (also when already playing or paused: a restart,
    // which raises no Stopped). Without an asset it warns and stays stopped.
    void Play();
    // Playing -> Paused; otherwise nothing.
    void Pause();
    // Paused -> Playing, from the time where it stood; otherwise nothing.
    void Resume();
    // Ends the playback: time 0, behaviours dropped, Stopped raised (when it was not stopped).
    void Stop();

    TimelinePlayState State() const { return m_state; }
    // Seconds of timeline time; 0 while stopped.
    double CurrentTime() const { return m_time; }
    // The asset's duration; 0 without one.
    double Duration() const;

    TimelineWrapMode WrapMode() const { return m_wrapMode; }
    void SetWrapMode(TimelineWrapMode mode) { m_wrapMode = mode; }
    TimelineUpdateMode UpdateMode() const { return m_updateMode; }
    void SetUpdateMode(TimelineUpdateMode mode) { m_updateMode = mode; }

    // The output tracks the current playback plays, in timeline order: the unmuted ones while
    // playing or paused, none while stopped.
    std::vector<const TimelineTrack*> PlayingTracks() const;

    // Raised each time the player goes from playing or paused to stopped.
    Event<TimelinePlayer&>& Stopped() { return m_stopped; }

    // The engine's timeline stage: advances every player (called by the stage hook).
    static void AdvanceAll();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    struct Playback;
    enum class Run { Completed, Interrupted };

    void Advance();
    Run Evaluate(Playback& playback, double to, double frameDelta);
    void EndPlayback();
    void RaiseStopped();

    std::shared_ptr<const TimelineAsset> m_asset;
    std::map<const TimelineTrack*, TrackBinding> m_bindings;
    std::shared_ptr<Playback> m_playback;  // shared: an evaluation keeps it alive across a restart
    TimelinePlayState m_state = TimelinePlayState::Stopped;
    TimelineWrapMode m_wrapMode = TimelineWrapMode::None;
    TimelineUpdateMode m_updateMode = TimelineUpdateMode::GameTime;
    double m_time = 0.0;
    bool m_atStart = false;        // the next evaluation is the first of a Play, at time 0
    uint64_t m_interruptions = 0;  // counts Play / Pause / Stop / SetAsset, so an evaluation notices them
    Event<TimelinePlayer&> m_stopped;
};

// The timeline players of one Engine, advanced at its timeline stage. Throws std::logic_error
// without an Engine or when a timeline module exists already.
class TimelineModule final : public EngineModule {
public:
    TimelineModule();
    ~TimelineModule() override;

    struct Players;

private:
    std::unique_ptr<Players> m_players;
};

}  // namespace engine
