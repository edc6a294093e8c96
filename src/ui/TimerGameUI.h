#pragma once
// The level clock: the whole seconds of scaled game time since its level became the active scene
// (not since the last single-scene load, which for a level loaded behind the menu is the menu's),
// as minutes and seconds. 00:00 until the level is active.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

class TimerGameUI : public engine::Component {
public:
    double ElapsedSeconds() const { return m_elapsed; }

    // Fields: "m_text" (a Text, required).
    void LoadFields(const engine::FieldReader& f) override;

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    void StartCounting();

    engine::Ref<engine::Text> m_text;
    engine::Subscription m_activeSceneChanged;
    bool m_counting = false;
    double m_startTime = 0.0;
    double m_elapsed = 0.0;
};
