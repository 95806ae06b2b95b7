// The draw-object part of an object's archive record. Every field since the
// first schema is read, converting old data; the writer writes the newest.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/OwnedObjectIO.h"
#include "attributes/WebExportInfo.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/OCTranslate.h"
#include "platform/geometry/O2DArchive.h"
#include "platform/geometry/O2DCurve.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/graphics/GDIPersist.h"
#include "document/core/MergeTokens.h"
#include "platform/geometry/OCFFRect.h"

#include <algorithm>
#include <vector>

using namespace OrvelGDI;

namespace {

template <class T>
void SerializeOwned(CArchive& ar, DefaultedAttribute<T>& object)
{
    if (ar.IsStoring()) {
        // The archive maps objects by address: a shared default would be
        // written as a reference to the first object that wrote it.
        ar.WriteObject(object.GetOwned());
    } else {
        object.reset();
        object = ReadOwned<T>(ar);
    }
}

void ReadObsoleteString(CArchive& ar)
{
    std::wstring discard;
    OCFF::Serialize(ar, discard);
}

// The objects whose records are being written on this thread, innermost
// last. An object met again would nest its record inside itself: that happens
// when a record is written straight through Serialize rather than through
// WriteObject, and its ports then write their owner as a new object.
class StoreGuard {
public:
    StoreGuard(CArchive& ar, const DrawObject* object) : m_active(ar.IsStoring())
    {
        if (!m_active)
            return;
        if (std::find(Stack().begin(), Stack().end(), object) != Stack().end() ||
            Stack().size() >= kMaxNesting)
            ar.ThrowArchive(CArchiveException::genericException);
        Stack().push_back(object);
    }
    ~StoreGuard()
    {
        if (m_active)
            Stack().pop_back();
    }
    StoreGuard(const StoreGuard&) = delete;
    StoreGuard& operator=(const StoreGuard&) = delete;

private:
    // A reader takes objects nested up to its limit; the innermost object's
    // own records (its fills) take one level more.
    static constexpr size_t kMaxNesting = CArchive::kMaxObjectDepth - 1;

    static std::vector<const DrawObject*>& Stack()
    {
        thread_local std::vector<const DrawObject*> stack;
        return stack;
    }
    bool m_active;
};

} // namespace

void DrawObject::SerializeClipArea(CArchive& ar, int schema)
{
    if (ar.IsStoring() || schema >= 15) {
        m_clipArea.Serialize(ar);
        return;
    }
    m_clipArea.DeleteAll();
    if (schema >= 6) {
        O2DCurve curve;
        curve.Serialize(ar);
        if (curve.GetPointCount() > 0)
            m_clipArea.Add(std::move(curve));
        return;
    }
    std::vector<CPoint> points;
    O2DArchive::Points(ar, points);
    if (points.empty())
        return;
    O2DCurve& curve = m_clipArea.AddNew();
    curve.StartCurve(points.front());
    for (size_t i = 1; i < points.size(); ++i)
        curve.AddLine(points[i]);
}

