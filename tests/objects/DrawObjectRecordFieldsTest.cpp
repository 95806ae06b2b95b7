// Every stored draw-object field, one at a time: set away from its default,
// it reads back through the archive record and through the property bag, and
// the bag gains exactly its own keys.
#include "DrawTestObjects.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleNone.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/objects/menus/WebPopupMenuOptions.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"

#include <gtest/gtest.h>

#include <cwchar>
#include <functional>
#include <set>
#include <string>

using namespace OrvelGDI;

namespace
{

using Set = std::function<void(DrawObject&)>;
using Same = std::function<bool(DrawObject&, DrawObject&)>;
using Keys = std::set<std::wstring>;

struct Field {
    const char* name;
    Set set;
    Same same;
    bool inArchive; // the archive record carries it
    Keys keys; // the keys it adds to the bag
};

template <class Get>
Same Eq(Get get)
{
    return [get](DrawObject& a, DrawObject& b) { return get(a) == get(b); };
}

// Optional records: both absent, or both present and equal.
template <class T, class Equal>
bool Both(const T* a, const T* b, Equal equal)
{
    return (!a && !b) || (a && b && equal(*a, *b));
}

// A fresh object without a line: the bag's default line is none, so such an
// object writes no draw-object key but the wrap outline.
std::unique_ptr<Box> Plain()
{
    auto b = std::make_unique<Box>();
    b->SetLineStyle(CLineStyleNone());
    return b;
}

void SetAllBoxes(DrawObject& o, CRect bbox, CRect path, CRect base, CRect visible)
{
    o.SetBoxes(bbox, base, visible);
    o.SetPathBBox(path);
}

const CRect kBox(10, 20, 310, 220);

std::vector<Field> Fields()
{
    return {
        {"BBox", [](DrawObject& o) { SetAllBoxes(o, kBox, kBox, kBox, kBox); },
            Eq([](DrawObject& o) { return o.GetBBox(); }), true, {L"BBox"}},
        {"PathBBox", [](DrawObject& o) { SetAllBoxes(o, kBox, CRect(20, 30, 40, 50), kBox, kBox); },
            Eq([](DrawObject& o) { return o.GetPathBBox(); }), true, {L"BBox", L"PathBBox"}},
        {"BaseBBox",
            [](DrawObject& o) { SetAllBoxes(o, kBox, kBox, CRect(15, 25, 300, 200), CRect(15, 25, 300, 200)); },
            Eq([](DrawObject& o) { return o.GetBaseBBox(); }), true, {L"BBox", L"BaseBBox"}},
        {"VisibleBBox", [](DrawObject& o) { SetAllBoxes(o, kBox, kBox, kBox, CRect(0, 0, 400, 300)); },
            Eq([](DrawObject& o) { return o.GetVisibleBBox(); }), true, {L"BBox", L"VisibleBBox"}},
        {"Transform", [](DrawObject& o) { o.SetTransform(O2DLtGeneral(0, -1, 300, 1, 0, 400)); },
            Eq([](DrawObject& o) { return o.GetTransform(); }), true, {L"Transform"}},
        {"Scale", [](DrawObject& o) { o.SetScale(O2DLtScale(2, 0.5)); }, Eq([](DrawObject& o) { return o.GetScale(); }),
            true, {L"Scale"}},
        {"Size", [](DrawObject& o) { o.SetSize(CSize(700, 500)); }, Eq([](DrawObject& o) { return o.GetObjectSize(); }),
            true, {L"Size", L"BBox"}},
        {"BrushFill", [](DrawObject& o) { o.SetBrushFill(CFillSolid(CRGBColour(0x123456))); },
            [](DrawObject& a, DrawObject& b) { return *a.GetBrushFill() == *b.GetBrushFill(); }, true, {L"BrushFill"}},
        {"BrushTransparency", [](DrawObject& o) { o.SetBrushTransparency(CTransparencyFlat(40)); },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetBrushTransparency(), b.GetBrushTransparency(), std::equal_to<CFill>());
            },
            true, {L"BrushTransparency"}},
        // A pen fill brings back the remembered line, and the other way round.
        {"PenFill", [](DrawObject& o) { o.SetPenFill(CFillSolid(CRGBColour(0xFF0000))); },
            [](DrawObject& a, DrawObject& b) { return *a.GetPenFill() == *b.GetPenFill(); }, true,
            {L"PenFill", L"LineStyle"}},
        {"PenTransparency", [](DrawObject& o) { o.SetPenTransparency(CTransparencyFlat(200)); },
            [](DrawObject& a, DrawObject& b) { return *a.GetPenTransparency() == *b.GetPenTransparency(); }, true,
            {L"PenTransparency"}},
        {"LineStyle", [](DrawObject& o) { o.SetLineStyle(CLineStyleSolid(2000)); },
            [](DrawObject& a, DrawObject& b) { return *a.GetLineStyle() == *b.GetLineStyle(); }, true,
            {L"LineStyle", L"PenFill"}},
        {"wrap outline", [](DrawObject& o) { o.SetWrapSettings(CRect(100, 200, 300, 400), 1, 2); },
            [](DrawObject& a, DrawObject& b) { return a.GetWrapOutline().Equals(b.GetWrapOutline()); }, true, {}},
        {"IsCustomWrapOutline",
            [](DrawObject& o) {
                WrapOutline w;
                w.SetDistances(5, 6, 7, 8);
                o.SetWrapOutline(w);
            },
            Eq([](DrawObject& o) { return o.IsCustomWrapOutline(); }), true, {L"IsCustomWrapOutline"}},
        {"IsCropToWrap", [](DrawObject& o) { o.SetCropToWrap(true); },
            Eq([](DrawObject& o) { return o.IsCropToWrap(); }), true, {L"IsCropToWrap"}},
        {"Hyperlink",
            [](DrawObject& o) {
                Hyperlink link;
                link.SetURL(L"https://example.org/a?b=1");
                o.SetHyperlink(&link);
            },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetHyperlink(), b.GetHyperlink(),
                    [](const Hyperlink& x, const Hyperlink& y) { return x.IsEqual(y); });
            },
            true, {L"Hyperlink"}},
        {"ClipArea",
            [](DrawObject& o) {
                O2DPolyCurve clip;
                clip.AddRect(CRect(10, 20, 30, 40));
                o.SetClipArea(clip, true);
            },
            Eq([](DrawObject& o) { return o.GetClipArea(); }), true, {L"ClipArea"}},
        {"ClipFeather", [](DrawObject& o) { o.SetClipFeather(300); },
            Eq([](DrawObject& o) { return o.GetClipFeather(); }), false, {L"ClipFeather"}},
        {"WebExportInfo",
            [](DrawObject& o) { o.GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic; },
            [](DrawObject& a, DrawObject& b) {
                const DrawObject& ca = a;
                const DrawObject& cb = b;
                return Both(ca.GetWebExportInfo(), cb.GetWebExportInfo(),
                    [](const WebExportInfo& x, const WebExportInfo& y) { return x.IsEqual(y); });
            },
            true, {L"WebExportInfo"}},
        {"Label", [](DrawObject& o) { o.SetLabel(L"Héllo"); }, Eq([](DrawObject& o) { return o.GetLabel(); }), true,
            {L"Label"}},
        {"effects",
            [](DrawObject& o) { o.GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2; },
            [](DrawObject& a, DrawObject& b) { return a.DrawEffect::IsSameAs(b, 0); }, true, {L"Effects"}},
        {"Border",
            [](DrawObject& o) {
                Border border(L"Rope", 9000);
                o.SetBorder(&border);
            },
            [](DrawObject& a, DrawObject& b) {
                return Both(
                    a.GetBorder(), b.GetBorder(), [](const Border& x, const Border& y) { return x.IsEqual(y); });
            },
            true, {L"Border"}},
        {"Locked", [](DrawObject& o) { o.SetLocked(true); }, Eq([](DrawObject& o) { return o.IsLocked(); }), true,
            {L"Locked"}},
        {"AnchorName", [](DrawObject& o) { o.SetAnchorName(L"top"); },
            Eq([](DrawObject& o) { return o.GetAnchorName(); }), true, {L"AnchorName"}},
        {"AnchorInfo",
            [](DrawObject& o) {
                o.SetAnchorInfo(std::make_unique<AnchorInfo>(L"Top of «page», back to %home%", true));
            },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetAnchorInfo(false), b.GetAnchorInfo(false), std::equal_to<AnchorInfo>());
            },
            true, {L"AnchorInfo"}},
        {"AnchorInfo left out of navigation",
            [](DrawObject& o) { o.SetAnchorInfo(std::make_unique<AnchorInfo>(L"Aside", false)); },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetAnchorInfo(false), b.GetAnchorInfo(false), std::equal_to<AnchorInfo>());
            },
            true, {L"AnchorInfo"}},
        {"object style key",
            [](DrawObject& o) {
                Kernel::CPtr<ObStyle> style(new ObStyle());
                o.SetObjectStyle(style.get());
            },
            Eq([](DrawObject& o) { return o.GetStyleKey(); }), true, {L"ObStyleId"}},
        {"HiddenObject",
            [](DrawObject& o) {
                o.SetHiddenObjects(new Box(1, 2));
                o.AppendHiddenObject(new Box(3, 4));
            },
            [](DrawObject& a, DrawObject& b) {
                const DrawObject* x = a.GetHiddenObjects();
                const DrawObject* y = b.GetHiddenObjects();
                for (; x && y; x = DrawObject::AsDrawObject(x->GetNextSibling()),
                               y = DrawObject::AsDrawObject(y->GetNextSibling()))
                    if (!x->IsSameAs(*y, 0))
                        return false;
                return !x && !y;
            },
            true, {L"HiddenObject"}},
        {"IsMergeField", [](DrawObject& o) { o.SetIsMergeField(true); },
            Eq([](DrawObject& o) { return o.IsMergeField(); }), true, {L"IsMergeField"}},
        {"IsFrameObject", [](DrawObject& o) { o.SetIsFrameObject(true); },
            Eq([](DrawObject& o) { return o.IsFrameObject(); }), true, {L"IsFrameObject"}},
        // Setting one fit flag clears the default fill fit.
        {"NoScale", [](DrawObject& o) { o.SetNoScale(true); }, Eq([](DrawObject& o) { return o.GetNoScale(); }), true,
            {L"NoScale", L"ScaleToFitMax"}},
        {"StretchToFit", [](DrawObject& o) { o.SetStretchToFit(true); },
            Eq([](DrawObject& o) { return o.GetStretchToFit(); }), true, {L"StretchToFit", L"ScaleToFitMax"}},
        {"ScaleToFitMin", [](DrawObject& o) { o.SetScaleToFitMin(true); },
            Eq([](DrawObject& o) { return o.GetScaleToFitMin(); }), true, {L"ScaleToFitMin", L"ScaleToFitMax"}},
        {"ScaleToFitMax", [](DrawObject& o) { o.SetScaleToFitMax(false); },
            Eq([](DrawObject& o) { return o.GetScaleToFitMax(); }), true, {L"ScaleToFitMax"}},
        {"FrameAlignment", [](DrawObject& o) { o.SetFrameAlignment(7); },
            Eq([](DrawObject& o) { return o.GetFrameAlignment(); }), true, {L"FrameAlignment"}},
        {"MergeField", [](DrawObject& o) { o.SetMergeField(L"Photo"); },
            Eq([](DrawObject& o) { return o.GetMergeField(); }), true, {L"MergeField"}},
        {"OutlineApply", [](DrawObject& o) { o.SetOutlineApply(5); },
            Eq([](DrawObject& o) { return o.GetOutlineApply(); }), true, {L"OutlineApply"}},
        {"HTML fragments", [](DrawObject& o) { o.SetFragment(HTMLAnnotationSlots::kObjectBody, L"<p>body</p>"); },
            [](DrawObject& a, DrawObject& b) { return a.IsSameFragments(b); }, true, {L"HTMLAnnotation"}},
        {"WebFormObjectInfo", [](DrawObject& o) { o.GetWebFormObjectInfo(true)->kind = 16; },
            [](DrawObject& a, DrawObject& b) {
                return Both(
                    a.GetWebFormObjectInfo(false), b.GetWebFormObjectInfo(false), std::equal_to<WebFormObjectInfo>());
            },
            true, {L"WebFormObjectInfo"}},
        {"ObjectID", [](DrawObject& o) { o.SetObjectID(L"pic_3"); }, Eq([](DrawObject& o) { return o.GetObjectID(); }),
            true, {L"ObjectID"}},
        {"IsAttachedToRight", [](DrawObject& o) { o.SetAttachedToRight(true); },
            Eq([](DrawObject& o) { return o.IsAttachedToRight(); }), false, {L"IsAttachedToRight"}},
        {"IsAttachedToBottom", [](DrawObject& o) { o.SetAttachedToBottom(true); },
            Eq([](DrawObject& o) { return o.IsAttachedToBottom(); }), true, {L"IsAttachedToBottom"}},
        {"WriteIdObject", [](DrawObject& o) { o.SetWriteIds(1, 0, 0); },
            Eq([](DrawObject& o) { return o.GetWriteIdObject(); }), true, {L"WriteIdObject"}},
        {"WriteIdRow", [](DrawObject& o) { o.SetWriteIds(0, 2, 0); },
            Eq([](DrawObject& o) { return o.GetWriteIdRow(); }), true, {L"WriteIdRow"}},
        {"WriteIdCell", [](DrawObject& o) { o.SetWriteIds(0, 0, 3); },
            Eq([](DrawObject& o) { return o.GetWriteIdCell(); }), true, {L"WriteIdCell"}},
        {"user ports", [](DrawObject& o) { o.AddUserPort(std::make_unique<Port>(&o, CPoint(30, 40))); },
            [](DrawObject& a, DrawObject& b) { return a.HasSamePortsAndLinks(b, 0); }, true, {L"UserPorts"}},
        {"PossStickiness", [](DrawObject& o) { o.SetPossStickiness(0x0F); },
            Eq([](DrawObject& o) { return o.GetPossStickiness(); }), true, {L"PossStickiness"}},
        {"Stickiness", [](DrawObject& o) { o.SetStickiness(0x05); },
            Eq([](DrawObject& o) { return o.GetStickiness(); }), true, {L"Stickiness"}},
        {"ScaleOptions", [](DrawObject& o) { o.SetScaleOptions(ScaleOption::No, ScaleOption::Pinned); },
            Eq([](DrawObject& o) { return std::pair(o.GetScaleOptionX(), o.GetScaleOptionY()); }), false,
            {L"ScaleOptionX", L"ScaleOptionY"}},
        // Only scaling "No" keeps an attachment of its own.
        {"AttachOptions",
            [](DrawObject& o) {
                o.SetScaleOptions(ScaleOption::No, ScaleOption::No);
                o.SetAttachOptions(AttachOption::End, AttachOption::Centre);
            },
            Eq([](DrawObject& o) { return std::pair(o.GetAttachOptionX(), o.GetAttachOptionY()); }), false,
            {L"ScaleOptionX", L"ScaleOptionY", L"AttachOptionX", L"AttachOptionY"}},
        {"ObjectName", [](DrawObject& o) { o.SetObjectName(L"Logo 1"); },
            Eq([](DrawObject& o) { return o.GetObjectName(); }), false, {L"ObjectName"}},
        {"PolyFillMode", [](DrawObject& o) { o.SetPolyFillMode(2); },
            Eq([](DrawObject& o) { return o.GetPolyFillMode(); }), false, {L"PolyFillMode"}},
        {"RotationCentre", [](DrawObject& o) { o.SetRotationCentre(CPoint(5, 7)); },
            Eq([](DrawObject& o) { return std::pair(o.IsRotationCentreSet(), o.GetRotationCentre()); }), false,
            {L"RotationCentre"}},
        {"NavTreeOptions", [](DrawObject& o) { o.GetNavTreeOptions(true); },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetNavTreeOptions(false), b.GetNavTreeOptions(false), std::equal_to<NavTreeOptions>());
            },
            false, {L"NavTreeOptions"}},
        {"MenuOptions", [](DrawObject& o) { o.GetPopupMenuOptions(true); },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetPopupMenuOptions(false), b.GetPopupMenuOptions(false),
                    [](const WebPopupMenuOptions& x, const WebPopupMenuOptions& y) { return x.IsSameAs(y); });
            },
            false, {L"MenuOptions"}},
        {"WebActionList",
            [](DrawObject& o) { o.GetWebActionList(true)->Add(std::make_unique<WebActionCustom>(L"click", L"go()")); },
            [](DrawObject& a, DrawObject& b) {
                return Both(a.GetWebActionList(false), b.GetWebActionList(false),
                    [](const WebActionList& x, const WebActionList& y) { return x.IsEqual(y); });
            },
            false, {L"WebActionList"}},
        {"children", [](DrawObject& o) { o.AppendChild(new Box(10, 10)); },
            [](DrawObject& a, DrawObject& b) {
                const auto* x = DrawObject::AsDrawObject(a.GetFirstChild());
                const auto* y = DrawObject::AsDrawObject(b.GetFirstChild());
                return Both(x, y, [](const DrawObject& p, const DrawObject& q) { return p.IsSameAs(q, 0); });
            },
            true, {IClassProperty::ITEM_TAG}},
    };
}

