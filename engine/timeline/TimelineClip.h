#pragma once
// Clips of a timeline track. A TimelineClip is the placed clip (kind, start, duration); its
// ClipAsset is the clip kind's own object, a class that the game registers by name
// (TimelineRegistry) and that reads the clip's "fields". A clip kind makes the behaviour that plays
// the clip (ClipBehaviour.h); most kinds are BehaviourClip<B>, whose fields are the parameters of
// the behaviour template `m_parameters`, copied into a fresh B for every playback:
//
//   class BurstSpawn : public engine::BehaviourClip<BurstSpawnBehaviour, AbstractMonsterSpawnClip> { ... };
//   engine::TimelineRegistry::RegisterClip<BurstSpawn>("BurstSpawn");
//
// Everything here is read-only once the timeline is loaded and shared by every player of it.

#include "engine/timeline/ClipBehaviour.h"

#include <memory>
#include <string>
#include <type_traits>

namespace engine {

class FieldReader;
class TimelineTrack;

class ClipAsset {
public:
    ClipAsset() = default;
    ClipAsset(const ClipAsset&) = delete;
    ClipAsset& operator=(const ClipAsset&) = delete;
    virtual ~ClipAsset() = default;

    // Reads the clip's "fields"; the default accepts none.
    virtual void LoadFields(const FieldReader& fields);
    // A fresh behaviour for one playback of the clip.
    virtual std::unique_ptr<ClipBehaviour> CreateBehaviour() const = 0;
    // The template the behaviours are copied from, for reading its parameters; nullptr for a kind
    // that makes its behaviours some other way.
    virtual const ClipBehaviour* BehaviourTemplate() const { return nullptr; }
};

// A clip kind whose behaviour is a copy of its template B. `Base` lets a game put its own clip
// base (with its own virtual operations) between ClipAsset and the kinds.
template <typename B, typename Base = ClipAsset>
class BehaviourClip : public Base {
    static_assert(std::is_base_of_v<ClipBehaviour, B>, "a clip's behaviour must derive from engine::ClipBehaviour");
    static_assert(std::is_base_of_v<ClipAsset, Base>, "a clip kind must derive from engine::ClipAsset");
    static_assert(std::is_copy_constructible_v<B>,
                  "each playback copies the behaviour template: wrap members that cannot be copied in engine::PerPlayback");

public:
    void LoadFields(const FieldReader& fields) override { m_parameters.LoadFields(fields); }
    std::unique_ptr<ClipBehaviour> CreateBehaviour() const override { return std::make_unique<B>(m_parameters); }
    const ClipBehaviour* BehaviourTemplate() const override { return &m_parameters; }
    const B& Parameters() const { return m_parameters; }

protected:
    B m_parameters;
};

class TimelineClip {
public:
    TimelineClip(TimelineClip&&) noexcept = default;
    TimelineClip& operator=(TimelineClip&&) noexcept = default;

    // The registered clip kind ("BurstSpawn").
    const std::string& Kind() const { return m_kind; }
    // Seconds of timeline time; End() = Start() + Duration().
    double Start() const { return m_start; }
    double Duration() const { return m_duration; }
    double End() const { return m_start + m_duration; }

    const ClipAsset& Asset() const { return *m_asset; }
    // The clip kind as a T (a kind class or one of its bases); nullptr when it is not one.
    template <typename T>
    const T* AssetAs() const {
        return dynamic_cast<const T*>(m_asset.get());
    }
    const ClipBehaviour* BehaviourTemplate() const { return m_asset->BehaviourTemplate(); }

    const TimelineTrack& Track() const { return *m_track; }

private:
    friend class TimelineAsset;
    TimelineClip() = default;

    std::string m_kind;
    double m_start = 0.0;
    double m_duration = 0.0;
    std::unique_ptr<ClipAsset> m_asset;
    const TimelineTrack* m_track = nullptr;
};

}  // namespace engine
