#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/DecorationMask.h"

#include "objects/DisconnectObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/ArchivedBytes.h"
#include "objects/pictures/BitmapConnection.h"
#include "objects/pictures/PictureFit.h"
#include "objects/pictures/PictureNames.h"
#include "objects/pictures/PictureResourceIO.h"

#include "attributes/OwnedObjectIO.h"
#include "document/core/AdjustImageThreadManager.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CColourAttributes.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CRenderContext.h"
#include "platform/graphics/CScreenRC.h"
#include "platform/graphics/CTransparencyAttributes.h"
#include "platform/graphics/pictures/CExportCacheData.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "platform/raster/CBrightnessContrastParams.h"
#include "visitors/VisitorObject.h"
#include "web/export/resources/AnimatedGIFResource.h"

#include <algorithm>
#include <climits>
#include <cmath>

using namespace OrvelGDI;

VT_IMPLEMENT_SERIAL(BitmapObject, PictureObject, VERSIONABLE_SCHEMA | 10)

namespace {

// Old records kept brightness and contrast in -255..255; adjustments use -100..100.
constexpr double kLegacyLevelScale = 0.39215686274509803;

bool SameAdjustments(const CFilterParams* a, const CFilterParams* b)
{
    if (!a || !b)
        return a == b;
    return a->GetType() == b->GetType() && ArchivedBytes(*a) == ArchivedBytes(*b);
}

} // namespace

BitmapObject::BitmapObject()
{
    SetBrushFill(CFillNone());
    SetLineStyle(CLineStyleNone());
}

BitmapObject::BitmapObject(BitmapResource* resource) : BitmapObject()
{
    SetResource(resource);
}

BitmapObject::BitmapObject(const BitmapObject& other) : PictureObject(other)
{
    CopyBitmapFrom(other);
}

BitmapObject::~BitmapObject() = default;

void BitmapObject::CopyFrom(const DrawObject& source)
{
    CopyByKind<PictureObject>(*this, source, &BitmapObject::CopyBitmapFrom);
}

void BitmapObject::CopyBitmapFrom(const BitmapObject& other)
{
    if (&other == this)
        return;
    PictureObject::CopyFrom(other);
    m_resource = other.m_resource;
    m_adjustedResource = other.m_adjustedResource;
    m_adjustments = other.m_adjustments ? other.m_adjustments->Clone() : nullptr;
    m_adjustmentPending = m_adjustments && !m_adjustments->CanApplyAtDrawTime() && other.m_adjustmentPending;
    m_exportCache = other.m_exportCache ? std::make_unique<CExportCacheData>(*other.m_exportCache) : nullptr;
    m_imageIndex = other.m_imageIndex;
    WarpCache::Drop();
}

bool BitmapObject::IsSameAs(const DrawObject& other, unsigned flags) const
{
    if (!PictureObject::IsSameAs(other, flags))
        return false;
    const auto& o = static_cast<const BitmapObject&>(other); // same class, checked above
    return SameResource(m_resource, o.m_resource) && m_imageIndex == o.m_imageIndex &&
           SameAdjustments(m_adjustments.get(), o.m_adjustments.get());
}

int BitmapObject::Accept(VisitorObject* visitor)
{
    return visitor ? visitor->VisitBitmapObject(this) : WALK_STOP;
}

BitmapResource* BitmapObject::GetDisplayResource() const
{
    if (m_adjustedResource)
        return m_adjustedResource.get();
    if (m_adjustments && !m_adjustments->CanApplyAtDrawTime())
        return nullptr;
    return m_resource.get();
}

void BitmapObject::SetResource(BitmapResource* resource)
{
    // A linked image may have changed size since it was placed: fold the
    // difference into the scale so the object keeps its extent.
    if (m_resource && !m_resource->IsEmbedded()) {
        const Kernel::PixelSize original = m_resource->GetOriginalSize();
        const CSize size = GetObjectSize();
        if (original.cx > 0 && original.cy > 0 && (original.cx != size.cx || original.cy != size.cy)) {
            SetSize(CSize(original.cx, original.cy));
            AddScale(O2DLtScale(double(size.cx) / original.cx, double(size.cy) / original.cy));
        }
    }
    m_resource = resource;
    WarpCache::Drop();
    if (m_resource) {
        const Kernel::PixelSize pixels = m_resource->GetOriginalSize();
        if (pixels.cx > 0 && pixels.cy > 0)
            SetSize(CSize(pixels.cx, pixels.cy));
        const int index = m_resource->GenerateBitmapSelectionIndex();
        if (index >= 0)
            m_imageIndex = index;
    }
    InvalidateBounds();
}

