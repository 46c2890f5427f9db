/*
 * Turns a gender into a template name and draws random genders as 0 or 1, the upper bound 2 being
 * excluded.
 */
#include "hobos/People.h"

#include "platform/math/Random.h"

std::string People::GetHumanPrefab(Gender gender) {
    std::string path = "Humans/";
    if (gender == Gender::male) path += "Human_Male";
    if (gender == Gender::female) path += "Human_Female";
    return path;
}

People::Gender People::RandHoboGender() {
    return platform::Random::Shared().Range(0, 2) == 1 ? Gender::female : Gender::male;
}
