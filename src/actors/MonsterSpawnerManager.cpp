/*
 * Turns a request for monsters into pooled objects in the scene. The line-based calls collect the
 * lines for the requested borders and hand them to SpawnMonstersOnLines, which picks the points;
 * the portal and single-position calls already know theirs. All of them end in SpawnMonster, which
 * takes an element from the template's pool. Two things must be set up first: OnFirstFrame fills
 * the portal map that the portal call searches, and SetSpawnLineAroundSpawn sets the lines that
 * the elevator call uses. A request lacking its data, template or place gives an empty list or
 * null.
 */
#include "src/actors/MonsterSpawnerManager.h"

#include "src/actors/MonsterSO.h"
#include "src/actors/SpawnLines.h"
#include "src/actors/SpawnPortal.h"
#include "src/core/CameraManager.h"
#include "src/core/GameSceneManager.h"
#include "src/core/PhaseManager.h"
#include "src/core/PoolSystem.h"
#include "src/world/EnvironmentGenerator.h"
#include "src/world/LayerNavigation.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"

#include <cmath>

namespace Orvane {

namespace {

using CustomTrack::MonsterSpawn::HasBorder;

// The test order matters: monsterData is checked for null before Prefab() is called on it. Callers
// that pass this gate may dereference monsterData.
bool CanSpawn(const Entity::MonsterSO* monsterData, MonsterSpawnerManager::SpawnBorder spawnBorder, int count) {
    return spawnBorder != MonsterSpawnerManager::SpawnBorder::None && count > 0 && monsterData && monsterData->Prefab();
}

}  // namespace

// Takes a square root, so code that only weighs lines against each other uses SqrLenght.
float MonsterSpawnerManager::SpawnLine::Lenght() const { return std::sqrt(SqrLenght()); }
float MonsterSpawnerManager::SpawnLine::SqrLenght() const {
    const engine::Vector3 d{To.x - From.x, To.y - From.y, To.z - From.z};
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

MonsterSpawnerManager::MonsterSpawnerManager() = default;
// Defaulted here and not in the header, because the header only forward-declares PoolSystem and
// the unique_ptr values of m_poolDictionary need the complete type to be destroyed.
MonsterSpawnerManager::~MonsterSpawnerManager() = default;

void MonsterSpawnerManager::OnFirstFrame() {
    // Scene order, so that "the first" portal of a tag is the first one in the scene file.
    for (SpawnPortal* portal : engine::SceneManager::FindObjectsByType<SpawnPortal>()) {
        // An inactive portal is left out, so it neither takes its tag from an active one nor
        // counts as a duplicate.
        if (!portal->IsActiveAndEnabled()) continue;
        // try_emplace leaves an existing entry alone: the first portal keeps the tag, and a later
        // one is logged and cannot be reached through the map.
        if (!m_portals.try_emplace(portal->PortalTag(), portal).second) engine::Log::Error("Several portals have the tag: {}", portal->PortalTag());
    }
}

// Works in cells around the map centre. The right and top edges depend on parity so that the box
// is exactly SpawnSize cells wide and high.
void MonsterSpawnerManager::SetSpawnLineAroundSpawn(const Environment::EnvironmentGeneratorSO& environmentData) {
    const int w = environmentData.Width, h = environmentData.Height;
    const engine::Vector2Int spawn = environmentData.SpawnSize;
    // The first and last columns and rows of the box that the wall layer keeps empty.
    const int xL = w / 2 - spawn.x / 2;
    // With a width of 100, an even size of 10 gives columns 45 to 54, which is ten cells; an odd
    // size of 5 gives 48 to 52, which is five. Without the -1 the even box would be one column too
    // wide.
    const int xR = spawn.x % 2 == 0 ? w / 2 + spawn.x / 2 - 1 : w / 2 + spawn.x / 2;
    const int yB = h / 2 - spawn.y / 2;
    const int yT = spawn.y % 2 == 0 ? h / 2 + spawn.y / 2 - 1 : h / 2 + spawn.y / 2;
    // A cell covers one world unit from its integer corner, so the half offsets put the line ends
    // on cell centres.
    auto centre = [](int x, int y) { return engine::Vector3{x + 0.5f, y + 0.5f, 0.5f}; };
    m_spawnBorderTop = SpawnLine(centre(xL, yT), centre(xR, yT));
    m_spawnBorderBottom = SpawnLine(centre(xL, yB), centre(xR, yB));
    // The side lines run through the same corner cells as the top and bottom lines, so a corner
    // belongs to two lines.
    m_spawnBorderLeft = SpawnLine(centre(xL, yB), centre(xL, yT));
    m_spawnBorderRight = SpawnLine(centre(xR, yB), centre(xR, yT));
    engine::Log::Info("Spawn lines set around the {} x {} spawn area: columns {} to {}, rows {} to {}", spawn.x, spawn.y, xL,
                      xR, yB, yT);
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersOutsideCameraBounds(const Entity::MonsterSO* monsterData,
                                                                                        SpawnBorder spawnBorder, int count) {
    if (!CanSpawn(monsterData, spawnBorder, count)) return {};
    const GameSceneManager* root = GameSceneManager::Instance();
    const ::CameraManager* camera = root ? root->CameraManager() : nullptr;
    // The view decides the lines, so without a level root or camera nothing is spawned.
    if (!camera) return {};

    engine::Vector3 topLeft, topRight, bottomLeft, bottomRight;
    camera->GetSpawnBounds(topLeft, topRight, bottomLeft, bottomRight);
    std::vector<SpawnLine> lines;
    if (HasBorder(spawnBorder, SpawnBorder::Top)) lines.emplace_back(topLeft, topRight);
    if (HasBorder(spawnBorder, SpawnBorder::Bottom)) lines.emplace_back(bottomLeft, bottomRight);
    if (HasBorder(spawnBorder, SpawnBorder::Left)) lines.emplace_back(bottomLeft, topLeft);
    if (HasBorder(spawnBorder, SpawnBorder::Right)) lines.emplace_back(bottomRight, topRight);

    // Cutting can leave no line at all, and then SpawnMonstersOnLines returns an empty list.
    // Monsters that do not collide with walls keep the full lines.
    if (monsterData->CollideWithWalls()) lines = KeepValideLines(lines, SpawnLines::MonsterBoundsSize(*monsterData));
    return SpawnMonstersOnLines(*monsterData, lines, count);
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersAroundElevator(const Entity::MonsterSO* monsterData,
                                                                                   SpawnBorder spawnBorder, int count) {
    if (!CanSpawn(monsterData, spawnBorder, count)) return {};
    std::vector<SpawnLine> lines;
    if (HasBorder(spawnBorder, SpawnBorder::Top)) lines.push_back(m_spawnBorderTop);
    if (HasBorder(spawnBorder, SpawnBorder::Bottom)) lines.push_back(m_spawnBorderBottom);
    if (HasBorder(spawnBorder, SpawnBorder::Left)) lines.push_back(m_spawnBorderLeft);
    if (HasBorder(spawnBorder, SpawnBorder::Right)) lines.push_back(m_spawnBorderRight);
    // These lines are not passed through KeepValideLines, not even for monsters that collide with
    // walls.
    return SpawnMonstersOnLines(*monsterData, lines, count);
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersAtPortal(const Entity::MonsterSO* monsterData,
                                                                             std::string_view portalTag, int count) {
    // CanSpawn does not fit here because a portal has no borders. A count of zero or less simply
    // never enters the loop.
    if (!monsterData) return {};
    const std::shared_ptr<const engine::ObjectTemplate> prefab = monsterData->Prefab();
    if (!prefab) return {};
    const auto found = m_portals.find(portalTag);
    // A portal destroyed since the map was filled has no place to release from any more.
    SpawnPortal* portal = found != m_portals.end() ? found->second.Get() : nullptr;
    if (!portal) return {};

    const GameSceneManager* root = GameSceneManager::Instance();
    const PhaseAlternation::PhaseManager* phases = root ? root->PhaseManager() : nullptr;
    // Read once before the loop, so every monster of one call is treated as belonging to the same
    // phase.
    const bool invasion = phases && phases->CurrentPhase() == PhaseAlternation::Phase::InvasionPhase;

    Monsters monsters;
    const engine::Vector3 at = portal->GetTransform().Position();
    for (int i = 0; i < count; ++i) {
        // The portal is told once per requested monster, and only during the invasion phase;
        // spawns in other phases leave it uninformed.
        if (invasion) portal->MonsterSpawn();
        if (engine::SceneObject* monster = SpawnMonster(prefab, {at.x, at.y})) monsters.push_back(monster);
    }
    return monsters;
}

engine::SceneObject* MonsterSpawnerManager::SpawnMonsterAtPosition(const Entity::MonsterSO* monsterData, engine::Vector2 position) {
    if (!monsterData) return nullptr;
    const std::shared_ptr<const engine::ObjectTemplate> prefab = monsterData->Prefab();
    return prefab ? SpawnMonster(prefab, position) : nullptr;
}

// Pools are keyed by the template pointer, so two templates with equal contents still get separate
// pools. The map key shares ownership, which keeps a template alive as long as its pool. Since
// each pool sits behind a unique_ptr, the returned reference stays valid when the map grows.
Orvane::Pool::PoolSystem& MonsterSpawnerManager::GetPool(const std::shared_ptr<const engine::ObjectTemplate>& prefab) {
    std::unique_ptr<Orvane::Pool::PoolSystem>& pool = m_poolDictionary[prefab];
    if (!pool) {
        pool = std::make_unique<Orvane::Pool::PoolSystem>(prefab);
        pool->SetOwner(&GetObject());
    }
    return *pool;
}

engine::SceneObject* MonsterSpawnerManager::SpawnMonster(const std::shared_ptr<const engine::ObjectTemplate>& prefab,
                                                         engine::Vector2 position) {
    // Monsters are placed at z 0; the z of a spawn line is dropped on the way.
    return GetPool(prefab).GetElement({position.x, position.y, 0.0f});
}

MonsterSpawnerManager::Monsters MonsterSpawnerManager::SpawnMonstersOnLines(const Entity::MonsterSO& monsterData,
                                                                            const std::vector<SpawnLine>& lines, int count) {
    Monsters monsters;
    if (lines.empty()) return monsters;
    const std::shared_ptr<const engine::ObjectTemplate> prefab = monsterData.Prefab();
    if (!prefab) return monsters;
    float total = 0.0f;
    // The draw below runs over the sum of squared lengths. Lines of length 9 and 3 weigh 81 and 9,
    // so the longer one is drawn about nine times in ten, not three in four.
    for (const SpawnLine& line : lines) total += line.SqrLenght();
    for (int i = 0; i < count; ++i) {
        // One line needs no draw; several draw the line, then the point on it.
        const int index = lines.size() == 1 ? 0 : SpawnLines::PickLine(lines, engine::Random::Range(0.0f, total));
        const SpawnLine& line = lines[static_cast<size_t>(index)];
        const float t = engine::Random::Range(0.0f, 1.0f);
        // Linear interpolation between the ends: From.x 10, To.x 30 and t 0.25 give x 15.
        const engine::Vector2 point{line.From.x + (line.To.x - line.From.x) * t, line.From.y + (line.To.y - line.From.y) * t};
        if (engine::SceneObject* monster = SpawnMonster(prefab, point)) monsters.push_back(monster);
    }
    return monsters;
}

std::vector<MonsterSpawnerManager::SpawnLine> MonsterSpawnerManager::KeepValideLines(const std::vector<SpawnLine>& lines,
                                                                                      engine::Vector2 monsterBoundsSize) const {
    const GameSceneManager* root = GameSceneManager::Instance();
    const Environment::EnvironmentGenerator* environment = root ? root->Environment() : nullptr;
    const Environment::LayerNavigation* navigation = environment ? environment->LayerNavigation() : nullptr;
    // Without a heatmap no cell is known to lead to the target.
    if (!navigation) return {};
    // The lambda holds the raw navigation pointer, which is sufficient because it is used only
    // during this call.
    return SpawnLines::KeepGoodRuns(lines, monsterBoundsSize,
                                    [navigation](engine::Vector2Int cell) { return navigation->IsTileConnectedToPlayer(cell); });
}

}  // namespace Orvane