bool BitmapObject::AcceptResource(DocResource* resource)
{
    auto* bitmap = dynamic_cast<BitmapResource*>(resource);
    if (!bitmap)
        return false;
    SetResource(bitmap);
    return true;
}

void BitmapObject::ReleaseContent()
{
    m_resource.reset();
    WarpCache::Drop();
}

bool BitmapObject::SetPropertiesFromAnimatedGIF(IClassProperty* bag)
{
    DrawObject::SetProperties(bag);
    IClassProperty* pair = bag ? bag->GetChild(L"AnimatedGIFResource") : nullptr;
    if (!pair)
        return false;
    Kernel::CPtr<AnimatedGIFResource> gif;
    ReadResourceProperty(pair, L"Resource", gif);
    if (!gif || gif->GetResourceData().empty())
        return false;
    // The old object's box: its square under its scale.
    CRect box(0, 0, AnimatedGIFObject::kBoxSide, AnimatedGIFObject::kBoxSide);
    GetScale().ApplyTo(box);
    box.NormalizeRect();
    Kernel::CPtr<BitmapResource> bitmap(new BitmapResource(nullptr, true));
    bitmap->SetResourceData(gif->GetResourceData());
    const Kernel::PixelSize pixels = bitmap->GetOriginalSize();
    if (pixels.cx <= 0 || pixels.cy <= 0 || !bitmap->GetBitmap(false))
        return false;
    m_resource = bitmap;
    WarpCache::Drop();
    SetSize(CSize(pixels.cx, pixels.cy));
    // The first frame fills the box the animation had.
    if (!box.IsRectEmpty())
        SetScale(O2DLtScale(double(box.Width()) / pixels.cx, double(box.Height()) / pixels.cy));
    InvalidateBounds();
    UpdateWrapOutline();
    UpdateFixedPorts();
    return true;
}

std::unique_ptr<TreeConnection> BitmapObject::Disconnect()
{
    return DisconnectObject(*this, [this] { return std::make_unique<BitmapConnection>(this, true); });
}

void BitmapObject::SetAdjustments(const CFilterParams* adjustments, BitmapResource* adjusted, bool adjustmentsOnly)
{
    // A result of the old adjustments must not arrive after this.
    GetAdjustImageThread().CancelClient(this);
    m_adjustments = adjustments ? adjustments->Clone() : nullptr;
    WarpCache::Drop();
    if (!adjustmentsOnly) {
        if (m_adjustments && !m_adjustments->CanApplyAtDrawTime() && adjusted)
            m_adjustedResource = adjusted;
        else
            m_adjustedResource.reset();
        UpdateAdjustmentPending();
        if (m_adjustmentPending)
            ScheduleEffectUpdate(0, true);
    }
    Invalidate(kInvalidateDelay);
}

size_t BitmapObject::GetAdjustedDataSize() const
{
    return m_adjustedResource ? m_adjustedResource->GetDataSize() : 0;
}

DrawObject* BitmapObject::RunDueEffectUpdate(int resolution, bool force)
{
    if (m_adjustmentPending && m_resource) {
        const Kernel::CPtr<CLtBitmap> full =
            m_adjustments && !m_adjustments->CanApplyAtDrawTime() ? m_resource->GetBitmap(true) : nullptr;
        if (!full) {
            // Nothing to adjust: no job until the adjustments are set again.
            m_adjustmentPending = false;
        } else if (GetAdjustImageThread().Start(this, *full, *m_adjustments) != 0) {
            m_adjustmentPending = false;
            return nullptr;
        } else {
            ScheduleEffectUpdate(100, true); // the thread is full: later
            return nullptr;
        }
    }
    return PictureObject::RunDueEffectUpdate(resolution, force);
}

