#include "engine/timeline/TimelinePlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

namespace {

}  // namespace

// The live players in creation order, and the stage hook that advances them.
struct TimelineModule::Players {
    std::vector<TimelinePlayer*> list;
    Subscription hook;
};

namespace {

TimelineModule::Players* g_players = nullptr;

TimelineModule::Players& ThePlayers() {
    if (!g_players) throw std::logic_error("engine::TimelinePlayer: the engine has no timeline module");
    return *g_players;
}

void Register(TimelinePlayer* player) {
    TimelineModule::Players& players = ThePlayers();
    if (std::find(players.list.begin(), players.list.end(), player) != players.list.end()) return;
    players.list.push_back(player);
}

// A player that dies after the module (a template's prototype) has nothing to leave.
void Unregister(TimelinePlayer* player) {
    if (!g_players) return;
    auto it = std::find(g_players->list.begin(), g_players->list.end(), player);
    if (it != g_players->list.end()) g_players->list.erase(it);
}

}  // namespace

TimelineModule::TimelineModule() {
    if (!Engine::Exists()) throw std::logic_error("engine::TimelineModule: no Engine exists");
    if (g_players) throw std::logic_error("engine::TimelineModule: only one timeline module may exist at a time");
    m_players = std::make_unique<Players>();
    m_players->hook = Engine::Current().AddStageHook(FrameStage::Timeline, [] { TimelinePlayer::AdvanceAll(); });
    g_players = m_players.get();
}

TimelineModule::~TimelineModule() { g_players = nullptr; }

// One playback: a fresh behaviour per clip of every unmuted output track, and how far each clip
// has been played. It keeps its asset alive, since a callback may replace the player's asset while
// the evaluation that called it still walks these clips.
struct TimelinePlayer::Playback {
    enum class Phase { Waiting, Active, Done };
    struct ClipRun {
        const TimelineClip* clip = nullptr;
        std::unique_ptr<ClipBehaviour> behaviour;
        Phase phase = Phase::Waiting;
        double played = 0.0;  // local time up to which the clip has been called
    };
    struct TrackRun {
        const TimelineTrack* track = nullptr;
        std::vector<ClipRun> clips;
    };

    std::shared_ptr<const TimelineAsset> asset;
    std::vector<TrackRun> tracks;

    void Rewind() {
        for (TrackRun& track : tracks)
            for (ClipRun& clip : track.clips) {
                clip.phase = Phase::Waiting;
                clip.played = 0.0;
            }
    }
};

TimelinePlayer::TimelinePlayer() = default;

TimelinePlayer::~TimelinePlayer() { Unregister(this); }

void TimelinePlayer::LoadFields(const FieldReader& fields) {
    TimelineAsset::ReadField(fields, "timeline", m_asset);
    fields.Read("wrapMode", m_wrapMode);
    fields.Read("updateMode", m_updateMode);
}

void TimelinePlayer::OnCreated() { Register(this); }

void TimelinePlayer::OnDestroyed() {
    ++m_interruptions;
    EndPlayback();
    Unregister(this);
}

void TimelinePlayer::SetAsset(std::shared_ptr<const TimelineAsset> asset) {
    if (asset == m_asset) return;
    const bool wasRunning = m_state != TimelinePlayState::Stopped;
    ++m_interruptions;
    EndPlayback();
    m_bindings.clear();
    m_asset = std::move(asset);
    if (wasRunning) RaiseStopped();
}

void TimelinePlayer::SetBinding(const TimelineTrack& track, TrackBinding binding) {
    const bool ours = m_asset && std::find(m_asset->OutputTracks().begin(), m_asset->OutputTracks().end(), &track) !=
                                     m_asset->OutputTracks().end();
    if (!ours)
        throw std::invalid_argument("TimelinePlayer::SetBinding: track \"" + track.Name() + "\" (" + track.Kind() +
                                    ") is not an output track of the player's timeline");
    m_bindings[&track] = std::move(binding);
}

const TrackBinding& TimelinePlayer::GetBinding(const TimelineTrack& track) const {
    static const TrackBinding k_unbound;
    auto it = m_bindings.find(&track);
    return it == m_bindings.end() ? k_unbound : it->second;
}

void TimelinePlayer::Play() {
    if (!m_asset) {
        Log::Warning("TimelinePlayer on '{}': Play without a timeline; the player stays stopped", GetObject().Name());
        return;
    }
    // Made before any state changes, so a behaviour that fails to copy leaves the player as it was.
    auto playback = std::make_shared<Playback>();
    playback->asset = m_asset;
    for (const TimelineTrack* track : m_asset->OutputTracks()) {
        if (track->Muted()) continue;
        Playback::TrackRun& run = playback->tracks.emplace_back();
        run.track = track;
        for (const TimelineClip& clip : track->Clips()) {
            Playback::ClipRun& clipRun = run.clips.emplace_back();
            clipRun.clip = &clip;
            clipRun.behaviour = clip.Asset().CreateBehaviour();
        }
    }
    ++m_interruptions;
    m_playback = std::move(playback);
    m_state = TimelinePlayState::Playing;
    m_time = 0.0;
    m_atStart = true;
}

void TimelinePlayer::Pause() {
    if (m_state != TimelinePlayState::Playing) return;
    ++m_interruptions;
    m_state = TimelinePlayState::Paused;
}

