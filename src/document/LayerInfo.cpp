#include "document/LayerInfo.h"

#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/OCFF.h"

// Versionable: records written under the earlier class schema 1 still load.
VT_IMPLEMENT_SERIAL(LayerInfo, CObject, VERSIONABLE_SCHEMA | 10)

LayerInfo LayerInfo::MakeMaster()
{
    LayerInfo info(L"Master Layer 1");
    info.m_colour = kDefaultMasterColour;
    info.m_primary = false;
    return info;
}

LayerInfo::LayerInfo(const LayerInfo& other)
    : CObject(), std::enable_shared_from_this<LayerInfo>(), IPropHandler()
{
    *this = other;
}

LayerInfo& LayerInfo::operator=(const LayerInfo& other)
{
    m_name = other.m_name;
    m_colour = other.m_colour;
    m_visible = other.m_visible;
    m_printable = other.m_printable;
    m_visibleOnMasters = other.m_visibleOnMasters;
    m_primary = other.m_primary;
    m_locked = other.m_locked;
    return *this;
}

bool LayerInfo::operator==(const LayerInfo& other) const
{
    return m_name == other.m_name && m_colour == other.m_colour && m_visible == other.m_visible &&
           m_printable == other.m_printable && m_visibleOnMasters == other.m_visibleOnMasters &&
           m_primary == other.m_primary && m_locked == other.m_locked;
}

void LayerInfo::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    OCFF::Serialize(ar, m_name);
    OCFF::Serialize(ar, m_visible);
    OCFF::Serialize(ar, m_printable);
    OCFF::Serialize(ar, m_locked);
    if (schema > 1)
        OCFF::Serialize(ar, m_colour);
    if (schema > 2)
        OCFF::Serialize(ar, m_visibleOnMasters);
    if (schema > 3)
        OCFF::Serialize(ar, m_primary);
    else
        m_primary = true;
}

bool LayerInfo::GetProperties(IClassProperty* bag) const
{
    PropWriteString(bag, L"Name", m_name);
    PropWriteBool(bag, L"Visible", m_visible, true);
    PropWriteBool(bag, L"Printable", m_printable, true);
    PropWriteBool(bag, L"Locked", m_locked, false);
    PropWriteBool(bag, L"IsPrimaryLayer", m_primary, true);
    PropWriteDword(bag, L"Colour", m_colour, kDefaultColour);
    PropWriteBool(bag, L"MasterpageVisible", m_visibleOnMasters, true);
    return true;
}

bool LayerInfo::SetProperties(IClassProperty* bag)
{
    PropReadStringOrEmpty(bag, L"Name", m_name);
    PropReadBool(bag, L"Visible", m_visible, true);
    PropReadBool(bag, L"Printable", m_printable, true);
    PropReadBool(bag, L"Locked", m_locked, false);
    PropReadBool(bag, L"IsPrimaryLayer", m_primary, true);
    PropReadInt(bag, L"Colour", m_colour, kDefaultColour);
    PropReadBool(bag, L"MasterpageVisible", m_visibleOnMasters, true);
    return true;
}