void BitmapObject::OnAdjustedImage(std::unique_ptr<Kernel::CBaseBitmap> result)
{
    if (!m_resource || !result || !m_adjustments || m_adjustments->CanApplyAtDrawTime())
        return;
    Kernel::CPtr<CLtBitmap> bitmap(new CLtBitmap);
    static_cast<Kernel::CBaseBitmap&>(*bitmap) = std::move(*result);
    Kernel::CPtr<BitmapResource> adjusted(new BitmapResource(m_resource->GetManager(), true));
    if (!adjusted->Attach(bitmap, true))
        return;
    m_adjustedResource = adjusted;
    m_adjustmentPending = false;
    WarpCache::Drop();
    Invalidate(kInvalidateDelay);
    if (GetParent())
        SendDocumentHint(8, this);
}

void BitmapObject::GiveAdjustmentsTo(PictureObject& target) const
{
    auto* bitmap = DynamicDowncast<BitmapObject>(static_cast<CObject*>(&target));
    if (bitmap && bitmap != this && m_adjustments)
        bitmap->SetAdjustments(m_adjustments.get());
}

void BitmapObject::UpdateAdjustmentPending()
{
    m_adjustmentPending = m_adjustments && !m_adjustments->CanApplyAtDrawTime() && !m_adjustedResource;
}

void BitmapObject::PickSubImage()
{
    if (!m_resource)
        return;
    const int index = m_resource->GenerateBitmapSelectionIndex();
    if (index >= 0)
        m_imageIndex = index;
}

bool BitmapObject::GetPixelSize(CSize& size) const
{
    if (!m_resource)
        return false;
    const Kernel::PixelSize pixels = m_resource->GetOriginalSize();
    size = CSize(pixels.cx, pixels.cy);
    return true;
}

CSize BitmapObject::GetNaturalSize() const
{
    if (!m_resource)
        return PictureObject::GetNaturalSize();
    const Kernel::PixelSize pixels = m_resource->GetOriginalSize();
    const double dpi = m_resource->GetOriginalRes();
    if (pixels.cx <= 0 || pixels.cy <= 0 || dpi <= 0)
        return PictureObject::GetNaturalSize();
    // A file may record a tiny resolution: the size stays within document units.
    auto units = [dpi](int32_t count) {
        return static_cast<int32_t>(std::min(std::round(count * 72000.0 / dpi), double(INT32_MAX)));
    };
    return CSize(units(pixels.cx), units(pixels.cy));
}

bool BitmapObject::HasValidContent()
{
    BitmapResource::ImageInfo info;
    if (!m_resource || !m_resource->GetImageInfo(info))
        return false;
    const CSize size = GetObjectSize();
    if (size.cx != 0 && size.cy != 0)
        return true;
    SetSize(CSize(info.size.cx, info.size.cy));
    return info.size.cx != 0 && info.size.cy != 0;
}

void BitmapObject::InitialiseInRect(const CRect& rect)
{
    const CSize size = GetObjectSize();
    FitPictureInRect(*this, CRect(0, 0, size.cx, size.cy), rect);
}

CExportCacheData& BitmapObject::EnsureExportCacheData()
{
    if (!m_exportCache)
        m_exportCache = std::make_unique<CExportCacheData>();
    return *m_exportCache;
}

void BitmapObject::SetExportCacheBusy(bool busy)
{
    std::lock_guard lock(m_exportCacheLock);
    m_exportCacheBusy = busy;
}

bool BitmapObject::IsExportCacheBusy() const
{
    std::lock_guard lock(m_exportCacheLock);
    return m_exportCacheBusy;
}

bool BitmapObject::HitTest(int32_t x, int32_t y, int32_t tolerance, bool strict)
{
    if (GetClipArea().HasPoints())
        return PictureObject::HitTest(x, y, tolerance, strict);
    const Kernel::CPtr<CLtBitmap> bitmap = m_resource ? m_resource->GetBitmap(false) : nullptr;
    const CTransparencyAttributes* transparency = GetTransparencyAttributes();
    if (!bitmap || !(bitmap->IsTransparent() || (transparency && transparency->IsTransparent())))
        return PictureObject::HitTest(x, y, tolerance, false);
    return HitTestAlpha(x, y, tolerance, strict);
}

bool BitmapObject::SetSubsampleLevel(int index, bool fullLoad)
{
    return m_resource && m_resource->SetSubSamplingIndex(index, false, true, fullLoad);
}

