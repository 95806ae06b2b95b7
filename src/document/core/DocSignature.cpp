#include "document/core/DocSignature.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCVersionString.h"

VT_IMPLEMENT_SERIAL(DocSignature, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

// The product table names the products of the family with this program's
// company name, so a file this program wrote keeps its own product id.
enum class Family { None, Kendrel, Veltora };

Family FamilyOfVersion(int32_t v)
{
    if ((v >= 1 && v <= 800) || v == 806 || v == 900 || v == 901 || v == 1000 || v == 1299 || v == 1399 ||
        v == 1499 || v == 1599 || v == 1699)
        return Family::Kendrel;
    if (v == 902 || v == 1101 || v == 1102 || v == 1250 || v == 1350 || v == 1550 || v == 1551 || v == 1650)
        return Family::Veltora;
    return Family::None;
}

std::wstring FamilyProduct(Family family)
{
    switch (family) {
    case Family::Kendrel:
        return OCVersionString::Expand(L"%=ShortCompanyName% Kendrel");
    case Family::Veltora:
        return OCVersionString::Expand(L"%=ShortCompanyName% Veltora");
    default:
        return {};
    }
}

std::wstring BuildTime()
{
    const char* text = __DATE__ " " __TIME__;
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

constexpr int32_t kMinimumKendrelVersionRefused = 1000;

} // namespace

DocSignature::DocSignature()
{
    SetCurrent();
}

std::wstring DocSignature::CurrentProductId()
{
    return OCVersionString::Expand(L"%=ShortCompanyName% %=ProductName%");
}

std::wstring DocSignature::CurrentSaver()
{
    return OCVersionString::Expand(L"%=ShortCompanyName% %=ProductName% %=FileVersion%");
}

std::wstring DocSignature::ProductOfVersion(int32_t version)
{
    return FamilyProduct(FamilyOfVersion(version));
}

void DocSignature::SetCurrent()
{
    m_signature = kSignature;
    m_version = kCurrentVersion;
    m_minVersion = 0;
    m_productId = CurrentProductId();
    m_compileTime = BuildTime();
    m_lastKnownChange = OCVersionString::Expand(L"%=LastKnownChange%");
}

void DocSignature::Clear()
{
    m_signature = m_version = m_minVersion = 0;
    m_productId.clear();
    m_compileTime.clear();
    m_lastKnownChange.clear();
    m_saveHistory.clear();
}

void DocSignature::MarkSaved()
{
    SetCurrent();
    AddSaveHistory(CurrentSaver());
}

void DocSignature::TakeProductFromApplicationName(const std::wstring& appName)
{
    if (FamilyOfVersion(m_version) == Family::None) {
        if (appName.find(L"Veltora") != std::wstring::npos)
            m_productId = FamilyProduct(Family::Veltora);
        else if (appName.find(L"Kendrel") != std::wstring::npos)
            m_productId = FamilyProduct(Family::Kendrel);
    }
    AddSaveHistory(appName);
}

void DocSignature::TakeHistoryFrom(const DocSignature& other)
{
    if (other.m_imported) {
        m_version = other.m_version;
        return;
    }
    // The saver moves to the end: an equal entry earlier goes first.
    m_saveHistory = other.m_saveHistory;
    const std::wstring saver = CurrentSaver();
    std::erase(m_saveHistory, saver);
    m_saveHistory.push_back(saver);
}

void DocSignature::SetUnknownProduct(const std::wstring& appName)
{
    m_saveHistory.clear();
    AddSaveHistory(L"Unknown");
    if (!appName.empty())
        TakeProductFromApplicationName(appName);
}

void DocSignature::SetVersion(int32_t version)
{
    m_saveHistory.clear();
    m_version = version;
    AddSaveHistory(ProductOfVersion(version));
}

void DocSignature::SetImportedVersion(int32_t version)
{
    SetVersion(version);
    m_imported = true;
}

bool DocSignature::IsNewerKendrelFile() const
{
    return m_productId.find(L"Kendrel") != std::wstring::npos && m_version >= kMinimumKendrelVersionRefused;
}

bool DocSignature::IsOlderKendrelFile() const
{
    return m_productId.find(L"Kendrel") != std::wstring::npos && m_version < kMinimumKendrelVersionRefused;
}

bool DocSignature::CanOpen() const
{
    if (m_minVersion > kCurrentVersion)
        return false;
    const std::wstring current = CurrentProductId();
    if (m_productId == current)
        return true;
    if (IsOlderKendrelFile())
        return true;
    return m_compatibleProductIds.find(current) != std::wstring::npos ||
           m_compatibleProductIds.find(L"AllApps") != std::wstring::npos;
}

bool DocSignature::IsFromNewerVersion() const
{
    return IsValid() && m_productId == CurrentProductId() && m_version > kCurrentVersion;
}

int DocSignature::CheckOverwrite(bool& needsQuestion, bool& olderVersion) const
{
    needsQuestion = false;
    olderVersion = false;
    if (m_productId != CurrentProductId())
        return kSaveToNewFile;
    if (m_version == kCurrentVersion)
        return kOverwrite;
    needsQuestion = true;
    olderVersion = m_version < kCurrentVersion;
    return kCancel;
}

std::wstring DocSignature::LoadFailureMessage(const std::wstring& path, bool wizardMode) const
{
    const std::wstring saver = GetLastSaver();
    const bool known = !saver.empty() && IsValid();
    unsigned id = 2354;
    if (IsNewerKendrelFile())
        id = 4958;
    else if (known)
        id = 2357;
    std::wstring text = OCFormatString(OCResString(id).AsCString(), path, saver);
    if (wizardMode && known && !m_compileTime.empty())
        text += L"\nCompiled: " + m_compileTime + L"\n" + m_lastKnownChange;
    return text;
}

std::wstring DocSignature::NewerVersionMessage() const
{
    if (!IsFromNewerVersion())
        return {};
    return OCFormatString(OCResString(2358).AsCString(), GetLastSaver());
}

void DocSignature::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        MarkSaved();
    OCFF::SerializeAsDWord(ar, m_signature);
    if (m_signature != kSignature) {
        m_minVersion = m_version;
        return;
    }
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    OCFF::SerializeAsDWord(ar, m_version);
    int32_t reserved = 0;
    OCFF::SerializeAsDWord(ar, reserved);
    if (schema >= 2) {
        int64_t reserved64 = 0;
        OCFF::Serialize(ar, reserved64);
        OCFF::Serialize(ar, m_productId);
    } else if (!ar.IsStoring()) {
        m_productId.clear();
    }
    if (schema >= 3) {
        bool flag = false;
        OCFF::SerializeAsBool(ar, flag);
    }
    if (schema >= 4) {
        OCFF::Serialize(ar, m_compileTime);
        OCFF::Serialize(ar, m_lastKnownChange);
    } else if (!ar.IsStoring()) {
        m_compileTime.clear();
        m_lastKnownChange.clear();
    }
    if (!ar.IsStoring()) {
        const std::wstring product = ProductOfVersion(m_version);
        if (!product.empty())
            m_productId = product;
    }
    m_minVersion = m_version;
}

