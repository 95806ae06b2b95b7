#include "objects/merge/MergeArea.h"

#include "document/Page.h"
#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CGDIBrush.h"
#include "platform/graphics/CGDIFont.h"
#include "platform/graphics/CGDIPen.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "visitors/VisitorObject.h"

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(MergeArea, Spread, VERSIONABLE_SCHEMA | 10)

MergeArea::MergeArea() : m_layout(nullptr, this) {}

MergeArea::MergeArea(const MergeArea& other) : InnerSpread(other), MergeObject(other), m_layout(other.m_layout)
{
    m_layout.SetOwner(this);
}

MergeArea::~MergeArea() = default;

int MergeArea::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitMergeArea(this) : WALK_STOP;
}

bool MergeArea::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!Spread::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const MergeArea&>(other); // same class, checked above
    return IsSameMergeObject(o) && m_layout.IsEqual(o.m_layout);
}

std::wstring MergeArea::GetTypeName() const
{
    return OCResString::TextOr(2206, L"Repeating Area");
}

std::wstring MergeArea::GetNameBase() const
{
    return OCResString::TextOr(2207, L"Repeating Area");
}

void MergeArea::UpdateLayout()
{
    auto* spread = dynamic_cast<Spread*>(GetSpread());
    if (!spread)
        return;
    CRect box = GetBBox(true);
    GetTotalTransform().ApplyTo(box);
    box.NormalizeRect();
    m_layout.SetAreaBox(box);
    for (int i = 0; i < spread->GetPageCount(); ++i)
        if (const Page* page = spread->GetPage(i))
            m_layout.SetPage(i, spread->GetPageRect(i), page->GetMarginRect());
    m_layout.FitTileLayout();
}

void MergeArea::InitialiseInRect(const CRect& rect)
{
    CRect r = rect;
    r.NormalizeRect();
    SetSize(CSize(r.Width(), r.Height()));
    SetScale(O2DLtScale());
    SetTransform(O2DLtTranslate(r.left, r.top));
    InvalidateBounds();
    UpdateLayout();
}

void MergeArea::Transform(const O2DLtBase& t, bool flag)
{
    if (t.IsIdentity() || t.GetM11() < 0 || t.GetM22() < 0)
        return;
    InnerSpread::Transform(t, flag);
    UpdateLayout();
}

void MergeArea::DrawInfoBox(CRenderContext& rc)
{
    CRect r = GetBBox(true);
    r.DeflateRect(250, 250);
    if (r.IsRectEmpty())
        return;
    const CTransparencyFlat flat(192);
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0xFFFFFF)), &flat));
    rc.PushPen(CGDIPen(CRGBColour(0x000000), 500));
    rc.Rectangle(r.left, r.top, r.right, r.bottom);
    rc.PopPen();
    rc.PopBrush();
    const CSize tiles = m_layout.GetTileLayout();
    const std::wstring label =
        m_layout.GetExtendPage()
            ? OCFormatString(OCResString::TextOr(5177, L"Repeating Area tiled %d across; page extended"), int(tiles.cx))
            : OCFormatString(OCResString::TextOr(5179, L"Repeating Area tiled %d across by %d down"), int(tiles.cx),
                             int(tiles.cy));
    const CGDIFont font(L"Sans", 16000);
    if (!rc.IsDrawableFontSize(font.GetSize()))
        return;
    rc.PushClipRect(r.left, r.top, r.right, r.bottom);
    rc.PushBrush(CGDIBrush(CFillSolid(CRGBColour(0x000000))));
    rc.DrawStringCentred(font, O2DDblRect(r), label);
    rc.PopBrush();
    rc.PopClipArea();
}

int MergeArea::Render(CRenderContext& rc)
{
    // The box shows only on screen, while frames are shown and the design is not clean.
    const bool hints = rc.GetDrawMode() == 0 && GetAppSettingBool(L"Frames Visible", true)
                       && !GetAppSettingBool(L"Clean Design", false);
    const int aborted = DrawObject::Render(rc);
    if (hints)
        DrawInfoBox(rc);
    return aborted;
}

void MergeArea::Serialize(CArchive& ar)
{
    int schema = kAreaSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kAreaSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    m_layout.Serialize(ar);
    Spread::Serialize(ar);
    if (ar.IsStoring() || schema >= 2)
        SerializeMergeObject(ar);
    m_layout.SetOwner(this);
}

bool MergeArea::GetProperties(IClassProperty* bag) const
{
    PutChildProperties(bag, L"LayoutManager", m_layout);
    GetMergeObjectProperties(bag);
    return Spread::GetProperties(bag);
}

bool MergeArea::SetProperties(IClassProperty* bag)
{
    GetChildProperties(bag, L"LayoutManager", m_layout);
    m_layout.SetOwner(this);
    SetMergeObjectProperties(bag);
    return Spread::SetProperties(bag);
}
