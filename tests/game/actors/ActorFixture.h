/*
 * Builds a new engine and scene for each actor test and turns what the actors show into plain
 * lists a test can compare whole. SetUp installs hooks that append to m_damages and m_effects,
 * while sounds stay in the audio recorder until SoundsPlayed reads their groups. Step advances the
 * engine by fixed frames, and Spawn calls it once, so a spawned actor has already lived one frame
 * and may have left records of it. TearDown removes the hooks before the engine goes.
 */
#pragma once
// A headless engine over the actor fixtures (fixtures/assets), frame time 0.25 s (exact in binary),
// sounds recorded, and every damage number and hit effect an actor shows recorded in order.

#include "game/actors/ActorTestSupport.h"
#include "game/support/LevelFixture.h"

#include "src/actors/ActorEffects.h"
#include "src/actors/Damageable.h"
#include "src/actors/DamageableMaterialInteraction.h"
#include "src/core/GameRegistration.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace actortest {

// One call of the damage hook; element is empty when the hook was given none.
struct ShownDamage {
    engine::Vector2 position;
    float damage = 0.0f;
    std::optional<Orvane::Upgrade::UpgradeElement> element;
};

class ActorTest : public ::testing::Test {
protected:
    using Element = Orvane::Upgrade::UpgradeElement;
    static constexpr float k_frameTime = 0.25f;

    void SetUp() override {
        m_engine = engine::CreateEngine(gametest::GameEngineOptions(ActorFixtureAssets(), m_data.Path(), k_frameTime,
                                                                    RegisterActorTestTypes));
        m_scene = &engine::SceneManager::CreateScene("Actors");

        using Orvane::Entity::ActorEffects;
        // These hooks are set through static calls and capture this, so they must not outlive the
        // fixture; ClearHooks in TearDown sees to that. The effect hooks drop the position and
        // keep one word each, in a shared list, so a test can check kind and order together.
        ActorEffects::SetDamageHook([this](engine::Vector2 p, float d, std::optional<Element> e) {
            m_damages.push_back({p, d, e});
        });
        ActorEffects::SetHitPlayerHook([this](engine::Vector3) { m_effects.push_back("hit"); });
        ActorEffects::SetFireHook([this](engine::Vector3) { m_effects.push_back("fire"); });
        ActorEffects::SetElectricityHook([this](engine::Vector3) { m_effects.push_back("electricity"); });
        ActorEffects::SetHealHook([this](engine::Vector3) { m_effects.push_back("heal"); });
    }

    void TearDown() override {
        Orvane::Entity::ActorEffects::ClearHooks();
        m_engine.reset();
    }

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine->Step();
    }

    // An actor from templates/actors/<name> at `position`, after its first frame (life set).
    TestEntity& Spawn(const std::string& name, engine::Vector2 position = {}) {
        // The template has to carry a TestEntity, since the returned reference is to that
        // component.
        engine::SceneObject& o = engine::Assets::LoadTemplate("templates/actors/" + name)->Instantiate({position.x, position.y, 0.0f}, *m_scene);
        Step();
        return *o.GetComponent<TestEntity>();
    }

    // The layer's name also names the object.
    engine::BoxCollider2D& Block(const std::string& layer, engine::Vector2 centre, engine::Vector2 size) {
        engine::SceneObject& o = m_scene->CreateObject(layer);
        o.SetLayer(engine::Layers::NameToLayer(layer));
        o.GetTransform().SetPosition({centre.x, centre.y, 0.0f});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        box.SetSize(size);
        return box;
    }

    static std::vector<std::string> SoundsPlayed() {
        std::vector<std::string> out;
        for (const engine::PlayedSound& s : engine::Audio::Recorder()->Played()) out.push_back(s.group);
        return out;
    }

    // Members are destroyed in reverse order, so the log capture and the temporary folder outlast
    // the engine.
    engine::LogCapture m_log;
    gametest::TempFolder m_data;
    std::unique_ptr<engine::Engine> m_engine;
    engine::Scene* m_scene = nullptr;
    std::vector<ShownDamage> m_damages;
    std::vector<std::string> m_effects;
};

}  // namespace actortest
