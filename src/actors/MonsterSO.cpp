/*
 * Reads monster records, checks their ranges and fetches their templates on demand. LoadFields
 * confirms that the template file exists but keeps just its path; Prefab turns that path into a
 * template later and remembers a failure, so callers can ask as often as they like.
 */
#include "src/actors/MonsterSO.h"

#include "engine/assets/AssetError.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <optional>

namespace Orvane::Entity {

std::string_view MonsterTypeName(MonsterType type) {
    for (const auto& entry : engine::EnumNames<MonsterType>::k_names)
        if (entry.value == type) return entry.name;
    // Reached by a value outside the table, such as a number cast to the enum.
    return "None";
}

void MonsterSO::LoadFields(const engine::FieldReader& f) {
    EntitySO::LoadFields(f);
    f.Read("DisappearOutsideCamera", DisappearOutsideCamera);
    if (f.Read("Damage", Damage) && Damage < 0.0f) f.Fail("Damage", "must be 0 or more");
    if (f.Read("DelayBetweenAttack", DelayBetweenAttack) && DelayBetweenAttack < 0.0f)
        f.Fail("DelayBetweenAttack", "must be 0 or more seconds");
    if (f.Read("XPLoot", XPLoot) && XPLoot < 0) f.Fail("XPLoot", "must be 0 or more");
    // Written as a negated range test so that NaN fails too.
    if (f.Read("FruitDroprate", FruitDroprate) && !(FruitDroprate >= 0.0f && FruitDroprate <= 1.0f))
        f.Fail("FruitDroprate", "must lie in [0, 1]");

    std::optional<std::string> prefab;
    if (f.Read("Prefab", prefab) && prefab) {
        // The size test refuses a lone "@", which would leave an empty path.
        if (prefab->size() < 2 || prefab->front() != '@')
            f.Fail("Prefab", "expected a template reference \"@templates/...\" or null");
        // Drops the "@": "@templates/x" is kept as "templates/x".
        m_prefabPath = prefab->substr(1);
        std::string file;
        try {
            file = engine::Assets::FilePath(m_prefabPath);
        } catch (const engine::AssetError& e) {
            f.Fail("Prefab", e.what());
        }
        if (!std::filesystem::is_regular_file(file)) f.Fail("Prefab", "no template file " + file);
    }
}

std::shared_ptr<const engine::ObjectTemplate> MonsterSO::Prefab() const {
    // An earlier failure and a record without a template both give null here, without touching the
    // assets or the log again.
    if (m_prefabTried || m_prefabPath.empty()) return nullptr;
    if (std::shared_ptr<const engine::ObjectTemplate> held = m_prefab.lock()) return held;
    // The asset cache keeps the template for the engine's life, so this is a lookup after the first.
    try {
        std::shared_ptr<const engine::ObjectTemplate> loaded = engine::Assets::LoadTemplate(m_prefabPath);
        m_prefab = loaded;
        return loaded;
    } catch (const engine::AssetError& e) {
        m_prefabTried = true;
        engine::Log::Error("Monster data \"{}\": cannot load its Prefab: {}", AssetPath(), e.what());
    }
    return nullptr;
}

void FlyingMonsterSO::LoadFields(const engine::FieldReader& f) {
    MonsterSO::LoadFields(f);
    f.Read("SteeringStrength", SteeringStrength);
    f.Read("WiggleFrequency", WiggleFrequency);
    // Values left out keep the defaults. BatController copies all three when a bat starts and caps
    // the turn it derives from SteeringStrength.
    f.Read("WiggleAmplitude", WiggleAmplitude);
}

}  // namespace Orvane::Entity