void BitmapObject::DrawContent(CRenderContext& rc, const CRect& rect)
{
    BitmapResource* resource = GetDisplayResource();
    if (!resource) {
        PictureObject::DrawContent(rc, rect);
        return;
    }
    if (m_imageIndex > 0 && resource->GetBitmapSelectionIndex() != m_imageIndex)
        resource->SetBitmapSelectionIndex(m_imageIndex);
    bool full = true;
    const bool fromCache = LoadFromExportCache(rc, *resource);
    PrepareSubsampleLevel(rc, *resource, rect, full, fromCache);
    // The converted copy stands in for the first screen drawing only.
    if (m_exportCache)
        m_exportCache->SetLoadFromCache(false);
    const Kernel::CPtr<CLtBitmap> bitmap = resource->GetBitmap(full);
    if (!bitmap) {
        PictureObject::DrawContent(rc, rect);
        return;
    }
    const bool adjust = m_adjustments && !m_adjustedResource && m_adjustments->CanApplyAtDrawTime();
    // Under a warp the picture is bent once and kept, not on every draw;
    // not while the export cache's worker holds the picture (it draws it too).
    if (rc.GetTopMesh() && !IsExportCacheBusy() &&
        DrawWarped(rc, bitmap, rect, adjust ? m_adjustments.get() : nullptr))
        return;
    if (adjust)
        rc.PushImageAdjustments(*m_adjustments);
    // A mask decoration cuts the picture; without a mask to draw through it is drawn whole.
    DecorationMask mask;
    if (HasMaskDecoration() && mask.Build(rc, *this, rect))
        rc.DrawBitmap(*bitmap, rect.left, rect.top, rect.right, rect.bottom, mask.GetBitmap(), mask.GetOrigin().x,
                      mask.GetOrigin().y);
    else
        rc.DrawBitmap(*bitmap, rect.left, rect.top, rect.right, rect.bottom);
    if (adjust)
        rc.PopImageAdjustments();
}

bool BitmapObject::LoadFromExportCache(CRenderContext& rc, BitmapResource& resource)
{
    if (!m_exportCache || !m_exportCache->GetLoadFromCache() || !dynamic_cast<CScreenRC*>(&rc))
        return false;
    // A record read with the document names no folder yet: the document's cache has it.
    if (m_exportCache->GetCachePath().empty())
        if (KendrelDoc* document = GetDocument())
            m_exportCache->SetCachePath(document->GetExportCacheFolder());
    return resource.LoadFromExportCache(*m_exportCache);
}

void BitmapObject::PrepareSubsampleLevel(CRenderContext& rc, BitmapResource& resource, const CRect& rect, bool& full,
                                         bool fromCache)
{
    // Vector output (PDF, print) and contexts that ask for it get the full image.
    full = !rc.HasRasterDpi() || !rc.AllowSubsampled() || rc.GetDrawMode() == 6;
    // The full image is decoded apart from the levels (a bitmap the drawing
    // holds), so a level change meanwhile cannot take detail from it; while
    // full size is locked by another drawing, this one uses it too.
    if (full || resource.SubSampleLevelLocked()) {
        full = true;
        return;
    }
    CRect device = rect;
    rc.GetRasterTransform().ApplyTo(device);
    device.NormalizeRect();
    const int level = resource.GetNearestSubsampledIndex(Kernel::PixelSize{device.Width(), device.Height()});
    if (level < 0)
        return;
    KendrelDoc* document = rc.AllowThreadedLoad() ? GetDocument() : nullptr;
    // Setting the level drops the export cache's copy: only on a change, or
    // in the background when the copy was just taken to draw at once.
    if (level == resource.GetSubSamplingIndex() && !(fromCache && document))
        return;
    if (document)
        document->QueueBitmapSubsample(this, level); // drawn as it is meanwhile
    else
        resource.SetSubSamplingIndex(level);
}

