#pragma once

#include "combat/AnimalFighter.h"

// A crocodile: it drops into the room from above.
class CrocodileFighter : public AnimalFighter {
protected:
    float ApplyDamageAnimationPercentage() const override { return 0.4f; }
    void PerformSpawning() override;
};
