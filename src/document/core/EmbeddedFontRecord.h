#pragma once
// One font face enumerated for embedding in a saved document: its logical
// font, full name and font file. A face whose file is byte for byte that of
// an earlier face drops its copy and names the earlier one; writing then
// repeats the value the earlier face's data was saved under, so each file is
// stored once.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class IClassProperty;

class EmbeddedFontRecord {
public:
    // Saves the font file under "data" and answers the stored reference.
    using SaveData = std::function<std::wstring(IClassProperty* bag, const std::string& data)>;

    EmbeddedFontRecord(std::string logFont, std::shared_ptr<const std::string> data, std::wstring fullName);

    uint16_t GetChecksum() const { return m_checksum; }
    const std::string* GetData() const { return m_data.get(); }
    const EmbeddedFontRecord* GetDuplicateOf() const { return m_duplicateOf; }
    const std::wstring& GetSavedData() const { return m_savedData; }

    // Drops the data when it equals the earlier record's (neither being a
    // duplicate already).
    void MarkDuplicate(const EmbeddedFontRecord& earlier);
    // "logfont", "FullName", "Protected" and "data", in that order.
    void Write(IClassProperty* bag, bool isProtected, const SaveData& save);

    // The running sum of the bytes, each step kept to 15 bits.
    static uint16_t Checksum(const std::string& data);

private:
    uint16_t m_checksum;
    std::shared_ptr<const std::string> m_data;
    std::string m_logFont;
    std::wstring m_fullName;
    const EmbeddedFontRecord* m_duplicateOf = nullptr;
    std::wstring m_savedData;
};