void BitmapObject::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    PictureObject::Serialize(ar);
    SerializeResourceRef(ar, m_resource);
    // Brightness and contrast of old records; never written any more.
    std::unique_ptr<CColourAttributes> legacy;
    SerializeOptionalOwned(ar, legacy);
    if (ar.IsLoading()) {
        if (schema < 1)
            DropLegacyWhiteFill(*this);
        m_adjustments.reset();
        m_adjustedResource.reset();
        if (schema < 3) {
            const CColourAttributes levels = legacy ? *legacy : CColourAttributes();
            if (levels.GetBrightness() != 0 || levels.GetContrast() != 0)
                m_adjustments = std::make_unique<CBrightnessContrastParams>(
                    static_cast<int>(levels.GetBrightness() * kLegacyLevelScale),
                    static_cast<int>(levels.GetContrast() * kLegacyLevelScale));
        }
    }
    if (schema >= 3)
        SerializeOptionalOwned(ar, m_adjustments);
    if (ar.IsLoading()) {
        UpdateAdjustmentPending();
        WarpCache::Drop();
    }
}

bool BitmapObject::GetProperties(IClassProperty* bag) const
{
    PictureObject::GetProperties(bag);
    WriteResourceProperty(bag, L"BitmapResource", m_resource.get());
    // The adjustments have no named form of their own: their record, as hex.
    // A document's own save (not an automatic one) keeps the picture's
    // converted copy in the export cache.
    long autoSave = -1;
    if (m_exportCache && bag->GetSession() && bag->GetSession()->GetEnum(L"AutoSaveStatus", autoSave) && autoSave == 0)
        m_exportCache->SetPersistedImage(true);
    if (m_adjustments)
        PropWriteString(bag, L"FilterParams", ToHex(ArchivedBytes(*m_adjustments)));
    if (m_exportCache)
        WritePropertyObject(bag, L"ExportCache", m_exportCache.get());
    PropWriteInt(bag, L"BmpSelIdx", m_imageIndex, 0);
    // Without it the adjusted image is made again after opening: smaller
    // files for the price of the time.
    if (GetAppSettingBool(L"Adjustment Persistence", true))
        WriteResourceProperty(bag, L"AdjustedResource", m_adjustedResource.get());
    return true;
}

bool BitmapObject::SetProperties(IClassProperty* bag)
{
    PictureObject::SetProperties(bag);
    ReadResourceProperty(bag, L"BitmapResource", m_resource);
    std::wstring hex;
    std::string bytes;
    if (PropReadString(bag, L"FilterParams", hex) && FromHex(hex, bytes)) {
        std::unique_ptr<CObject> read = ObjectFromArchivedBytes(bytes, RUNTIME_CLASS(CFilterParams));
        if (read)
            m_adjustments.reset(static_cast<CFilterParams*>(read.release()));
    } else if (bag->GetLoadDefaults()) {
        m_adjustments.reset();
    }
    ReadOptionalOwnedKeep(bag, L"ExportCache", m_exportCache);
    // A copy kept with the saved document is shown on screen before the picture is decoded.
    if (m_exportCache && m_exportCache->IsPersistedImage())
        m_exportCache->SetLoadFromCache(true);
    PropReadInt(bag, L"BmpSelIdx", m_imageIndex, 0);
    ReadResourceProperty(bag, L"AdjustedResource", m_adjustedResource);
    if (!m_adjustedResource && m_resource)
        if (IClassProperty* node = bag->GetChild(L"AdjustedBitmap"))
            m_adjustedResource = FilterManager::GetInstance().ImportImageProperty(node, m_resource->GetManager());
    UpdateAdjustmentPending();
    WarpCache::Drop();
    return true;
}

void BitmapObject::RecalcBounds()
{
    PictureObject::RecalcBounds();
    CRect warped;
    if (!GetWarpedBounds(warped) || !IsWarped())
        return;
    // The base and path boxes stay the picture's own rectangle: the warp is
    // laid over them. (The boxes are valid here, so this reads them as set.)
    const CRect base = GetBaseBBox();
    SetBoxes(warped, base.IsRectEmpty() ? warped : base, warped);
}

std::wstring BitmapObject::GetKindDisplayName() const
{
    return ResText(5205, L"Bitmap");
}

std::wstring BitmapObject::GetTypeName() const
{
    if (!m_resource)
        return ResText(2213, L"Picture");
    return ResourceTypeName(1438, 1439, m_resource->IsEmbedded(), m_resource->GetFileName(), GetKindDisplayName());
}
