#pragma once
// A timeline: tracks of clips laid out in seconds, kept as a JSON file under assets/ and loaded by
// path (TimelineAsset::Load("timelines/level_1") reads <assets>/timelines/level_1.json; the
// format is in docs/data.md, "Timelines"). A bad file stops the load with one AssetError naming
// the file and the field. Loaded timelines are read-only and cached by file: every player of one
// shares it, and what a playback changes lives in the player's own behaviours.

#include "engine/assets/FieldReader.h"
#include "engine/timeline/TimelineTrack.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class TimelineAsset {
public:
    TimelineAsset(const TimelineAsset&) = delete;
    TimelineAsset& operator=(const TimelineAsset&) = delete;
    ~TimelineAsset();

    // The timeline at an asset path ("timelines/level_1"), cached. Throws AssetError.
    static std::shared_ptr<const TimelineAsset> Load(std::string_view path);
    // Reads a timeline reference field of a component or record: "@timelines/level_1" or null.
    // Returns whether the field was present.
    static bool ReadField(const FieldReader& fields, std::string_view name, std::shared_ptr<const TimelineAsset>& out);
    // Forgets the cached timelines (held ones stay alive with their holders).
    static void ClearCache();

    const std::string& Path() const { return m_path; }
    const std::string& File() const { return m_file; }

    // The top-level tracks, groups included, in file order.
    const std::vector<std::unique_ptr<TimelineTrack>>& Tracks() const { return m_tracks; }
    // Every track that is not a group, depth-first in file order, muted ones included.
    const std::vector<const TimelineTrack*>& OutputTracks() const { return m_outputTracks; }
    // The end of the last clip (muted tracks included, so muting never moves the end); 0 with no
    // clips.
    double Duration() const { return m_duration; }

private:
    struct Loader;
    TimelineAsset() = default;

    std::string m_path;
    std::string m_file;
    std::vector<std::unique_ptr<TimelineTrack>> m_tracks;
    std::vector<const TimelineTrack*> m_outputTracks;
    double m_duration = 0.0;
};

}  // namespace engine
