#pragma once

#include <cstdint>
#include <string>

enum class FighterType : std::int32_t {
    None = 0,
    Rat1 = 1,
    Rat2 = 2,
    Crocodile1 = 3,
    Crocodile2 = 4,
    Policeman1 = 5,
    Policeman2 = 6,
    Policeman3 = 7,
    Policeman4 = 8,
    Hobo = 100,
};

enum class EnemyType : std::int32_t { Hobo = 0, Animal = 1, Policeman = 2 };

enum class SlotGroup : std::int32_t { EnemyGroup = 0, AllyGroup = 1 };

// One row of the enemy stats table; never changes once read.
struct FighterStatsTemplate {
    FighterType Id = FighterType::None;
    float Hp = 0;
    float Dmg = 0;
    float AttackInterval = 0;
    int VersusHoboCount = 0;
    std::string Prefab;      // the enemy's template, under the combat folder
    std::string NestPrefab;  // the nest's template; empty for none
    EnemyType Type = EnemyType::Hobo;
};

// The live stats of one fighter; every fighter owns its own object. The save keeps them as they
// are, member for member.
struct FighterStats {
    FighterStats() = default;
    // A new enemy of the row's kind, at full health.
    explicit FighterStats(const FighterStatsTemplate& row)
        : Id(row.Id), Type(row.Type), Hp(row.Hp), MaxHp(row.Hp), Dmg(row.Dmg), AttackInterval(row.AttackInterval),
          VersusHoboCount(row.VersusHoboCount) {}

    // A fresh fighter from these stats: a full bar at the remaining hit points. A copy stays a
    // copy, so that moving fighters around never heals or resets one.
    FighterStats Respawned() const {
        FighterStats fresh = *this;
        fresh.MaxHp = Hp;
        return fresh;
    }

    FighterType Id = FighterType::None;
    EnemyType Type = EnemyType::Hobo;
    float Hp = 0;
    float MaxHp = 0;
    float Dmg = 0;
    float AttackInterval = 0;
    int VersusHoboCount = 0;
};
