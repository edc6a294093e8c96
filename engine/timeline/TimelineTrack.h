#pragma once
// A track of a timeline: either a group, which only holds other tracks, or an output track, which
// holds clips and is what a player plays. Output track kinds are classes that the game registers
// by name (TimelineRegistry); a kind may read its own "fields" (a spawn track's monster type) and
// may refuse clip kinds that do not belong on it. "Group" is the engine's own kind.
//
// A muted track is not played; a track inside a muted group counts as muted too, so Muted()
// answers for the track as the player sees it.

#include "engine/timeline/TimelineClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class FieldReader;

class TimelineTrack {
public:
    static constexpr const char* k_groupKind = "Group";

    TimelineTrack() = default;
    TimelineTrack(const TimelineTrack&) = delete;
    TimelineTrack& operator=(const TimelineTrack&) = delete;
    virtual ~TimelineTrack() = default;

    // Reads the track's "fields"; the default accepts none.
    virtual void LoadFields(const FieldReader& fields);
    // Whether a clip of this kind may sit on the track (the loader refuses others); the default
    // takes every kind.
    virtual bool AcceptsClip(const ClipAsset& clip) const;

    // The registered kind ("MonsterSpawnTrack", or "Group") and the name given in the file.
    const std::string& Kind() const { return m_kind; }
    const std::string& Name() const { return m_name; }
    bool IsGroup() const { return m_group; }
    bool Muted() const { return m_muted; }
    // The enclosing group; nullptr at the top of the timeline.
    const TimelineTrack* Parent() const { return m_parent; }

    // A group's tracks, in file order (empty for an output track).
    const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return m_tracks; }
    // An output track's clips, by start time (file order among equal starts).
    const std::vector<TimelineClip>& Clips() const { return m_clips; }

    template <typename T>
    const T* As() const {
        return dynamic_cast<const T*>(this);
    }

private:
    friend class TimelineAsset;

    std::string m_kind;
    std::string m_name;
    bool m_group = false;
    bool m_muted = false;
    const TimelineTrack* m_parent = nullptr;
    std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
    std::vector<TimelineClip> m_clips;
};

}  // namespace engine
