#pragma once
// What a picture field needs of a merge data source: the current record's
// field as raw data or as text, and the source's own file.
#include <filesystem>
#include <string>

class IMergeFieldSource {
public:
    // Type codes of raw values (bit 0x4000 marks a value held by reference).
    static constexpr unsigned kTypeBinary = 0x80;
    static constexpr unsigned kTypeByRef = 0x4000;

    virtual ~IMergeFieldSource() = default;
    virtual bool HasCurrentRecord() const = 0;
    // The raw value and its type code; false when the field has none.
    virtual bool GetFieldData(const std::wstring& field, std::string& data, unsigned& typeCode) const = 0;
    virtual std::wstring GetFieldText(const std::wstring& field) const = 0;
    // The data source's file; empty for sources without one.
    virtual std::filesystem::path GetSourcePath() const = 0;
};
