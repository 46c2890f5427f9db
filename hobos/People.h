#pragma once

#include <array>
#include <cstdint>
#include <string>

// The hobo vocabulary: stats, genders and the hobo templates. Never instantiated.
class People {
public:
    People() = delete;

    enum class Stats : std::int32_t { none = -1, scrap = 0, alcohol = 1, tabaco = 2, street = 3, storage = 4 };
    enum class Gender : std::int32_t { male = 0, female = 1 };

    // The five real stats in their order; every loop over the stats walks this.
    static constexpr std::array<Stats, 5> STATS{Stats::scrap, Stats::alcohol, Stats::tabaco, Stats::street,
                                                Stats::storage};

    // The template name of the gender's hobo: "Humans/Human_Male" or "Humans/Human_Female"
    // ("Humans/" for any other value).
    static std::string GetHumanPrefab(Gender gender);
    // Even odds, drawn from the shared random source.
    static Gender RandHoboGender();
};
