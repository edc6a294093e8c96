/*
 * Gives renderers their identity and sorting keys, and ties their place in the frame to being
 * enabled. Disabling and destruction both unregister, so Renderer::Unregister also gets renderers
 * that have already left.
 */
#include "engine/render/RendererComponent.h"

#include "engine/assets/FieldReader.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayers.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextRenderId{1};
uint64_t g_nextSequence = 1;
}  // namespace

// The atomic increment keeps ids distinct even when renderers are constructed on several threads.
RendererComponent::RendererComponent() : m_renderId(g_nextRenderId++) {}

// A renderer freed without its disable callback (a tree torn down raw) must not stay listed.
RendererComponent::~RendererComponent() { Renderer::Unregister(this); }

bool RendererComponent::SetSortingLayerName(std::string_view name) {
    if (SortingLayers::IndexOf(name) < 0) {
        Log::Error("sorting layer '{}' does not exist (renderer keeps '{}')", name, m_sortingLayer);
        return false;
    }
    m_sortingLayer = std::string(name);
    m_layerVersion = 0;
    return true;
}

int RendererComponent::SortingLayerIndex() const {
    if (m_layerVersion != SortingLayers::Version()) {
        // A layer gone from the table gives a negative index, which becomes 0; the name is kept,
        // so a later table version can restore its place.
        m_layerIndex = std::max(0, SortingLayers::IndexOf(m_sortingLayer));
        m_layerVersion = SortingLayers::Version();
    }
    return m_layerIndex;
}

void RendererComponent::LoadRendererFields(const FieldReader& fields) {
    std::string layer;
    if (fields.Read("sortingLayer", layer)) {
        if (SortingLayers::IndexOf(layer) < 0) fields.Fail("sortingLayer", "no sorting layer named \"" + layer + "\"");
        m_sortingLayer = layer;
        m_layerVersion = 0;
    }
    fields.Read("sortingOrder", m_sortingOrder);
}

void RendererComponent::OnEnabled() {
    // Re-enabling takes a new number: of renderers numbered 1 and 2, the first becomes 3 and loses
    // its earlier place in ties.
    m_enableSequence = g_nextSequence++;
    Renderer::Register(this);
    OnRendererEnabled();
}

void RendererComponent::OnDisabled() {
    Renderer::Unregister(this);
    OnRendererDisabled();
}

}  // namespace engine