void DrawObject::Serialize(CArchive& ar)
{
    // Deeper than a reader accepts, or inside itself: refused before a byte
    // of the record is written.
    const StoreGuard guard(ar, this);
    const bool storing = ar.IsStoring();
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (schema < 0 || schema > kSchema)
        ar.ThrowArchive(CArchiveException::badSchema);
    Tree::Serialize(ar);

    if (storing)
        MakeBoxesValid();
    OCFF::Serialize(ar, m_bbox);
    if (schema >= 30)
        OCFF::Serialize(ar, m_pathBBox);
    if (schema >= 7)
        OCFF::Serialize(ar, m_visibleBBox);
    if (schema >= 11)
        OCFF::Serialize(ar, m_baseBBox);
    if (!storing) {
        // Boxes of records before schema 30 lack PathBBox: recompute them.
        m_boxesValid = schema >= 30;
        if (schema < 30)
            m_pathBBox.SetRectEmpty();
    }

    m_transform.Serialize(ar);
    m_scale.Serialize(ar);
    OCFF::Serialize(ar, m_size.cx);
    OCFF::Serialize(ar, m_size.cy);

    SerializeOwned(ar, m_brushFill);
    LoseBrushShade();
    SerializeOwned(ar, m_brushTransparency);
    SerializeOwned(ar, m_penFill);
    SerializeOwned(ar, m_penTransparency);
    SerializeOwned(ar, m_lineStyle);

    m_wrapOutline.Serialize(ar);
    OCFF::SerializeAsBool(ar, m_customWrapOutline);
    OCFF::SerializeAsBool(ar, m_cropToWrap);
    SerializeOptionalOwned(ar, m_hyperlink);
    SerializeClipArea(ar, schema);
    SerializeOptionalOwned(ar, m_webExportInfo);
    OCFF::Serialize(ar, m_label);
    if (!storing)
        OCTranslate::Translate(OCTranslate::LABEL_TEXT, m_label);
    if (schema >= 7)
        DrawEffect::Serialize(ar);
    if (schema >= 8)
        SerializeOptionalOwned(ar, m_border);
    if (!storing && schema >= 9 && schema <= 12)
        ReadObsoleteString(ar);
    if (schema >= 10)
        OCFF::SerializeAsBool(ar, m_locked);
    if (schema >= 12) {
        OCFF::Serialize(ar, m_anchorName);
        if (!storing)
            OCTranslate::Translate(OCTranslate::ANCHOR_NAME, m_anchorName);
    }
    if (schema >= 13) {
        OCCryptoID key = GetStyleKey();
        if (schema >= 16)
            key.Serialize(ar);
        else
            key.SerializeFromDWORD(ar);
        if (!storing)
            TakeStoredStyleKey(key);
    }

    if (schema >= 14) {
        // The hidden chain: each object, then no object. Records before the
        // newest schema hold only the first object.
        if (storing) {
            for (DrawObject* h = m_hiddenObject; h; h = AsDrawObject(h->GetNextSibling()))
                ar.WriteObject(h);
            ar.WriteObject(nullptr);
        } else {
            DeleteHiddenChain();
            while (auto* h = static_cast<DrawObject*>(ar.ReadNewObject(RUNTIME_CLASS(DrawObject)))) {
                AppendHiddenObject(h);
                if (schema < kSchema)
                    break;
            }
        }
    }

    bool noScale = m_noScale, stretch = m_stretchToFit, fitMin = m_scaleToFitMin, fitMax = m_scaleToFitMax;
    if (schema >= 17) {
        OCFF::SerializeAsBool(ar, m_isMergeField);
        OCFF::SerializeAsBool(ar, m_isFrameObject);
        OCFF::SerializeAsBool(ar, stretch);
        OCFF::SerializeAsBool(ar, fitMin);
        OCFF::Serialize(ar, m_frameAlignment);
        OCFF::Serialize(ar, m_mergeField);
    }
    if (schema >= 18)
        OCFF::Serialize(ar, m_outlineApply);
    if (schema >= 20)
        HTMLAnnotationListOwner::Serialize(ar);
    if (!storing && (schema == 21 || schema == 22)) {
        bool obsolete = false;
        OCFF::SerializeAsBool(ar, obsolete);
    }
    if (!storing && schema == 22) {
        bool obsoleteFlag = false;
        int32_t obsoleteNumber = 0;
        OCFF::SerializeAsBool(ar, obsoleteFlag);
        OCFF::Serialize(ar, obsoleteNumber);
    }
    if (schema >= 23) {
        bool hasWebForm = m_webFormInfo != nullptr;
        OCFF::SerializeAsBool(ar, hasWebForm);
        if (hasWebForm)
            GetWebFormObjectInfo(true)->Serialize(ar);
        else if (!storing)
            m_webFormInfo.reset();
    }
    if (schema >= 24)
        OCFF::Serialize(ar, m_objectID);
    if (schema >= 25)
        OCFF::Serialize(ar, m_attachedToBottom);
    if (schema >= 26) {
        int32_t obsolete = 0;
        OCFF::Serialize(ar, m_writeIdObject);
        OCFF::Serialize(ar, obsolete);
        OCFF::Serialize(ar, m_writeIdRow);
        OCFF::Serialize(ar, m_writeIdCell);
    }
    // Records before schema 27 did not know the fill fit: a picture read from
    // one is marked so that its fit is worked out again.
    auto* picture = DynamicDowncast<PictureObject>(static_cast<CObject*>(this));
    if (picture)
        picture->SetLegacyFit(!storing);
    if (!storing)
        fitMax = false;
    if (schema >= 27 && picture)
        picture->SetLegacyFit(false);
    if (schema >= 27)
        OCFF::SerializeAsBool(ar, fitMax);
    if (schema >= 28) {
        Connectable::Serialize(ar);
        // Ports belong to the object whose record holds them, whatever owner
        // a damaged record names.
        if (!storing)
            for (int i = 0; i < GetPortCount(); ++i)
                GetPort(i)->SetObject(this);
    }
    if (schema >= 29) {
        OCFF::Serialize(ar, m_possStickiness);
        OCFF::Serialize(ar, m_stickiness);
    }
    if (schema >= 31)
        OCFF::SerializeAsBool(ar, noScale);

    // The anchor's title and include flag: written as well as read, so that a
    // record reads back as it was written.
    if (storing) {
        if (schema >= 32) {
            std::wstring title = m_anchorInfo ? m_anchorInfo->GetTitle() : std::wstring();
            EncodeMergeTokens(title);
            bool include = m_anchorInfo && m_anchorInfo->GetIncludeInNav();
            OCFF::Serialize(ar, title);
            OCFF::Serialize(ar, include);
        }
    } else {
        if (schema >= 32) {
            std::wstring title;
            bool include = false;
            OCFF::Serialize(ar, title);
            DecodeMergeTokens(title);
            OCFF::Serialize(ar, include);
            m_anchorInfo =
                include || !title.empty() ? std::make_unique<AnchorInfo>(std::move(title), include) : nullptr;
        } else {
            m_anchorInfo = std::make_unique<AnchorInfo>(m_anchorName, true);
        }
        ApplyFitFlags(fitMax, fitMin, stretch, noScale);
    }
    // Ids read with the object are taken, so ids made later do not repeat them.
    auto* document = DynamicDowncast<KendrelDoc>(ar.GetDocument());
    if (document && !storing)
        document->RegisterHtmlId(m_objectID, GetHtmlIdPrefix());
    if (document)
        document->StepCurrentLongOp();
    ConvertClickAnnotation();
}
