// The named-property form of the draw-object part of every object: only
// values that differ from their defaults are written, unless the bag saves
// defaults. Reading repairs missing or broken fills.
#include "objects/DrawObject.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/OwnedObjectIO.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "objects/DrawObjectReplaceSink.h"
#include "objects/SharedFills.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCTranslate.h"
#include "platform/common/props/IPropSession.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CLineStyle.h"
#include "platform/kernel/CVariant.h"
#include "document/core/MergeTokens.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/site/actions/WebActionList.h"

using namespace OrvelGDI;

namespace {

constexpr int kFirstNamedScaleOptionVersion = 0x60F; // 1551

// Writers map objects by address (a second write becomes a reference): a
// shared default gets the object's own copy before it is written.
template <class T>
void WriteAttribute(IClassProperty* bag, const wchar_t* key, DefaultedAttribute<T>& value)
{
    WritePropertyObject(bag, key, value.GetOwned());
}

void WriteFill(IClassProperty* bag, const wchar_t* key, DefaultedAttribute<CFill>& fill, bool evenNoneWithShade)
{
    if (!fill)
        return;
    if (!fill->IsNone() || (evenNoneWithShade && fill->GetShade() != 0) || bag->GetSaveDefaults())
        WriteAttribute(bag, key, fill);
}

const CFill& NoneOfKind(bool transparency)
{
    return transparency ? SharedFills::NoTransparency() : SharedFills::None();
}

std::wstring BrokenFillWarning()
{
    std::wstring text;
    return OCResString::Lookup(2629, text) ? text : std::wstring(L"One or more bitmap fills were missing or broken.");
}

AttachOption FixAttach(ScaleOption scale, AttachOption attach)
{
    switch (scale) {
    case ScaleOption::Proportional: return AttachOption::Centre;
    case ScaleOption::Grid:
    case ScaleOption::Pinned: return AttachOption::Start;
    default: return attach;
    }
}

} // namespace

