#include "objects/pictures/RemotePictureObject.h"

#include "document/core/PropertyBagHelpers.h"
#include "objects/PictureBox.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/CRenderContext.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(RemotePictureObject, PictureObject, VERSIONABLE_SCHEMA | 10)

RemotePictureObject::RemotePictureObject()
{
    SetIsFrameObject(true);
}

RemotePictureObject::RemotePictureObject(std::wstring url) : RemotePictureObject()
{
    m_url = std::move(url);
}

void RemotePictureObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<PictureObject>(*this, source, &RemotePictureObject::CopyRemoteFrom);
}

void RemotePictureObject::CopyRemoteFrom(const RemotePictureObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_url = other.m_url;
}

bool RemotePictureObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    return PictureObject::IsSameAs(other, flags) && m_url == static_cast<const RemotePictureObject&>(other).m_url;
}

int RemotePictureObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitRemotePictureObject(this) : WALK_STOP;
}

std::wstring RemotePictureObject::GetTypeName() const
{
    return ResText(2216, L"Linked Picture");
}

int RemotePictureObject::Render(CRenderContext& rc)
{
    DrawFrameHints(rc);
    DrawShape(rc);
    return DrawObject::Render(rc);
}

void RemotePictureObject::DrawShape(CRenderContext& rc)
{
    PictureBox::Draw(rc, GetBBox(true), m_url);
}

void RemotePictureObject::Serialize(CArchive& ar)
{
    OCFF::SerializeSchemaUpTo(ar, kSchema);
    PictureObject::Serialize(ar);
    OCFF::Serialize(ar, m_url);
}

bool RemotePictureObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    PropWriteString(bag, L"Url", m_url);
    return true;
}

bool RemotePictureObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    PropReadStringOrEmpty(bag, L"Url", m_url);
    return true;
}
