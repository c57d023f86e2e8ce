/*
 * Chooses the factory for a level's world: a row registered by a live `ScopedWorldRow` wins over
 * the fixed table, and a level in neither gives null.
 */
#include "World.h"
#include "wereld1.h"

#include <map>

namespace engine {

namespace {

using WorldMaker = std::unique_ptr<World> (*)(int levelNum, managerScreen& engine);

template <class Wereld> std::unique_ptr<World> build(int levelNum, managerScreen& engine) {
    return std::make_unique<Wereld>(levelNum, engine);
}

// The world class of each level ("wereld" + level number).
struct WorldRow {
    int levelNum;
    WorldMaker make;
};

constexpr WorldRow kWorlds[] = {
    {1, &build<wereld1>},
};

// A function-local static is built on first use, so a guard can register at any time.
std::map<int, WorldFactory>& extraRows() {
    static std::map<int, WorldFactory> rows;
    return rows;
}

} // namespace

std::unique_ptr<World> makeWorld(int levelNum, managerScreen& engine) {
    if (auto it = extraRows().find(levelNum); it != extraRows().end())
        return it->second(levelNum, engine);
    // Without a guard, level 1 builds a `wereld1`, while level 2 falls through to null.
    for (const WorldRow& row : kWorlds)
        if (row.levelNum == levelNum) return row.make(levelNum, engine);
    return nullptr;
}

ScopedWorldRow::ScopedWorldRow(int levelNum, WorldFactory factory) : levelNum_(levelNum) {
    extraRows()[levelNum_] = std::move(factory);
}

// Afterwards `makeWorld` finds the fixed row again.
ScopedWorldRow::~ScopedWorldRow() {
    extraRows().erase(levelNum_);
}

} // namespace engine
