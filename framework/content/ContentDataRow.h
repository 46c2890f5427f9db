#pragma once

#include "framework/content/ContentData.h"

// A single sheet row stored as an asset of its own.
class ContentDataRow : public ContentData {
public:
    ContentRow data;
    // The stored form of data: one JSON object; null when new.
    nlohmann::json _serializedData;

    void AddRow(const std::vector<std::string>& columnNames, const std::vector<std::string>& rowData) override;
    void OnBeforeSerialize() override;
    void OnAfterDeserialize() override;

protected:
    std::string Describe() const override;
};
