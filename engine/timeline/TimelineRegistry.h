#pragma once
// The track kinds and clip kinds that timeline files may name. The game registers each of its
// kinds once at start-up:
//   engine::TimelineRegistry::RegisterTrack<PhaseTrack>("PhaseTrack");
//   engine::TimelineRegistry::RegisterClip<MiningPhaseClip>("MiningPhaseClip");
// Registering the same kind again under the same name is harmless; "Group" is taken by the
// engine's group tracks.

#include "engine/timeline/TimelineClip.h"
#include "engine/timeline/TimelineTrack.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace engine {

class TimelineRegistry {
public:
    template <typename T>
    static void RegisterTrack(std::string name) {
        static_assert(std::is_base_of_v<TimelineTrack, T>, "a track kind must derive from engine::TimelineTrack");
        static_assert(std::is_default_constructible_v<T>, "a registered track kind needs a default constructor");
        AddTrack(std::move(name), typeid(T), [] { return std::unique_ptr<TimelineTrack>(std::make_unique<T>()); });
    }
    template <typename T>
    static void RegisterClip(std::string name) {
        static_assert(std::is_base_of_v<ClipAsset, T>, "a clip kind must derive from engine::ClipAsset");
        static_assert(!std::is_abstract_v<T>, "a registered clip kind must make its behaviours (CreateBehaviour)");
        static_assert(std::is_default_constructible_v<T>, "a registered clip kind needs a default constructor");
        AddClip(std::move(name), typeid(T), [] { return std::unique_ptr<ClipAsset>(std::make_unique<T>()); });
    }

    // nullptr when the name is unknown.
    static std::unique_ptr<TimelineTrack> CreateTrack(std::string_view name);
    static std::unique_ptr<ClipAsset> CreateClip(std::string_view name);

private:
    static void AddTrack(std::string name, std::type_index type, std::function<std::unique_ptr<TimelineTrack>()> factory);
    static void AddClip(std::string name, std::type_index type, std::function<std::unique_ptr<ClipAsset>()> factory);
};

}  // namespace engine
