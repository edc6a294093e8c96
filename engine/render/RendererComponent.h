#pragma once
// The base of every component that draws (sprites, tilemaps, particles, lines, text labels): a
// sorting layer and order, world bounds for the camera's culling, and the step that turns it into
// draw commands. A renderer takes part in frames while it is active and enabled.

#include "engine/core/Component.h"
#include "engine/render/Bounds.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class FrameBuilder;

class RendererComponent : public Component {
public:
    RendererComponent();
    ~RendererComponent() override;

    const std::string& SortingLayerName() const { return m_sortingLayer; }
    // An unknown layer name is refused with an error in the log; the renderer keeps its layer.
    bool SetSortingLayerName(std::string_view name);
    // The layer's place in the sorting-layer table (0, under Default, when the table no longer
    // has it); looked up again only after the name or the table changed.
    int SortingLayerIndex() const;
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // Reads "sortingLayer" and "sortingOrder" (the subclasses call it from their LoadFields).
    void LoadRendererFields(const FieldReader& fields);

    // World-space box of what it draws, with its z range.
    virtual engine::Bounds WorldBounds() const = 0;
    // Adds its draw commands for the frame being built (called only when its bounds touch the view).
    virtual void BuildDraw(FrameBuilder& frame) const = 0;

    // Unique for the life of the process; the backends key their caches on it.
    uint64_t RenderId() const { return m_renderId; }
    // Registration order, which breaks sorting ties.
    uint64_t EnableSequence() const { return m_enableSequence; }

protected:
    void OnEnabled() final;
    void OnDisabled() final;
    // For subclasses that need to act on enabling and disabling.
    virtual void OnRendererEnabled() {}
    virtual void OnRendererDisabled() {}

private:
    std::string m_sortingLayer = "Default";
    mutable int m_layerIndex = 0;
    mutable uint64_t m_layerVersion = 0;  // SortingLayers::Version() of m_layerIndex; 0: stale
    int m_sortingOrder = 0;
    uint64_t m_renderId = 0;
    uint64_t m_enableSequence = 0;
    // The renderer state whose list holds this one (its id; 0: none), so that registering needs
    // no search of that list.
    uint64_t m_registeredIn = 0;
    friend class Renderer;
};

}  // namespace engine
