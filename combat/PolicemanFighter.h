#pragma once

#include "combat/AnimalFighter.h"

// A policeman: he steps into view where he was put and walks to his slot.
class PolicemanFighter : public AnimalFighter {
protected:
    float ApplyDamageAnimationPercentage() const override { return 0.5f; }
    void PerformSpawning() override;
};
