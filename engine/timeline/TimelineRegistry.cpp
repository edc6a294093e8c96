/*
 * Keeps one table of track factories and one of clip factories, and forwards registration and
 * creation by name to the matching one.
 */
#include "engine/timeline/TimelineRegistry.h"

#include "engine/assets/TypeRegistry.h"

#include <stdexcept>

namespace engine {

namespace {

// The table is built on first use, so a kind registered from another file's static initialiser
// still finds it constructed.
detail::TypeRegistry<TimelineTrack>& Tracks() {
    static detail::TypeRegistry<TimelineTrack> table;
    return table;
}

detail::TypeRegistry<ClipAsset>& Clips() {
    static detail::TypeRegistry<ClipAsset> table;
    return table;
}

}  // namespace

// The reserved group name is refused before the table is touched, so a failed call registers
// nothing.
void TimelineRegistry::AddTrack(std::string name, std::type_index type, std::function<std::unique_ptr<TimelineTrack>()> factory) {
    if (name == TimelineTrack::k_groupKind)
        throw std::logic_error(std::string("timeline track type name \"") + TimelineTrack::k_groupKind + "\" is the engine's group track");
    Tracks().Add(std::move(name), type, std::move(factory), "timeline track");
}

void TimelineRegistry::AddClip(std::string name, std::type_index type, std::function<std::unique_ptr<ClipAsset>()> factory) {
    Clips().Add(std::move(name), type, std::move(factory), "timeline clip");
}

std::unique_ptr<TimelineTrack> TimelineRegistry::CreateTrack(std::string_view name) { return Tracks().Create(name); }

std::unique_ptr<ClipAsset> TimelineRegistry::CreateClip(std::string_view name) { return Clips().Create(name); }

}  // namespace engine
