#pragma once

#include <vector>

#include "platform/core/Component.h"

class ContentDataRow;
class ContentDataTable;

// The experience rules of the main scene: what each level requires and how far stats may grow.
class ExpManager : public platform::Component {
public:
    static ExpManager* Instance() { return instance; }

    // Editor-set: the settings row and the table of one "requiredExp" row per level.
    const ContentDataRow* m_settings = nullptr;
    const ContentDataTable* m_expRequiredData = nullptr;

    // Reads the stat caps and the requirements; fails naming the table when they do not fit.
    void OnCreate() override;
    void OnDestroy() override;

    // Levels beyond the table take its last row.
    int ExpRequired(int humanCurrentLevel) const;
    int StatsCap(int humanCurrentLevel) const;

private:
    static inline ExpManager* instance = nullptr;

    std::vector<int> m_expRequired;  // element i: the requirement of level i + 1
    int m_startStatsCap = 0;
    int m_statsCapPerLevel = 0;
};
