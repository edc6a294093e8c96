/*
 * Turns a timeline's JSON document into a shared, read-only asset and caches it by file. Load
 * looks in the cache and, on a miss, hands the document to a Loader, which reads tracks
 * recursively, the clips within each track, and last the duration. A track or clip has its own
 * keys checked before the object of its kind is made, and that object then reads its "fields". A
 * fault leaves by exception before the asset is cached, so a half-read timeline is never shared.
 */
#include "engine/timeline/TimelineAsset.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/LoadState.h"
#include "engine/timeline/TimelineRegistry.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>
#include <map>
#include <mutex>

namespace engine {

namespace {

using Json = FieldReader::Json;

struct Cache {
    std::mutex mutex;
    std::map<std::string, std::shared_ptr<const TimelineAsset>, std::less<>> byFile;
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

}  // namespace

// Reads one document into an asset; every fault is an AssetError naming the file and the JSON path.
struct TimelineAsset::Loader {
    detail::LoadState& state;
    TimelineAsset& asset;

    // Being noreturn, it lets callers use a value right after the check that would have failed, as
    // Array does with its pointer.
    [[noreturn]] void Fail(const std::string& path, std::string fault) const {
        throw AssetError(state.file, path, std::move(fault));
    }

    const Json& Array(const Json* value, const std::string& path) const {
        if (!value) Fail(path, "missing required field");
        if (!value->is_array()) Fail(path, "expected an array, got " + FieldReader::Describe(*value));
        return *value;
    }

    // Hands the kind's own "fields" to its LoadFields and refuses what it did not read.
    void ReadKindFields(const Json* fields, const std::string& path, const std::string& kind,
                        const std::function<void(const FieldReader&)>& read) const {
        if (fields && !fields->is_object()) Fail(path, "expected an object, got " + FieldReader::Describe(*fields));
        state.ReadFields(fields, path, kind, read);
        state.owner.clear();
    }

    double ReadTime(const FieldReader& reader, const char* name) const {
        double value = 0.0;
        reader.ReadRequired(name, value);
        if (value < 0.0) reader.Fail(name, fmt::format("must be a number of seconds >= 0, got {}", value));
        return value;
    }

    std::unique_ptr<TimelineTrack> ReadTrack(const Json& json, const std::string& path, const TimelineTrack* parent) const {
        if (!json.is_object()) Fail(path, "expected a track object, got " + FieldReader::Describe(json));
        // Taken before this track's reader exists, so that CheckUnread below can start from the
        // nodes this track adds.
        const size_t firstNode = state.nodes.size();
        const FieldReader reader(state, json, path);
        std::string kind;
        reader.ReadRequired("type", kind);
        std::string name;
        reader.Read("name", name);
        bool muted = false;
        reader.Read("muted", muted);
        // These three are read whatever the track's kind, so that a misplaced one gets its
        // specific message below.
        const Json* fields = reader.ReadJson("fields");
        const Json* clips = reader.ReadJson("clips");
        const Json* tracks = reader.ReadJson("tracks");
        state.CheckUnread(firstNode);

        const bool group = kind == TimelineTrack::k_groupKind;
        std::unique_ptr<TimelineTrack> track;
        if (group) {
            if (fields) reader.Fail("fields", "a Group track has no fields");
            if (clips) reader.Fail("clips", "a Group track holds tracks, not clips");
            track = std::make_unique<TimelineTrack>();
        } else {
            if (tracks) reader.Fail("tracks", "only a Group track holds tracks");
            track = TimelineRegistry::CreateTrack(kind);
            if (!track) reader.Fail("type", fmt::format("unknown track type \"{}\"", kind));
        }
        track->m_kind = kind;
        track->m_name = std::move(name);
        track->m_group = group;
        // The parent's flag already includes its own parent's, so looking one level up mutes a
        // whole subtree. This has to be set before the children are read.
        track->m_muted = muted || (parent && parent->m_muted);
        track->m_parent = parent;

        if (group) {
            const Json& children = Array(tracks, reader.PathOf("tracks"));
            // Each child keeps a raw pointer to this track. It stays valid when the unique_ptr is
            // returned, since moving that does not move the track.
            for (size_t i = 0; i < children.size(); ++i)
                track->m_tracks.push_back(ReadTrack(children[i], fmt::format("{}.tracks[{}]", path, i), track.get()));
            return track;
        }

        // The track's fields come before its clips, so AcceptsClip is asked on a track that
        // already has its parameters.
        ReadKindFields(fields, reader.PathOf("fields"), kind, [&](const FieldReader& f) { track->LoadFields(f); });
        const Json& list = Array(clips, reader.PathOf("clips"));
        for (size_t i = 0; i < list.size(); ++i) ReadClip(*track, list[i], fmt::format("{}.clips[{}]", path, i));
        // Evaluation goes by start time; equal starts keep their file order.
        std::stable_sort(track->m_clips.begin(), track->m_clips.end(),
                         [](const TimelineClip& a, const TimelineClip& b) { return a.m_start < b.m_start; });
        // Groups have returned above, so just clip-holding tracks get here, and the recursion
        // gives them depth-first file order.
        asset.m_outputTracks.push_back(track.get());
        return track;
    }