bool DrawObject::GetProperties(IClassProperty* bag, bool skipChildren) const
{
    auto* self = const_cast<DrawObject*>(this);
    if (!skipChildren)
        GetChildrenProperties(bag);
    DrawEffect::GetProperties(bag);
    HTMLAnnotationListOwner::WriteProperties(bag);
    WriteUserPorts(bag);

    self->MakeBoxesValid();
    WriteRectProperty(bag, L"BBox", m_bbox, CRect());
    WriteRectProperty(bag, L"PathBBox", m_pathBBox, m_bbox);
    WriteRectProperty(bag, L"BaseBBox", m_baseBBox, m_bbox);
    WriteRectProperty(bag, L"VisibleBBox", m_visibleBBox, m_baseBBox);
    if (!m_transform.IsIdentity() || bag->GetSaveDefaults())
        bag->AddAttribute(L"Transform", m_transform.ToVariant());
    if (!m_scale.IsIdentity() || bag->GetSaveDefaults())
        m_scale.GetProperties(bag->AddProperty(L"Scale"));
    WritePointProperty(bag, L"Size", CPoint(m_size.cx, m_size.cy), CPoint());

    WriteFill(bag, L"BrushFill", self->m_brushFill, true);
    WriteFill(bag, L"BrushTransparency", self->m_brushTransparency, false);
    WriteFill(bag, L"PenFill", self->m_penFill, false);
    WriteFill(bag, L"PenTransparency", self->m_penTransparency, false);
    if (m_lineStyle && (!m_lineStyle->IsNone() || bag->GetSaveDefaults()))
        WriteAttribute(bag, L"LineStyle", self->m_lineStyle);

    PutChildProperties(bag, L"WrapOutline", m_wrapOutline);
    PropWriteBool(bag, L"IsCustomWrapOutline", m_customWrapOutline, false);
    PropWriteBool(bag, L"IsCropToWrap", m_cropToWrap, false);
    if (m_hyperlink)
        WritePropertyObject(bag, L"Hyperlink", m_hyperlink.get());
    if (!m_clipArea.IsEmpty() || bag->GetSaveDefaults())
        m_clipArea.GetProperties(bag->AddProperty(L"ClipArea"));
    PropWriteInt(bag, L"ClipFeather", m_clipFeather, 0);
    if (m_webExportInfo)
        WritePropertyObject(bag, L"WebExportInfo", m_webExportInfo.get());
    if (m_label != DefaultLabel() || bag->GetSaveDefaults())
        bag->AddAttribute(L"Label", CVariant(m_label));
    if (m_border)
        WritePropertyObject(bag, L"Border", m_border.get());
    if (m_decoration) {
        const wchar_t* key = m_decoration->IsBackDecoration()    ? L"BackDecoration"
                             : m_decoration->IsFrontDecoration() ? L"FrontDecoration"
                             : m_decoration->IsMaskDecoration()  ? L"MaskDecoration"
                                                                 : nullptr;
        if (key)
            WritePropertyObject(bag, key, m_decoration.get());
    }
    PropWriteBool(bag, L"Locked", m_locked, false);
    PropWriteString(bag, L"AnchorName", m_anchorName);
    if (m_anchorInfo) {
        IClassProperty* node = bag->AddProperty(L"AnchorInfo");
        PropWriteString(node, L"Title", m_anchorInfo->GetTitle());
        PropWriteBool(node, L"IncludeInNav", m_anchorInfo->GetIncludeInNav(), false);
    }
    if (const OCCryptoID key = GetStyleKey(); !key.IsNull())
        key.GetProperties(bag->AddProperty(L"ObStyleId"));
    if (m_hiddenObject) {
        std::vector<const IPropHandler*> chain;
        for (const DrawObject* h = m_hiddenObject; h;
             h = DynamicDowncast<DrawObject>(static_cast<const CObject*>(h->GetNextSibling())))
            chain.push_back(h);
        WritePropertyObjectList(bag, L"HiddenObject", chain.begin(), chain.end());
    }
    PropWriteBool(bag, L"IsMergeField", m_isMergeField, false);
    PropWriteBool(bag, L"IsFrameObject", m_isFrameObject, false);
    PropWriteBool(bag, L"NoScale", m_noScale, false);
    PropWriteBool(bag, L"StretchToFit", m_stretchToFit, false);
    PropWriteBool(bag, L"ScaleToFitMin", m_scaleToFitMin, false);
    PropWriteBool(bag, L"ScaleToFitMax", m_scaleToFitMax, true);
    PropWriteInt(bag, L"FrameAlignment", m_frameAlignment, 4);
    PropWriteDword(bag, L"OutlineApply", m_outlineApply, 15);
    PropWriteBool(bag, L"IsAttachedToRight", m_attachedToRight, false);
    PropWriteBool(bag, L"IsAttachedToBottom", m_attachedToBottom, false);
    WriteEnumProperty(bag, L"ScaleOptionX", m_scaleOptionX, ScaleOption::Grid);
    WriteEnumProperty(bag, L"ScaleOptionY", m_scaleOptionY, ScaleOption::Grid);
    WriteEnumProperty(bag, L"AttachOptionX", m_attachOptionX, AttachOption::Start);
    WriteEnumProperty(bag, L"AttachOptionY", m_attachOptionY, AttachOption::Start);
    PropWriteInt(bag, L"PossStickiness", m_possStickiness, 0);
    PropWriteInt(bag, L"Stickiness", m_stickiness, 0);
    PropWriteString(bag, L"MergeField", m_mergeField);
    PropWriteString(bag, L"ObjectName", m_objectName);
    PropWriteInt(bag, L"PolyFillMode", m_polyFillMode, 1);
    if (m_rotationCentreSet && m_rotationCentre != self->GetPathBBox().CenterPoint())
        WritePointProperty(bag, L"RotationCentre", m_rotationCentre, CPoint());
    if (m_navOptions)
        WritePropertyObject(bag, L"NavTreeOptions", m_navOptions.get());
    if (m_menuOptions)
        WritePropertyObject(bag, L"MenuOptions", m_menuOptions.get());
    if (m_webActions)
        PutChildProperties(bag, L"WebActionList", *m_webActions);
    if (m_webFormInfo)
        m_webFormInfo->GetProperties(bag->AddProperty(L"WebFormObjectInfo"));
    PropWriteString(bag, L"ObjectID", m_objectID);
    PropWriteInt(bag, L"WriteIdObject", m_writeIdObject, 0);
    PropWriteInt(bag, L"WriteIdRow", m_writeIdRow, 0);
    PropWriteInt(bag, L"WriteIdCell", m_writeIdCell, 0);
    WriteSymbiotes(bag);
    return true;
}

void DrawObject::ReadFillProperty(IClassProperty* bag, const wchar_t* key, DefaultedAttribute<CFill>& fill,
                                  bool transparency)
{
    fill.reset();
    CFill* read = nullptr;
    int error = 0;
    if (ReadPropertyObject(bag, key, read, nullptr, error))
        fill.reset(read);
    if (!fill)
        fill.SetShared(NoneOfKind(transparency));
    if (!fill->IsValid()) {
        if (IPropSession* session = bag->GetSession())
            session->AddWarning(BrokenFillWarning());
        fill.SetShared(NoneOfKind(transparency));
    }
}