bool DocSignature::GetProperties(IClassProperty* bag) const
{
    bag->AddAttribute(L"Signature", CVariant(m_signature));
    PropWriteInt(bag, L"Version", m_version, 0);
    PropWriteInt(bag, L"MinVersion", m_minVersion, 0);
    PropWriteString(bag, L"ProductId", m_productId);
    PropWriteString(bag, L"CompileTime", m_compileTime);
    PropWriteString(bag, L"LastKnownChange", m_lastKnownChange);
    PropWriteString(bag, L"CompatibleProductIds", m_compatibleProductIds);
    PropWriteStringList(bag, L"SaveHistory", m_saveHistory);
    return true;
}

bool DocSignature::SetProperties(IClassProperty* bag)
{
    ReadPropertyInt(bag, L"Signature", m_signature);
    PropReadInt(bag, L"Version", m_version, 0);
    PropReadInt(bag, L"MinVersion", m_minVersion, 0);
    PropReadStringOrEmpty(bag, L"ProductId", m_productId);
    PropReadStringOrEmpty(bag, L"CompileTime", m_compileTime);
    PropReadStringOrEmpty(bag, L"LastKnownChange", m_lastKnownChange);
    PropReadStringOrEmpty(bag, L"CompatibleProductIds", m_compatibleProductIds);
    m_saveHistory.clear();
    PropReadStringList(bag, L"SaveHistory", m_saveHistory);
    const std::wstring product = ProductOfVersion(m_version);
    if (!product.empty())
        m_productId = product;
    return true;
}

bool DocSignature::operator==(const DocSignature& other) const
{
    return m_signature == other.m_signature && m_version == other.m_version && m_minVersion == other.m_minVersion &&
           m_productId == other.m_productId && m_compileTime == other.m_compileTime &&
           m_lastKnownChange == other.m_lastKnownChange && m_compatibleProductIds == other.m_compatibleProductIds &&
           m_saveHistory == other.m_saveHistory && m_imported == other.m_imported;
}
