#pragma once

#include "combat/AnimalFighter.h"

// A rat: it jumps out of its nest, up and then sideways down to the floor.
class RatFighter : public AnimalFighter {
protected:
    float ApplyDamageAnimationPercentage() const override { return 0.7f; }
    void PerformSpawning() override;

private:
    // How much of the entry animation the rat rises for before it jumps down.
    float SpawnAnimationPercentageToMoveDown() const { return 0.7f; }
};
