#include "document/PageSize.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"
#include "platform/common/page/OCPaperSize.h"

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(PageSize, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

constexpr int kSchema = 0;
// Unit types are stored by their long names; the service has no more types.
constexpr int kUnitTypeCount = 32;

std::wstring UnitTypeName(int type) { return OCUnit::GetLongName(type); }

bool UnitTypeFromName(const std::wstring& name, int& type)
{
    for (int t = 0; t < kUnitTypeCount; ++t) {
        const std::wstring known = OCUnit::GetLongName(t);
        if (!known.empty() && OCAsciiEqualNoCase(known, name)) {
            type = t;
            return true;
        }
    }
    return false;
}

} // namespace

PageSize::PageSize(const PageSize& other) : CObject(), IPropHandler() { *this = other; }

PageSize::PageSize(std::wstring name, int32_t width, int32_t height) : m_name(std::move(name)), m_size(width, height)
{
}

PageSize::PageSize(unsigned nameId, int32_t width, int32_t height)
    : m_name(nameId == kCustomNameId ? OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom)
                                     : OCResString(nameId).AsCString()),
      m_size(width, height)
{
}

PageSize::PageSize(int paperKind)
{
    m_name = OCPaperSize::GetPaperNameFor(paperKind);
    SetFromPaper(paperKind);
}

PageSize::PageSize(std::wstring name, int paperKind) : m_name(std::move(name)) { SetFromPaper(paperKind); }

void PageSize::SetFromPaper(int paperKind)
{
    int32_t width = 0, height = 0;
    if (OCPaperSize::GetPaperSizeFor(paperKind, 72000.0, width, height))
        m_size = CSize(width, height);
    m_unit = OCUnit::UnitId(OCPaperSize::GetUnitTypeFor(paperKind), 1.0);
}

PageSize& PageSize::operator=(const PageSize& other)
{
    m_unit = other.m_unit;
    m_name = other.m_name;
    m_size = other.m_size;
    m_flag = other.m_flag;
    return *this;
}

bool PageSize::IsEqual(const PageSize& other) const
{
    if (this == &other)
        return true;
    return OCAsciiEqualNoCase(m_name, other.m_name) && m_size == other.m_size && m_flag == other.m_flag &&
           m_unit == other.m_unit;
}

bool PageSize::DiffersInOrientation(const CSize& size) const
{
    const bool portrait = m_size.cx < m_size.cy;
    return portrait != (size.cx < size.cy);
}

void PageSize::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema != kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    int type = m_unit.type;
    OCFF::SerializeAsDWord(ar, type);
    OCFF::SerializeAsBool(ar, m_flag);
    OCFF::Serialize(ar, m_size.cx);
    OCFF::Serialize(ar, m_size.cy);
    OCFF::Serialize(ar, m_name);
    if (ar.IsLoading())
        m_unit = OCUnit::UnitId(type, 1.0);
}

bool PageSize::GetProperties(IClassProperty* bag) const
{
    if (m_unit.type != kDocumentUnit || bag->GetSaveDefaults())
        bag->AddAttribute(L"UnitType", CVariant(UnitTypeName(m_unit.type)));
    bag->AddAttribute(L"Size", CVariant(std::vector<CVariantPoint>{{m_size.cx, m_size.cy}}));
    PropWriteString(bag, L"name", m_name);
    return true;
}

bool PageSize::SetProperties(IClassProperty* bag)
{
    std::wstring unitName;
    int type = m_unit.type;
    if (PropReadString(bag, L"UnitType", unitName)) {
        // An unknown name keeps the unit rather than guessing one.
        UnitTypeFromName(unitName, type);
    } else if (bag->GetLoadDefaults()) {
        type = kDocumentUnit;
    }
    m_unit = OCUnit::UnitId(type, 1.0);
    CPoint size(m_size.cx, m_size.cy);
    if (ReadPointProperty(bag, L"Size", size))
        m_size = CSize(size.x, size.y);
    PropReadString(bag, L"name", m_name);
    return true;
}
