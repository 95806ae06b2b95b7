#include "document/core/EmbeddedFontRecord.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCBinaryProperty.h"

EmbeddedFontRecord::EmbeddedFontRecord(std::string logFont, std::shared_ptr<const std::string> data,
                                       std::wstring fullName)
    : m_checksum(data ? Checksum(*data) : 0), m_data(std::move(data)), m_logFont(std::move(logFont)),
      m_fullName(std::move(fullName))
{
}

uint16_t EmbeddedFontRecord::Checksum(const std::string& data)
{
    uint16_t sum = 0;
    for (unsigned char b : data)
        sum = static_cast<uint16_t>((sum + b) & 0x7FFF);
    return sum;
}

void EmbeddedFontRecord::MarkDuplicate(const EmbeddedFontRecord& earlier)
{
    if (m_duplicateOf || earlier.m_duplicateOf || &earlier == this || m_checksum != earlier.m_checksum)
        return;
    if (!m_data || !earlier.m_data || *m_data != *earlier.m_data)
        return;
    m_data.reset();
    m_duplicateOf = &earlier;
}

void EmbeddedFontRecord::Write(IClassProperty* bag, bool isProtected, const SaveData& save)
{
    WriteBinaryProperty(bag->AddProperty(L"logfont"), L"blobId", L"blob", m_logFont);
    PropWriteString(bag, L"FullName", m_fullName);
    PropWriteBool(bag, L"Protected", isProtected, false);
    if (m_duplicateOf)
        m_savedData = m_duplicateOf->m_savedData;
    else if (m_data && save)
        m_savedData = save(bag, *m_data);
    PropWriteString(bag, L"data", m_savedData);
}