void TimelinePlayer::Resume() {
    if (m_state != TimelinePlayState::Paused) return;
    m_state = TimelinePlayState::Playing;
}

void TimelinePlayer::Stop() {
    if (m_state == TimelinePlayState::Stopped) return;
    ++m_interruptions;
    EndPlayback();
    RaiseStopped();
}

double TimelinePlayer::Duration() const { return m_asset ? m_asset->Duration() : 0.0; }

std::vector<const TimelineTrack*> TimelinePlayer::PlayingTracks() const {
    std::vector<const TimelineTrack*> tracks;
    if (m_state == TimelinePlayState::Stopped || !m_playback) return tracks;
    for (const Playback::TrackRun& run : m_playback->tracks) tracks.push_back(run.track);
    return tracks;
}

void TimelinePlayer::AdvanceAll() {
    // Players created during this stage start with the next frame.
    std::vector<Ref<TimelinePlayer>> players;
    for (TimelinePlayer* player : ThePlayers().list) players.emplace_back(player);
    for (const Ref<TimelinePlayer>& player : players)
        if (TimelinePlayer* p = player.Get()) p->Advance();
}

void TimelinePlayer::Advance() {
    if (m_state != TimelinePlayState::Playing || !m_playback || !IsActiveAndEnabled()) return;
    double step = 0.0;
    if (!m_atStart) {
        step = m_updateMode == TimelineUpdateMode::GameTime ? static_cast<double>(engine::Time::DeltaTime())
                                                            : static_cast<double>(engine::Time::UnscaledDeltaTime());
    }
    m_atStart = false;
    const std::shared_ptr<Playback> playback = m_playback;
    const double duration = playback->asset->Duration();
    double to = m_time + step;

    // A timeline with no length cannot go round: it holds instead of looping on the spot forever.
    if (m_wrapMode == TimelineWrapMode::Loop && duration > 0.0 && to >= duration) {
        if (Evaluate(*playback, duration, step) == Run::Interrupted) return;
        playback->Rewind();
        m_time = 0.0;
        const double lap = std::fmod(to, duration);
        if (Evaluate(*playback, lap, step) == Run::Interrupted) return;
        m_time = lap;
        return;
    }
    to = std::min(to, duration);
    if (Evaluate(*playback, to, step) == Run::Interrupted) return;
    m_time = to;
    if (m_wrapMode == TimelineWrapMode::None && to >= duration) {
        EndPlayback();
        RaiseStopped();
    }
}

// Every clip remembers how far it has been played, so only the frame's end time is needed: a clip
// that the previous frame stopped short of (a pause) carries on from its own mark.
TimelinePlayer::Run TimelinePlayer::Evaluate(Playback& playback, double to, double frameDelta) {
    const uint64_t mark = m_interruptions;
    using Callback = void (ClipBehaviour::*)(const ClipFrameInfo&, const TrackBinding&);
    // Calls one callback; false when it paused, stopped or restarted this player.
    auto call = [&](Playback::ClipRun& run, Callback callback, const char* name, const ClipFrameInfo& info,
                    const TrackBinding& binding) {
        if (run.behaviour) {
            try {
                (run.behaviour.get()->*callback)(info, binding);
            } catch (...) {
                Log::Error("timeline {}: {} of the {} clip at {}s on track '{}' threw: {}", playback.asset->Path(), name,
                           run.clip->Kind(), run.clip->Start(), run.clip->Track().Name(), ExceptionMessage());
            }
        }
        return m_interruptions == mark;
    };

    for (Playback::TrackRun& track : playback.tracks) {
        // A copy: a callback may change or clear the bindings while the track is being played.
        const TrackBinding binding = GetBinding(*track.track);
        for (Playback::ClipRun& run : track.clips) {
            const TimelineClip& clip = *run.clip;
            if (clip.Start() > to) break;  // clips are in start order
            if (run.phase == Playback::Phase::Done) continue;

            const double local = std::min(to, clip.End()) - clip.Start();
            ClipFrameInfo info;
            info.deltaTime = std::max(0.0, local - run.played);
            run.played = std::max(run.played, local);
            info.localTime = run.played;
            info.frameDeltaTime = frameDelta;
            info.duration = clip.Duration();
            info.timelineTime = to;
            info.clip = &clip;
            info.player = this;

            if (run.phase == Playback::Phase::Waiting) {
                run.phase = Playback::Phase::Active;
                if (!call(run, &ClipBehaviour::OnClipStart, "OnClipStart", info, binding)) return Run::Interrupted;
            }
            if (!call(run, &ClipBehaviour::ProcessFrame, "ProcessFrame", info, binding)) return Run::Interrupted;
            if (to >= clip.End()) {
                run.phase = Playback::Phase::Done;
                if (!call(run, &ClipBehaviour::OnClipEnd, "OnClipEnd", info, binding)) return Run::Interrupted;
            }
        }
    }
    return Run::Completed;
}

void TimelinePlayer::EndPlayback() {
    m_playback.reset();
    m_state = TimelinePlayState::Stopped;
    m_time = 0.0;
    m_atStart = false;
}

void TimelinePlayer::RaiseStopped() {
    try {
        m_stopped.Raise(*this);
    } catch (...) {
        Log::Error("TimelinePlayer on '{}': a Stopped handler threw: {}", GetObject().Name(), ExceptionMessage());
    }
}

}  // namespace engine
