#include "tables/CalendarAutoFormat.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IClassProperty.h"

VT_IMPLEMENT_SERIAL(CalendarAutoFormat, CObject, VERSIONABLE_SCHEMA | 10)

namespace {

const wchar_t* const kAlignNames[] = {L"Top", L"Centre", L"Bottom"};

template <class T>
bool SameObject(const T* a, const T* b)
{
    return (a == nullptr) == (b == nullptr) && (!a || *a == *b);
}

template <class T>
void WriteObjectProperty(IClassProperty* bag, const wchar_t* key, const T* object)
{
    if (object)
        bag->AddProperty(key)->WriteObject(object->GetRuntimeClassName(), object);
}

// The object of the key when it is of the class; null otherwise.
template <class T>
T* ReadObjectProperty(IClassProperty* bag, const wchar_t* key)
{
    IClassProperty* child = bag->GetChild(key);
    if (!child || !child->HoldsObject())
        return nullptr;
    IPropHandler* handler = nullptr;
    int error = 0;
    if (!child->ReadObject(handler, nullptr, error)) {
        child->OnReadFailed(error, handler);
        return nullptr;
    }
    if (auto* read = dynamic_cast<T*>(handler))
        return read;
    child->OnReadFailed(IClassProperty::READ_FAILED, handler);
    return nullptr;
}

} // namespace

CalendarAutoFormat::CalendarAutoFormat(const CalendarAutoFormat& other)
    : IPropHandler(), CObject(), m_vAlign(other.m_vAlign), m_vAlignValid(other.m_vAlignValid)
{
    SetFill(other.m_fill.get());
    SetTransparency(other.m_transparency.get());
    SetGlyphAtts(other.m_glyphAtts.get());
    SetParaAtts(other.m_paraAtts.get());
}

bool CalendarAutoFormat::operator==(const CalendarAutoFormat& other) const
{
    return SameObject(m_fill.get(), other.m_fill.get()) &&
           SameObject(m_transparency.get(), other.m_transparency.get()) &&
           SameObject<Story::CAttsDelta>(m_glyphAtts.get(), other.m_glyphAtts.get()) &&
           SameObject<Story::CAttsDelta>(m_paraAtts.get(), other.m_paraAtts.get()) &&
           m_vAlignValid == other.m_vAlignValid && m_vAlign == other.m_vAlign;
}

void CalendarAutoFormat::SetFill(const OrvelGDI::CFill* fill)
{
    m_fill = fill ? fill->Clone() : nullptr;
}

void CalendarAutoFormat::SetTransparency(const OrvelGDI::CFill* transparency)
{
    m_transparency = transparency ? transparency->Clone() : nullptr;
}

void CalendarAutoFormat::SetGlyphAtts(const Story::CGlyphAttsDelta* atts)
{
    m_glyphAtts = atts ? new Story::CGlyphAttsDelta(*atts) : nullptr;
}

void CalendarAutoFormat::SetParaAtts(const Story::CParaAttsDelta* atts)
{
    m_paraAtts = atts ? new Story::CParaAttsDelta(*atts) : nullptr;
}

void CalendarAutoFormat::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        ar.WriteObject(m_fill.get());
        ar.WriteObject(m_transparency.get());
        ar.WriteObject(m_glyphAtts.get());
        ar.WriteObject(m_paraAtts.get());
        int32_t align = m_vAlign;
        OCFF::Serialize(ar, align);
        OCFF::SerializeAsBool(ar, m_vAlignValid);
        return;
    }
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    std::unique_ptr<OrvelGDI::CFill> fill(static_cast<OrvelGDI::CFill*>(ar.ReadObject(OrvelGDI::CFill::GetThisClass())));
    std::unique_ptr<OrvelGDI::CFill> transparency(
        static_cast<OrvelGDI::CFill*>(ar.ReadObject(OrvelGDI::CFill::GetThisClass())));
    Kernel::CPtr<Story::CGlyphAttsDelta> glyph(
        static_cast<Story::CGlyphAttsDelta*>(ar.ReadObject(Story::CGlyphAttsDelta::GetThisClass())));
    Kernel::CPtr<Story::CParaAttsDelta> para(
        static_cast<Story::CParaAttsDelta*>(ar.ReadObject(Story::CParaAttsDelta::GetThisClass())));
    int32_t align = 0;
    bool valid = false;
    OCFF::Serialize(ar, align);
    OCFF::SerializeAsBool(ar, valid);
    if (align < kTop || align > kBottom)
        ar.ThrowArchive(CArchiveException::genericException);
    // Only a whole record replaces what there was.
    m_fill = std::move(fill);
    m_transparency = std::move(transparency);
    m_glyphAtts = glyph;
    m_paraAtts = para;
    m_vAlign = align;
    m_vAlignValid = valid;
}

bool CalendarAutoFormat::GetProperties(IClassProperty* bag) const
{
    WriteObjectProperty(bag, L"Fill", m_fill.get());
    WriteObjectProperty(bag, L"Trans", m_transparency.get());
    WriteObjectProperty(bag, L"GlyphAtts", m_glyphAtts.get());
    WriteObjectProperty(bag, L"ParaAtts", m_paraAtts.get());
    const bool all = bag->GetSaveDefaults();
    if (all || m_vAlignValid)
        bag->AddAttribute(L"VAlignValid", CVariant(m_vAlignValid));
    if (all || m_vAlign != kCentre)
        bag->AddAttribute(L"VAlign", CVariant(std::wstring(kAlignNames[m_vAlign])));
    return true;
}

bool CalendarAutoFormat::SetProperties(IClassProperty* bag)
{
    m_fill.reset(ReadObjectProperty<OrvelGDI::CFill>(bag, L"Fill"));
    m_transparency.reset(ReadObjectProperty<OrvelGDI::CFill>(bag, L"Trans"));
    m_glyphAtts = ReadObjectProperty<Story::CGlyphAttsDelta>(bag, L"GlyphAtts");
    m_paraAtts = ReadObjectProperty<Story::CParaAttsDelta>(bag, L"ParaAtts");
    if (bag->HasAttribute(L"VAlignValid"))
        m_vAlignValid = bag->GetAttributeInt(L"VAlignValid") != 0;
    else if (bag->GetLoadDefaults())
        m_vAlignValid = false;
    const std::wstring name = bag->GetAttributeStr(L"VAlign");
    bool known = false;
    for (int i = kTop; i <= kBottom; ++i)
        if (name == kAlignNames[i]) {
            m_vAlign = i;
            known = true;
        }
    if (!known && bag->GetLoadDefaults())
        m_vAlign = kCentre;
    return true;
}
