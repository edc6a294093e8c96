#pragma once
// What a timeline clip does while it plays. A clip kind (TimelineClip.h) keeps a behaviour
// template, read once from the timeline file; every Play of a timeline player copies it into a
// fresh behaviour, so state such as "first frame seen" or an accumulated time starts anew with
// each playback and never leaks into the shared asset.
//
// The player calls, for one playback of a clip:
//   OnClipStart   in the first frame whose time reaches the clip's start
//   ProcessFrame  in that frame and in every later frame of the playback until the one whose time
//                 reaches the clip's end (a clip shorter than a frame still gets one call)
//   OnClipEnd     right after the last ProcessFrame, when the time has reached the clip's end
// A looping player starts its clips again on each lap with the same behaviours (a behaviour that
// acts once per playback acts once, however often the time comes back over it); a stop, a new Play
// or a new asset drops the behaviours without OnClipEnd.

namespace engine {

class FieldReader;
class TimelineClip;
class TimelinePlayer;
class TrackBinding;

// The time information of one call.
struct ClipFrameInfo {
    double localTime = 0.0;       // seconds since the clip's start, at most its duration
    double deltaTime = 0.0;       // how far the clip's own time moved since its previous call (the
                                  // frame's step, cut at the clip's start and end); 0 on a clip's
                                  // first call when it starts exactly at the frame's time
    double frameDeltaTime = 0.0;  // the player's step this frame (0 at time scale 0 on game time)
    double duration = 0.0;        // the clip's duration
    double timelineTime = 0.0;    // the player's time being evaluated
    float weight = 1.0f;          // clips do not blend: always 1
    const TimelineClip* clip = nullptr;
    TimelinePlayer* player = nullptr;
};

class ClipBehaviour {
public:
    ClipBehaviour() = default;
    ClipBehaviour(const ClipBehaviour&) = default;
    ClipBehaviour& operator=(const ClipBehaviour&) = default;
    virtual ~ClipBehaviour() = default;

    // Reads the template's parameters from the clip's "fields"; the default accepts none.
    virtual void LoadFields(const FieldReader& fields);

    // See the top of this file. `binding` is what the clip's track is bound to on this player
    // (empty when nothing is).
    virtual void OnClipStart(const ClipFrameInfo& info, const TrackBinding& binding);
    virtual void ProcessFrame(const ClipFrameInfo& info, const TrackBinding& binding);
    virtual void OnClipEnd(const ClipFrameInfo& info, const TrackBinding& binding);
};

// A behaviour member that belongs to one playback: a copy of the template starts with a fresh,
// default-made value instead of a copy. For what cannot or must not be copied, such as the
// subscriptions to the monsters a clip spawned.
template <typename T>
class PerPlayback {
public:
    PerPlayback() = default;
    PerPlayback(const PerPlayback&) : m_value() {}
    PerPlayback& operator=(const PerPlayback&) {
        m_value = T();
        return *this;
    }
    PerPlayback(PerPlayback&&) = default;
    PerPlayback& operator=(PerPlayback&&) = default;
    ~PerPlayback() = default;

    T& operator*() { return m_value; }
    const T& operator*() const { return m_value; }
    T* operator->() { return &m_value; }
    const T* operator->() const { return &m_value; }

private:
    T m_value;
};

}  // namespace engine