std::unique_ptr<DrawObject> ThroughArchive(const DrawObject& source)
{
    CMemFile out;
    {
        CArchive ar(&out, CArchive::store);
        ar.WriteObject(&source);
        ar.Close();
    }
    CMemFile in(out.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<DrawObject> back(static_cast<DrawObject*>(ar.ReadObject(RUNTIME_CLASS(DrawObject))));
    EXPECT_EQ(ar.GetRemaining(), 0u) << "the reader takes the whole record";
    return back;
}

struct FieldsBag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Object");

    Keys Written()
    {
        Keys keys;
        for (const auto& attribute : node->GetAttributes())
            keys.insert(attribute.first);
        for (IClassProperty* child : node->GetAllChildren())
            keys.insert(child->GetName());
        return keys;
    }
};

std::string Names(const Keys& keys)
{
    std::string text;
    for (const std::wstring& k : keys)
        text += std::string(k.begin(), k.end()) + ' ';
    return text;
}

} // namespace

TEST(DrawObjectRecordFields, EachStoredFieldReadsBackThroughTheArchiveRecord)
{
    RegisterDrawTestClasses();
    for (const Field& f : Fields()) {
        if (!f.inArchive)
            continue;
        auto source = Plain();
        auto fresh = Plain();
        f.set(*source);
        ASSERT_FALSE(f.same(*fresh, *source)) << f.name << ": the setter changed nothing";
        auto back = ThroughArchive(*source);
        ASSERT_NE(back, nullptr) << f.name;
        EXPECT_TRUE(f.same(*back, *source)) << f.name;
        // Nothing else moved away from what was stored.
        EXPECT_TRUE(back->IsSameAs(*source, DrawObject::SAME_NO_CHILDREN)) << f.name;
    }
}