bool DrawObject::SetProperties(IClassProperty* bag)
{
    return SetProperties(bag, false);
}

bool DrawObject::SetProperties(IClassProperty* bag, bool skipChildren)
{
    if (!skipChildren)
        LoadChildren(bag, DrawObjectReplaceSink::Current());
    DrawEffect::SetProperties(bag);
    HTMLAnnotationListOwner::ReadProperties(bag);
    ReadUserPorts(bag, this);

    m_boxesValid = true; // the stored boxes are current
    ReadRectProperty(bag, L"BBox", m_bbox, CRect());
    if (!ReadRectProperty(bag, L"PathBBox", m_pathBBox))
        m_pathBBox = m_bbox;
    if (!ReadRectProperty(bag, L"BaseBBox", m_baseBBox))
        m_baseBBox = m_bbox;
    if (!ReadRectProperty(bag, L"VisibleBBox", m_visibleBBox))
        m_visibleBBox = m_baseBBox;

    CVariant v;
    if (!bag->GetAttribute(L"Transform", v) || !m_transform.FromVariant(v))
        m_transform.SetIdentity();
    IClassProperty* scale = bag->GetChild(L"Scale");
    if (!scale || !m_scale.SetProperties(scale))
        m_scale = O2DLtScale();
    CPoint size;
    ReadPointProperty(bag, L"Size", size, CPoint());
    m_size = CSize(size.x, size.y);

    ReadFillProperty(bag, L"BrushFill", m_brushFill, false);
    ReadFillProperty(bag, L"BrushTransparency", m_brushTransparency, true);
    ReadFillProperty(bag, L"PenFill", m_penFill, false);
    ReadFillProperty(bag, L"PenTransparency", m_penTransparency, true);
    {
        m_lineStyle.reset();
        CLineStyle* read = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, L"LineStyle", read, nullptr, error))
            m_lineStyle.reset(read);
        else
            m_lineStyle.SetShared(SharedFills::NoLine());
    }

    if (!GetChildProperties(bag, L"WrapOutline", m_wrapOutline))
        m_wrapOutline.Reset();
    PropReadBool(bag, L"IsCustomWrapOutline", m_customWrapOutline, false);
    PropReadBool(bag, L"IsCropToWrap", m_cropToWrap, false);
    ReadOptionalOwnedKeep(bag, L"Hyperlink", m_hyperlink);
    ReadOptionalOwnedKeep(bag, L"WebExportInfo", m_webExportInfo);
    if (IClassProperty* clip = bag->GetChild(L"ClipArea"))
        m_clipArea.SetProperties(clip);
    else
        m_clipArea.DeleteAll();
    PropReadInt(bag, L"ClipFeather", m_clipFeather, 0);
    PropReadStringDefault(bag, L"Label", m_label, DefaultLabel());
    ReadOptionalOwnedKeep(bag, L"Border", m_border);
    for (const wchar_t* key : {L"FrontDecoration", L"BackDecoration", L"MaskDecoration"}) {
        if (!bag->GetChild(key))
            continue;
        DrawObject* read = nullptr;
        int error = 0;
        if (ReadPropertyObject(bag, key, read, nullptr, error))
            m_decoration.reset(read);
        break;
    }
    PropReadBool(bag, L"Locked", m_locked, false);
    PropReadStringOrEmpty(bag, L"AnchorName", m_anchorName);

    m_anchorInfo.reset();
    if (IClassProperty* node = bag->GetChild(L"AnchorInfo")) {
        m_anchorInfo = std::make_unique<AnchorInfo>();
        std::wstring title;
        bool include = false;
        PropReadStringOrEmpty(node, L"Title", title);
        PropReadBool(node, L"IncludeInNav", include, false);
        m_anchorInfo->SetTitle(std::move(title));
        m_anchorInfo->SetIncludeInNav(include);
    } else {
        bool include = false;
        std::wstring title;
        PropReadBool(bag, L"IncludeAnchorInNav", include, false);
        ReadHtmlStringProperty(bag, L"AnchorTitle", title);
        if (include)
            m_anchorInfo = std::make_unique<AnchorInfo>(std::move(title), true);
    }

    if (IClassProperty* node = bag->GetChild(L"ObStyleId")) {
        OCCryptoID key;
        if (key.SetProperties(node))
            TakeStoredStyleKey(key);
    }
    if (bag->GetChild(L"HiddenObject")) {
        std::vector<DrawObject*> chain;
        ReadPropertyObjectList(bag, L"HiddenObject", chain);
        DeleteHiddenChain();
        for (DrawObject* h : chain)
            if (h)
                AppendHiddenObject(h);
    }

    bool noScale = m_noScale, stretch = m_stretchToFit, fitMin = m_scaleToFitMin, fitMax = m_scaleToFitMax;
    PropReadBool(bag, L"IsMergeField", m_isMergeField, false);
    PropReadBool(bag, L"IsFrameObject", m_isFrameObject, false);
    PropReadBool(bag, L"NoScale", noScale, false);
    PropReadBool(bag, L"StretchToFit", stretch, false);
    PropReadBool(bag, L"ScaleToFitMin", fitMin, false);
    PropReadBool(bag, L"ScaleToFitMax", fitMax, true);
    PropReadInt(bag, L"FrameAlignment", m_frameAlignment, 4);
    PropReadInt(bag, L"OutlineApply", m_outlineApply, 15u);
    PropReadBool(bag, L"IsAttachedToRight", m_attachedToRight, false);
    PropReadBool(bag, L"IsAttachedToBottom", m_attachedToBottom, false);

    IPropSession* session = bag->GetSession();
    const int version = session ? session->GetVersion() : 0;
    if (version != 0 && version < kFirstNamedScaleOptionVersion) {
        int32_t x = static_cast<int32_t>(m_scaleOptionX), y = static_cast<int32_t>(m_scaleOptionY);
        PropReadInt(bag, L"ScaleOptionX", x, 0);
        PropReadInt(bag, L"ScaleOptionY", y, 0);
        auto valid = [](int32_t n) { return n >= 0 && n <= 3 ? static_cast<ScaleOption>(n) : ScaleOption::Grid; };
        m_scaleOptionX = valid(x);
        m_scaleOptionY = valid(y);
    } else {
        ReadEnumProperty(bag, L"ScaleOptionX", m_scaleOptionX, ScaleOption::Grid);
        ReadEnumProperty(bag, L"ScaleOptionY", m_scaleOptionY, ScaleOption::Grid);
    }
    ReadEnumProperty(bag, L"AttachOptionX", m_attachOptionX, AttachOption::Start);
    ReadEnumProperty(bag, L"AttachOptionY", m_attachOptionY, AttachOption::Start);
    m_attachOptionX = FixAttach(m_scaleOptionX, m_attachOptionX);
    m_attachOptionY = FixAttach(m_scaleOptionY, m_attachOptionY);

    int32_t poss = m_possStickiness, stick = m_stickiness;
    PropReadInt(bag, L"PossStickiness", poss, 0);
    PropReadInt(bag, L"Stickiness", stick, 0);
    m_possStickiness = static_cast<uint8_t>(poss);
    m_stickiness = static_cast<uint8_t>(stick);
    PropReadStringOrEmpty(bag, L"MergeField", m_mergeField);
    m_rotationCentreSet = ReadPointProperty(bag, L"RotationCentre", m_rotationCentre);
    PropReadStringOrEmpty(bag, L"ObjectName", m_objectName);
    PropReadInt(bag, L"PolyFillMode", m_polyFillMode, 1);
    ReadOptionalOwnedKeep(bag, L"NavTreeOptions", m_navOptions);
    ReadOptionalOwnedKeep(bag, L"MenuOptions", m_menuOptions);
    if (bag->GetChild(L"WebActionList"))
        GetChildProperties(bag, L"WebActionList", *GetWebActionList(true));
    else
        m_webActions.reset();
    if (IClassProperty* node = bag->GetChild(L"WebFormObjectInfo"))
        GetWebFormObjectInfo(true)->SetProperties(node);
    PropReadStringOrEmpty(bag, L"ObjectID", m_objectID);
    PropReadInt(bag, L"WriteIdObject", m_writeIdObject, 0);
    PropReadInt(bag, L"WriteIdRow", m_writeIdRow, 0);
    PropReadInt(bag, L"WriteIdCell", m_writeIdCell, 0);

    LoseBrushShade();
    OCTranslate::Translate(OCTranslate::LABEL_TEXT, m_label);
    OCTranslate::Translate(OCTranslate::ANCHOR_NAME, m_anchorName);
    ApplyFitFlags(fitMax, fitMin, stretch, noScale);
    ReadSymbiotes(bag);
    ConvertClickAnnotation();
    // The document's long operation is stepped by the session, once for
    // each object record it reads (KendrelDoc::AttachSession).
    if (session)
        if (auto* doc = DynamicDowncast<KendrelDoc>(session->GetDocument()))
            doc->RegisterHtmlId(m_objectID, GetHtmlIdPrefix());
    return true;
}
