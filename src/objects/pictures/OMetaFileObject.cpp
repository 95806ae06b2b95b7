#include "objects/pictures/OMetaFileObject.h"

#include "objects/pictures/PictureFit.h"
#include "objects/pictures/PictureRender.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"

#include "platform/classlib/OCFF.h"
#include "platform/graphics/CDrawMode.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CMetaDirectOutput.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "visitors/VisitorObject.h"

#include <cstdlib>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(OMetaFileObject, PictureObject, VERSIONABLE_SCHEMA | 10)

namespace {
constexpr int kScreenQuality = 2;
}

OMetaFileObject::OMetaFileObject()
{
    SetBrushFill(CFillNone());
}

OMetaFileObject::OMetaFileObject(OMetaFileResource* resource) : OMetaFileObject()
{
    SetOMetaFileResource(resource);
}

OMetaFileObject::OMetaFileObject(const OMetaFileObject& other)
    : PictureObject(other), m_previewMode(other.m_previewMode), m_previewDpi(other.m_previewDpi),
      m_resource(other.m_resource)
{
}

void OMetaFileObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<PictureObject>(*this, source, &OMetaFileObject::CopyOMetaFileFrom);
}

void OMetaFileObject::CopyOMetaFileFrom(const OMetaFileObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_resource = other.m_resource;
    m_previewDpi = other.m_previewDpi;
    m_previewMode = other.m_previewMode;
    m_preview.reset();
}

bool OMetaFileObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!PictureObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const OMetaFileObject&>(other); // same class, checked above
    return SameResource(m_resource, o.m_resource) && m_previewMode == o.m_previewMode &&
           m_previewDpi == o.m_previewDpi;
}

int OMetaFileObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitSMetaFileObject(this) : WALK_STOP;
}

bool OMetaFileObject::SetOMetaFileResource(OMetaFileResource* resource)
{
    m_resource = resource;
    m_preview.reset();
    m_previewDpi = kDefaultPreviewDpi;
    // The application's EPS preview settings start on, at 96 per inch.
    m_previewMode = ShouldPreviewByDefault();
    if (m_resource) {
        const CRect box = m_resource->GetBBox();
        SetSize(CSize(box.Width(), box.Height()));
    }
    InvalidateBounds();
    return false;
}

bool OMetaFileObject::AcceptResource(DocResource* resource)
{
    auto* picture = dynamic_cast<OMetaFileResource*>(resource);
    if (!picture)
        return false;
    SetOMetaFileResource(picture);
    return true;
}

const OMetaFile* OMetaFileObject::GetOMetaFile() const
{
    return m_resource ? m_resource->GetOMetaFile() : nullptr;
}

void OMetaFileObject::SetPreviewMode(bool on)
{
    m_previewMode = on;
    if (!on)
        m_preview.reset();
}

void OMetaFileObject::SetPreviewDPI(int dpi)
{
    if (dpi == m_previewDpi)
        return;
    m_previewDpi = dpi;
    m_preview.reset();
}

CSize OMetaFileObject::GetNaturalSize() const
{
    const CRect box = m_resource ? m_resource->GetBBox() : CRect();
    return box.IsRectEmpty() ? PictureObject::GetNaturalSize() : CSize(box.Width(), box.Height());
}

bool OMetaFileObject::GetPixelSize(CSize& size) const
{
    const OMetaFile* picture = GetOMetaFile();
    if (!picture)
        return false;
    const CRect box = picture->GetBBox();
    size = CSize(std::abs(box.Width()), std::abs(box.Height()));
    return true;
}

void OMetaFileObject::InitialiseInRect(const CRect& rect)
{
    FitPictureInRect(*this, m_resource ? m_resource->GetBBox() : CRect(), rect);
}

bool OMetaFileObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool exact)
{
    if (!GetOMetaFile())
        return PictureObject::HitTest(x, y, tolerance, false);
    return HitTestAlpha(x, y, tolerance, exact);
}

int OMetaFileObject::Render(CRenderContext& rc)
{
    return RenderContentThenHints(*this, rc);
}

bool OMetaFileObject::IsEPSWithPostScript() const
{
    return m_resource && m_resource->HasPostScript();
}

bool OMetaFileObject::PassPostScriptThrough(CRenderContext& rc, const O2DDblRect& target)
{
    if (!rc.GetRCFlag(kRCDirectOutput) || !IsEPSWithPostScript())
        return false;
    uint64_t offset = 0, length = 0;
    O2DDblRect boundingBox;
    if (!m_resource->GetPostScriptRange(offset, length, boundingBox))
        return false;
    if (m_resource->IsEmbedded())
        return CMetaDirectOutput::SendData(rc, m_resource->GetPostScript(), target, boundingBox);
    return length != 0 && CMetaDirectOutput::SendFile(rc, m_resource->GetFileName(), offset, length, target, boundingBox);
}

void OMetaFileObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    const OMetaFile* picture = GetOMetaFile();
    if (!picture) {
        PictureObject::DrawContent(rc, rect);
        return;
    }
    // Whoever pushed the draw-mode record learns that a picture was played into it.
    CDrawMode* drawMode = rc.CurrentDrawMode();
    if (drawMode)
        drawMode->SetFlag(CDrawMode::kPlayingPicture);
    const O2DDblRect target(rect.left, rect.top, rect.right, rect.bottom);
    bool drawn = PassPostScriptThrough(rc, target);
    if (!drawn)
        rc.SetPictureMode(0);
    // The preview serves screen quality only; full-quality output plays the picture.
    if (!drawn && m_previewMode && rc.GetTextQuality() == kScreenQuality) {
        if (!m_preview)
            m_preview = m_resource->GetPreviewImage(m_previewDpi);
        if (m_preview) {
            rc.DrawBitmap(*m_preview, target.left, target.top, target.right, target.bottom);
            drawn = true;
        }
    }
    if (!drawn)
        picture->Play(rc, target);
    if (drawMode)
        drawMode->ClearFlag(CDrawMode::kPlayingPicture);
}

void OMetaFileObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    SerializeResourceRef(ar, m_resource);
    if (ar.IsLoading())
        m_preview.reset();
}

bool OMetaFileObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"Resource", m_resource.get());
    // Always written: a new object starts with the preview off, so a skipped
    // default would read back as off.
    PropWriteBoolAlways(bag, L"PreviewMode", m_previewMode);
    PropWriteInt(bag, L"PreviewDPI", m_previewDpi, kDefaultPreviewDpi);
    if (m_preview)
        FilterManager::GetInstance().ExportImageProperty(bag->AddProperty(L"Preview"), *m_preview);
    return true;
}

bool OMetaFileObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"Resource", m_resource);
    PropReadBool(bag, L"PreviewMode", m_previewMode, true);
    PropReadInt(bag, L"PreviewDPI", m_previewDpi, kDefaultPreviewDpi);
    m_preview.reset();
    if (IClassProperty* node = bag->GetChild(L"Preview"))
        if (const auto image = FilterManager::GetInstance().ImportImageProperty(node))
            m_preview = image->GetBitmap(true);
    return true;
}

std::wstring OMetaFileObject::GetKindDisplayName() const
{
    return ResText(5231, L"Metafile");
}

std::wstring OMetaFileObject::GetTypeName() const
{
    if (!m_resource)
        return ResText(2213, L"Picture");
    const std::wstring name = FormatResString(m_resource->IsEmbedded() ? 5743 : 5744,
                                              {FileTitle(m_resource->GetFileName()), GetKindDisplayName()});
    return name.empty() ? GetKindDisplayName() : name;
}