TEST(DrawObjectRecordFields, EachFieldWritesOnlyItsOwnKeysAndReadsBackFromTheBag)
{
    RegisterDrawTestClasses();
    FieldsBag baseline;
    Plain()->GetProperties(baseline.node);
    const Keys always = baseline.Written();
    EXPECT_EQ(always, Keys{L"WrapOutline"}) << "a default object writes " << Names(always);

    for (const Field& f : Fields()) {
        auto source = Plain();
        auto fresh = Plain();
        f.set(*source);
        ASSERT_FALSE(f.same(*fresh, *source)) << f.name << ": the setter changed nothing";
        FieldsBag bag;
        source->GetProperties(bag.node);
        Keys added;
        for (const std::wstring& k : bag.Written())
            if (!always.count(k))
                added.insert(k);
        EXPECT_EQ(added, f.keys) << f.name << " wrote " << Names(added);

        auto back = Plain();
        ASSERT_TRUE(back->SetProperties(bag.node)) << f.name;
        EXPECT_TRUE(f.same(*back, *source)) << f.name;
    }
}

TEST(DrawObjectRecordFields, ABagThatSavesDefaultsWritesEveryValueAndReadingAppliesThem)
{
    RegisterDrawTestClasses();
    FieldsBag bag;
    bag.session->SetSaveDefaults(true);
    Plain()->GetProperties(bag.node);
    const Keys written = bag.Written();
    for (const wchar_t* key : {L"BBox", L"PathBBox", L"BaseBBox", L"VisibleBBox", L"Transform", L"Scale", L"Size",
             L"BrushFill", L"BrushTransparency", L"PenFill", L"PenTransparency", L"LineStyle", L"WrapOutline",
             L"IsCustomWrapOutline", L"IsCropToWrap", L"ClipArea", L"ClipFeather", L"Label", L"Locked", L"AnchorName",
             L"IsMergeField", L"IsFrameObject", L"NoScale", L"StretchToFit", L"ScaleToFitMin", L"ScaleToFitMax",
             L"FrameAlignment", L"OutlineApply", L"IsAttachedToRight", L"IsAttachedToBottom", L"ScaleOptionX",
             L"ScaleOptionY", L"AttachOptionX", L"AttachOptionY", L"PossStickiness", L"Stickiness", L"MergeField",
             L"ObjectName", L"PolyFillMode", L"ObjectID", L"WriteIdObject", L"WriteIdRow", L"WriteIdCell"})
        EXPECT_TRUE(written.count(key)) << "missing " << std::string(key, key + wcslen(key));
    // An unset rotation centre is no value: writing it would set it on reading.
    EXPECT_FALSE(written.count(L"RotationCentre"));

    // Every value read with defaults applied from a bag that holds nothing
    // returns to its default. Children are entries, and attached records that
    // are missing leave the object's own in place.
    const std::set<std::string> kept = {"children", "Hyperlink", "WebExportInfo", "Border", "HiddenObject",
        "NavTreeOptions", "MenuOptions", "WebFormObjectInfo", "object style key", "effects", "HTML fragments"};
    for (const Field& f : Fields()) {
        if (kept.count(f.name))
            continue;
        auto changed = Plain();
        f.set(*changed);
        FieldsBag empty;
        empty.session->SetLoadDefaults(true);
        auto fresh = Plain();
        changed->SetProperties(empty.node);
        fresh->SetProperties(empty.node);
        EXPECT_TRUE(f.same(*changed, *fresh)) << f.name;
    }
}
