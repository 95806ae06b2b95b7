#include "web/site/links/SiteValidationInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "web/export/resources/FileResource.h"

VT_IMPLEMENT_DYNCREATE(SiteValidationInfo, CObject)

namespace {

const wchar_t* const kEngineNames[] = {L"Google", L"Bing"};
const wchar_t* const kKindNames[] = {L"None", L"File", L"MetaTag", nullptr};

} // namespace

SiteValidationInfo::~SiteValidationInfo() = default;

void SiteValidationInfo::Assign(const SiteValidationInfo& other)
{
    m_engines = other.m_engines;  // files shared, as references are
}

bool SiteValidationInfo::IsSame(const SiteValidationInfo& other) const
{
    for (size_t e = 0; e < m_engines.size(); ++e) {
        const Verification& a = m_engines[e];
        const Verification& b = other.m_engines[e];
        const bool sameFile = a.file == b.file || (a.file && b.file && *a.file == *b.file);
        if (a.kind != b.kind || a.metaTag != b.metaTag || !sameFile)
            return false;
    }
    return true;
}

bool SiteValidationInfo::GetProperties(IClassProperty* bag) const
{
    for (size_t e = 0; e < m_engines.size(); ++e) {
        const std::wstring engine = kEngineNames[e];
        const Verification& v = m_engines[e];
        PropWriteEnum(bag, (engine + L"Type").c_str(), v.kind, kNone, kKindNames);
        if (v.file)
            WritePropertyObject(bag, (engine + L"File").c_str(), v.file.get());
        PropWriteString(bag, (engine + L"MetaTag").c_str(), v.metaTag);
    }
    return true;
}

bool SiteValidationInfo::SetProperties(IClassProperty* bag)
{
    for (size_t e = 0; e < m_engines.size(); ++e) {
        const std::wstring engine = kEngineNames[e];
        Verification& v = m_engines[e];
        int kind = kNone;
        PropReadEnum(bag, (engine + L"Type").c_str(), kind, kNone, kKindNames);
        v.kind = kind;
        FileResource* read = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, (engine + L"File").c_str(), read, nullptr, error))
            v.file.reset(read);
        else
            v.file.reset();
        // What the bag does not hold is not set.
        v.metaTag.clear();
        PropReadStringOrEmpty(bag, (engine + L"MetaTag").c_str(), v.metaTag);
    }
    return true;
}