    void ReadClip(TimelineTrack& track, const Json& json, const std::string& path) const {
        if (!json.is_object()) Fail(path, "expected a clip object, got " + FieldReader::Describe(json));
        const size_t firstNode = state.nodes.size();
        const FieldReader reader(state, json, path);
        TimelineClip clip;
        reader.ReadRequired("type", clip.m_kind);
        clip.m_start = ReadTime(reader, "start");
        clip.m_duration = ReadTime(reader, "duration");
        const Json* fields = reader.ReadJson("fields");
        state.CheckUnread(firstNode);

        clip.m_asset = TimelineRegistry::CreateClip(clip.m_kind);
        if (!clip.m_asset) reader.Fail("type", fmt::format("unknown clip type \"{}\"", clip.m_kind));
        // Checked before the clip's fields are read, so a clip on the wrong track is reported as
        // that and not as a fault in its fields.
        if (!track.AcceptsClip(*clip.m_asset))
            reader.Fail("type", fmt::format("a {} track does not take {} clips", track.m_kind, clip.m_kind));
        ReadKindFields(fields, reader.PathOf("fields"), clip.m_kind, [&](const FieldReader& f) { clip.m_asset->LoadFields(f); });
        // Two finite times can still overflow when added, as 1e308 and 1e308 do, and would make
        // the timeline's duration infinite.
        if (!std::isfinite(clip.End())) reader.Fail("duration", "the clip ends beyond any time");
        clip.m_track = &track;
        // No pointer to a clip is kept during loading, so the vector may still reallocate and be
        // sorted afterwards.
        track.m_clips.push_back(std::move(clip));
    }

    void ReadDocument(const Json& document) const {
        const FieldReader top(state, document, "");
        // Read so that it counts as a known key; its value is not used here.
        top.ReadJson("kind");
        const Json* tracks = top.ReadJson("tracks");
        state.CheckUnread();
        const Json& list = Array(tracks, "tracks");
        for (size_t i = 0; i < list.size(); ++i) asset.m_tracks.push_back(ReadTrack(list[i], fmt::format("tracks[{}]", i), nullptr));
        // Clips are sorted by start, so the last one need not end last: clips over 0 to 10 and 2
        // to 3 give a duration of 10.
        for (const TimelineTrack* track : asset.m_outputTracks)
            for (const TimelineClip& clip : track->Clips()) asset.m_duration = std::max(asset.m_duration, clip.End());
    }
};

TimelineAsset::~TimelineAsset() = default;

std::shared_ptr<const TimelineAsset> TimelineAsset::Load(std::string_view path) {
    const std::string file = Assets::FilePath(path);
    Cache& cache = TheCache();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.byFile.find(file); it != cache.byFile.end()) return it->second;
    }

    // The lock is not held while reading, because a "fields" object may refer to another timeline
    // through ReadField, and that nested Load takes the same non-recursive mutex.
    const Json document = Assets::ReadDocument(path, "timeline");
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<TimelineAsset> asset(new TimelineAsset);
    asset->m_path = std::string(path);
    asset->m_file = file;
    detail::LoadState state;
    state.file = file;
    Loader{state, *asset}.ReadDocument(document);

    std::lock_guard lock(cache.mutex);
    // If another load of the same file finished in the meantime, emplace keeps the earlier asset,
    // and both callers get that one.
    return cache.byFile.emplace(file, std::move(asset)).first->second;
}

bool TimelineAsset::ReadField(const FieldReader& fields, std::string_view name, std::shared_ptr<const TimelineAsset>& out) {
    const Json* value = fields.ReadJson(name);
    // An absent field leaves `out` as it was, while an explicit null clears it.
    if (!value) return false;
    if (value->is_null()) {
        out = nullptr;
        return true;
    }
    const std::string* text = value->is_string() ? &value->get_ref<const std::string&>() : nullptr;
    // The size check refuses a bare "@", which would leave an empty path after the substr below.
    if (!text || text->size() < 2 || (*text)[0] != '@')
        fields.Fail(name, "expected a timeline reference \"@path\" or null, got " + FieldReader::Describe(*value));
    const std::string_view target = std::string_view(*text).substr(1);
    try {
        out = Load(target);
    } catch (const AssetError& e) {
        // Reported again at this field, so the error names the place that holds the reference as
        // well as the fault inside the referenced timeline.
        fields.Fail(name, fmt::format("cannot load \"@{}\": {}", target, e.what()));
    }
    return true;
}

void TimelineAsset::ClearCache() {
    Cache& cache = TheCache();
    std::lock_guard lock(cache.mutex);
    // A later Load of the same path builds a new object with new tracks, so track pointers from a
    // held asset do not match it.
    cache.byFile.clear();
}

}  // namespace engine
