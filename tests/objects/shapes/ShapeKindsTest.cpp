// The answers every page-object kind gives the interface and the commands,
// and the records every kind of this folder survives.
#include "ShapeTestSupport.h"

#include "document/Layer.h"
#include "objects/PictureObject.h"
#include "objects/decoration/DecorationObject.h"
#include "objects/pictures/AnimatedGIFObject.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/EPSObject.h"
#include "objects/pictures/MetaFileObject.h"
#include "objects/pictures/OMetaFileObject.h"
#include "objects/pictures/PdfObject.h"
#include "objects/pictures/PictureFieldObject.h"
#include "objects/pictures/RemotePictureObject.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/shapes/CurveObject.h"
#include "objects/shapes/GroupObject.h"
#include "objects/shapes/HotSpot.h"
#include "objects/shapes/LogoObject.h"
#include "objects/shapes/PolyCurveObject.h"
#include "objects/shapes/QuickShape.h"
#include "objects/shapes/ShapedFramePreviewObject.h"
#include "objects/shapes/WarpObject.h"
#include "objects/merge/MergeArea.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/DeliciousShareButton.h"
#include "objects/web/DiggShareButton.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"
#include "web/objects/java/JavaAppletObject.h"
#include "web/objects/navbars/ComboboxNavBarObject.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/classlib/CException.h"
#include "support/TempDir.h"
#include "visitors/VisitorObject.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

using namespace OrvelGDI;

namespace {

// Names the visit operation an object reached.
class SlotRecorder : public VisitorObject {
public:
    SlotRecorder() : VisitorObject(0, true) {}
#define VT_RECORD_SLOT(Name, Class, Fallback)                                                                       \
    int Visit##Name(Visited<Class>) override { return Hit(#Name); }
#define VT_RECORD_OWN_SLOT(Class)                                                                                   \
    int Visit##Class(Visited<Class>) override { return Hit(#Class); }
    VT_VISIT_SLOTS(VT_RECORD_SLOT, VT_RECORD_OWN_SLOT)
#undef VT_RECORD_SLOT
#undef VT_RECORD_OWN_SLOT
    int VisitDrawObject(Visited<DrawObject>) override { return Hit("DrawObject"); }
    std::string reached;

private:
    int Hit(const char* slot)
    {
        reached = slot;
        return WALK_CONTINUE;
    }
};

struct Row {
    const char* cls;
    const char* base;
    unsigned htmlPrefix;
    const wchar_t* menu;
    const char* tool;
    const char* visit;
    std::function<std::unique_ptr<DrawObject>()> make;
};

template <class T>
std::unique_ptr<DrawObject> Make()
{
    return std::make_unique<T>();
}

std::unique_ptr<DrawObject> WarpWithSource()
{
    auto warp = std::make_unique<WarpObject>();
    auto source = std::make_unique<QuickShape>();
    source->InitialiseInRect(CRect(0, 0, 20000, 10000));
    warp->AppendChild(source.release());
    return warp;
}

const Row kRows[] = {
    {"GroupObject", "DrawObject", 3552, L"GroupObjectPopupMenu", "SelectTool", "GroupObject", Make<GroupObject>},
    {"LogoObject", "GroupObject", 3552, L"LogoObjectPopupMenu", "LogoObjectTool", "LogoObject", Make<LogoObject>},
    {"HotSpot", "DrawObject", 3553, L"ShapeObjectPopupMenu", "HotSpotEditTool", "HotSpot", Make<HotSpot>},
    {"PolyCurveObject", "DrawObject", 3561, L"ShapeObjectPopupMenu", "PolyCurveEditTool", "PolyCurveObject",
     Make<PolyCurveObject>},
    {"CurveObject", "PolyCurveObject", 3561, L"ShapeObjectPopupMenu", "PolyCurveEditTool", "PolyCurveObject",
     Make<CurveObject>},
    {"ConnectorObject", "PolyCurveObject", 3561, L"ShapeObjectPopupMenu", "ConnectorEditTool", "ConnectorObject",
     Make<ConnectorObject>},
    {"QuickShape", "DrawObject", 3563, L"ShapeObjectPopupMenu", "QShapeEditTool", "QuickShape", Make<QuickShape>},
    {"ShapedFramePreviewObject", "QuickShape", 3563, L"ShapeObjectPopupMenu", "QShapeEditTool", "QuickShape",
     Make<ShapedFramePreviewObject>},
    {"WarpObject", "DrawObject", 3574, L"ShapeObjectPopupMenu", "WarpEditTool", "WarpObject", WarpWithSource},
    {"PictureObject", "DrawObject", 3539, L"PictureObjectPopupMenu", "ImageSelectTool", "PictureObject",
     Make<PictureObject>},
    {"BitmapObject", "PictureObject", 3539, L"PictureObjectPopupMenu", "ImageSelectTool", "BitmapObject",
     Make<BitmapObject>},
    {"EPSObject", "PictureObject", 3547, L"PictureObjectPopupMenu", "ImageSelectTool", "EPSObject", Make<EPSObject>},
    {"MetaFileObject", "PictureObject", 3539, L"PictureObjectPopupMenu", "ImageSelectTool", "MetaFileObject",
     Make<MetaFileObject>},
    {"OMetaFileObject", "PictureObject", 3539, L"PictureObjectPopupMenu", "ImageSelectTool", "SMetaFileObject",
     Make<OMetaFileObject>},
    {"AnimatedGIFObject", "DrawObject", 3536, L"WebObjectHyperlinkPopupMenu", "WebObjectEditTool",
     "AnimatedGIFObject", Make<AnimatedGIFObject>},
    {"PictureFieldObject", "PictureObject", 3539, L"PictureObjectPopupMenu", "ImageSelectTool", "PictureFieldObject",
     Make<PictureFieldObject>},
    {"PdfObject", "PictureObject", 3557, L"PictureObjectPopupMenu", "ImageSelectTool", "PdfObject", Make<PdfObject>},
    {"RemotePictureObject", "PictureObject", 3564, L"PictureObjectPopupMenu", "ImageSelectTool",
     "RemotePictureObject", Make<RemotePictureObject>},
    {"JavaAppletObject", "DrawObject", 3537, L"WebObjectPopupMenu", "WebObjectEditTool", "JavaAppletObject",
     Make<JavaAppletObject>},
    {"AnimatedMarqueeObject", "JavaAppletObject", 3556, L"WebObjectPopupMenu", "WebObjectEditTool",
     "AnimatedMarqueeObject", Make<AnimatedMarqueeObject>},
    {"DeliciousShareButton", "SocialNetworkingButton", 3540, L"WebObjectPopupMenu", "WebObjectEditTool",
     "SocialNetworkingButton", Make<DeliciousShareButton>},
    {"DiggShareButton", "SocialNetworkingButton", 3540, L"WebObjectPopupMenu", "WebObjectEditTool",
     "SocialNetworkingButton", Make<DiggShareButton>},
    {"MergeArea", "Spread", 3545, L"MergeAreaPopupMenu", "MergeObjectTool", "MergeArea", Make<MergeArea>},
    {"DecorationObject", "DrawObject", 3545, L"ShapeObjectPopupMenu", "SelectTool", "DrawObject",
     Make<DecorationObject>},
    {"WebFormButtonObject", "WebFormBaseObject", 3576, L"WebObjectPopupMenu", "WebObjectEditTool",
     "WebFormButtonObject", Make<WebFormButtonObject>},
    {"WebFormComboboxObject", "WebFormBaseObject", 3579, L"WebObjectPopupMenu", "WebObjectEditTool",
     "WebFormComboboxObject", Make<WebFormComboboxObject>},
    {"ComboboxNavBarObject", "NavBarObject", 3558, L"WebObjectPopupMenu", "WebObjectEditTool",
     "ComboboxNavBarObject", Make<ComboboxNavBarObject>},
};

} // namespace

TEST(ShapeKinds, EveryKindAnswersItsRowOfTheFixedTable)
{
    RegisterShapeTestClasses();
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.cls);
        const std::unique_ptr<DrawObject> object = row.make();
        const CRuntimeClass* cls = object->GetRuntimeClass();
        EXPECT_STREQ(cls->m_lpszClassName, row.cls);
        EXPECT_EQ(CRuntimeClass::FromName(row.cls), cls) << "registered by name";
        ASSERT_NE(cls->m_pBaseClass, nullptr);
        EXPECT_STREQ(cls->m_pBaseClass->m_lpszClassName, row.base);
        // The logo's record is the group's, under a plain schema 1.
        EXPECT_EQ(cls->m_wSchema, std::string(row.cls) == "LogoObject" ? 1u : (VERSIONABLE_SCHEMA | 10));
        EXPECT_EQ(object->GetHtmlIdPrefixId(), row.htmlPrefix);
        EXPECT_STREQ(object->GetPopupMenuName(), row.menu);
        EXPECT_STREQ(object->GetEditToolName(), row.tool);
        SlotRecorder recorder;
        EXPECT_EQ(object->Accept(&recorder), WALK_CONTINUE);
        EXPECT_EQ(recorder.reached, row.visit);
        EXPECT_EQ(object->Accept(nullptr), WALK_STOP);
    }
}

TEST(ShapeKinds, CapabilitiesDifferFromTheBaseWhereEachKindSays)
{
    RegisterShapeTestClasses();
    struct Caps {
        const char* cls;
        bool irregularCrop, meshWarp, effects, fill, line, lineEdges, hyperlink, popupMenu, defaults, polyFill;
    };
    const Caps cases[] = {
        {"HotSpot", false, false, false, false, false, false, true, true, false, false},
        {"PolyCurveObject", true, true, true, true, true, false, false, true, true, true},
        {"ConnectorObject", true, false, true, true, true, false, false, true, true, true},
        {"QuickShape", true, true, true, true, true, false, true, true, true, true},
        {"PictureObject", true, true, true, true, true, true, false, false, false, false},
        {"RemotePictureObject", false, false, false, true, false, false, false, false, false, false},
        {"WebFormButtonObject", false, false, false, false, false, false, false, false, false, false},
        {"WebFormComboboxObject", false, false, false, false, false, false, false, false, false, false},
        {"ComboboxNavBarObject", false, false, false, false, false, true, false, false, false, false},
    };
    for (const Caps& c : cases) {
        SCOPED_TRACE(c.cls);
        std::unique_ptr<DrawObject> o(static_cast<DrawObject*>(CRuntimeClass::CreateObject(c.cls).release()));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->SupportsIrregularCrop(), c.irregularCrop);
        EXPECT_EQ(o->CanMeshWarp(), c.meshWarp);
        EXPECT_EQ(o->CanHaveEffects(), c.effects);
        EXPECT_EQ(o->CanHaveFill(), c.fill);
        EXPECT_EQ(o->CanHaveLine(), c.line);
        EXPECT_EQ(o->CanSelectLineEdges(), c.lineEdges);
        EXPECT_EQ(o->CanHaveHyperlink(), c.hyperlink);
        EXPECT_EQ(o->CanHavePopupMenu(), c.popupMenu);
        EXPECT_EQ(o->HasObjectDefaults(), c.defaults);
        EXPECT_EQ(o->HasPolyFillMode(), c.polyFill);
    }
}

namespace {

// A kind in a state that differs from a new object in its own fields.
struct Sample {
    const char* what;
    std::function<std::unique_ptr<DrawObject>()> make;
};

O2DCurve OpenLineCurve()
{
    O2DCurve c;
    c.StartCurve(CPoint(0, 0));
    c.AddLine(CPoint(30000, 0));
    c.AddCubic(CPoint(40000, 5000), CPoint(40000, 15000), CPoint(30000, 20000));
    return c;
}

void Paint(DrawObject& o)
{
    o.SetBrushFill(CFillSolid(CRGBColour(MakeRGB(200, 30, 30))));
    o.SetPenFill(CFillSolid(CRGBColour(MakeRGB(0, 0, 90))));
    o.SetLineStyle(CLineStyleSolid(1500));
}

// A kind with nothing of its own to set: moved and painted off its defaults.
template <class T>
std::unique_ptr<DrawObject> Placed()
{
    std::unique_ptr<DrawObject> o = std::make_unique<T>();
    o->Transform(O2DLtGeneral(O2DLtTranslate(9000, 4000)));
    Paint(*o);
    return o;
}

const Sample kSamples[] = {
    {"group",
     [] {
         auto g = std::make_unique<GroupObject>();
         g->SetCombined(true);
         auto member = std::make_unique<QuickShape>();
         member->InitialiseInRect(CRect(1000, 2000, 9000, 7000));
         g->AppendChild(member.release());
         return std::unique_ptr<DrawObject>(std::move(g));
     }},
    {"logo",
     [] {
         auto logo = std::make_unique<LogoObject>();
         logo->SetCanvasRect(CRect(0, 0, 40000, 30000));
         Layout layout;
         layout.SetColumns(3);
         logo->SetLayout(layout);
         const CRGBColour cream(MakeRGB(250, 240, 200));
         logo->SetCanvasColour(&cream);
         return std::unique_ptr<DrawObject>(std::move(logo));
     }},
    {"hotspot",
     [] {
         auto h = std::make_unique<HotSpot>();
         h->InitialiseInRect(CRect(500, 700, 20500, 9700));
         return std::unique_ptr<DrawObject>(std::move(h));
     }},
    {"poly-curve",
     [] {
         auto p = std::make_unique<PolyCurveObject>();
         O2DPolyCurve curve;
         curve.Add(OpenLineCurve());
         curve.AddNew().SetEllipse(CRect(0, 0, 9000, 6000));
         p->SetCurve(curve);
         Paint(*p);
         p->SetFillOpenCurve(false);
         return std::unique_ptr<DrawObject>(std::move(p));
     }},
    {"connector",
     [] {
         auto c = std::make_unique<ConnectorObject>();
         c->SetConnectorCurve(OpenLineCurve());
         c->SetRouteType(ConnectorRouteType::Elbow);
         return std::unique_ptr<DrawObject>(std::move(c));
     }},
    {"quick shape",
     [] {
         auto q = std::make_unique<QuickShape>();
         q->SetShapeType(2);
         q->InitialiseInRect(CRect(0, 0, 30000, 20000));
         O2DQuickShapeParam p = q->GetParam(0);
         p.value = 7;
         q->SetShapeParam(0, p);
         Paint(*q);
         return std::unique_ptr<DrawObject>(std::move(q));
     }},
    {"picture field",
     [] {
         auto f = std::make_unique<PictureFieldObject>();
         f->SetSize(CSize(30000, 20000));
         f->SetMergeField(L"Photo");
         f->SetIsMergeField(true);
         f->SetInnerPicture(std::make_unique<PictureObject>()); // takes the field's size
         return std::unique_ptr<DrawObject>(std::move(f));
     }},
    {"pdf",
     [] {
         auto p = std::make_unique<PdfObject>();
         p->SetSize(CSize(612000, 792000));
         return std::unique_ptr<DrawObject>(std::move(p));
     }},
    {"remote picture",
     [] {
         auto r = std::make_unique<RemotePictureObject>(L"https://example.com/Logo.png");
         r->SetSize(CSize(30000, 20000));
         return std::unique_ptr<DrawObject>(std::move(r));
     }},
    {"java applet",
     [] {
         auto a = std::make_unique<JavaAppletObject>();
         a->InitialiseInRect(CRect(0, 0, 72000, 36000));
         a->SetArchive(true);
         a->SetClassName(L"Clock.class");
         a->AddParam(L"zone", L"UTC");
         a->AddParam(L"face", L"<round>");
         return std::unique_ptr<DrawObject>(std::move(a));
     }},
    {"marquee",
     [] {
         auto m = std::make_unique<AnimatedMarqueeObject>();
         m->InitialiseInRect(CRect(0, 0, 216000, 72000));
         m->SetColour(std::make_unique<CRGBColour>(MakeRGB(0, 0, 128)));
         for (const wchar_t* text : {L"Sale; today only", L"Open <late>"}) {
             auto message = std::make_unique<AnimatedMarqueeParam>();
             message->SetText(text);
             message->SetStyle(AnimatedMarqueeParam::kBold);
             message->GetHyperlink()->SetURL(L"https://example.com/");
             m->AddMessage(std::move(message));
         }
         return std::unique_ptr<DrawObject>(std::move(m));
     }},
    {"marquee without messages",
     [] {
         auto m = std::make_unique<AnimatedMarqueeObject>();
         m->InitialiseInRect(CRect(0, 0, 216000, 72000));
         m->SetColour(std::make_unique<CRGBColour>(MakeRGB(200, 0, 0)));
         return std::unique_ptr<DrawObject>(std::move(m));
     }},
    {"share button",
     [] {
         auto b = std::make_unique<DeliciousShareButton>();
         b->SetImageSize(SocialNetworkingButton::kLarge);
         b->SetShareType(SocialNetworkingButton::kSharePage);
         b->SetCustomImagePath(L"/home/user/Pictures/share.png");
         b->InitialiseInRect(CRect(5000, 6000, 29000, 30000));
         return std::unique_ptr<DrawObject>(std::move(b));
     }},
    {"merge area",
     [] {
         auto area = std::make_unique<MergeArea>();
         area->InitialiseInRect(CRect(36000, 36000, 186000, 136000));
         area->SetCurrency(L"EUR");
         area->SetRomanDisplayCart(false);
         area->GetLayoutManager().SetGapX(18000);
         area->GetLayoutManager().SetExtendPage(true);
         auto inside = std::make_unique<QuickShape>();
         inside->InitialiseInRect(CRect(1000, 1000, 20000, 12000));
         area->GetTopLayer()->AppendChild(inside.release());
         return std::unique_ptr<DrawObject>(std::move(area));
     }},
    {"form button",
     [] {
         auto b = std::make_unique<WebFormButtonObject>();
         b->SetLabel(L"Send it");
         b->SetButtonType(WebFormButtonObject::kSubmit);
         b->SetName(L"send");
         b->SetDisabled(true);
         b->SetAccessKey(L's');
         b->SetNoTranslation(true);
         b->GetValidation().numeric = true;
         b->GetValidation().numericRange = true;
         b->GetValidation().rangeFrom = -5;
         b->GetValidation().rangeTo = 99;
         b->GetValidation().numericMsg = L"A \"number\"";
         b->SetRect(CRect(36000, 36000, 144000, 52500));
         return std::unique_ptr<DrawObject>(std::move(b));
     }},
    {"form combo box",
     [] {
         auto c = std::make_unique<WebFormComboboxObject>();
         using Item = WebFormComboboxObject::Item;
         WebFormComboboxObject::Items items;
         items.emplace_back(Item::kTopLevelOption, L"Red", L"r", false, true);
         items.emplace_back(Item::kGroup, L"Blues", L"", false, false);
         items.emplace_back(Item::kGroupedOption, L"Navy", L"n", true, false);
         items.back().SetFragment(7400, L"<!-- navy -->");
         c->SetOptions(std::move(items));
         c->SetMultiple(true);
         c->SetName(L"colour");
         c->GetValidation().nonEmpty = true;
         c->GetValidation().nonEmptyMsg = L"Pick one";
         c->SetRect(CRect(0, 0, 75000, 16500));
         c->Transform(O2DLtGeneral(O2DLtTranslate(9000, 4000)));
         return std::unique_ptr<DrawObject>(std::move(c));
     }},
    {"combo navigation bar",
     [] {
         auto bar = std::make_unique<ComboboxNavBarObject>();
         bar->SetIndentChildren(false);
         bar->SetIncludeButton(false);
         bar->SetIncludeChildren(false);
         bar->SetAnchorPoint(NavBarObject::kCentre);
         return std::unique_ptr<DrawObject>(std::move(bar));
     }},
    {"shaped frame preview", [] { return Placed<ShapedFramePreviewObject>(); }},
    {"picture", [] { return Placed<PictureObject>(); }},
    {"bitmap", [] { return Placed<BitmapObject>(); }},
    {"eps", [] { return Placed<EPSObject>(); }},
    {"metafile", [] { return Placed<MetaFileObject>(); }},
    {"own metafile", [] { return Placed<OMetaFileObject>(); }},
    {"animated gif", [] { return Placed<AnimatedGIFObject>(); }},
    {"digg share button", [] { return Placed<DiggShareButton>(); }},
    {"decoration", [] { return Placed<DecorationObject>(); }},
    {"warp",
     [] {
         auto w = WarpWithSource();
         auto& warp = static_cast<WarpObject&>(*w);
         EXPECT_TRUE(warp.CreateMesh(2, 3));
         warp.SetEnvelopeStyle(WarpObject::kEnvelopeCommandBase + 2);
         warp.SetUsePathBBox(true);
         return w;
     }},
};

} // namespace

TEST(ShapeKinds, EveryKindSurvivesTheArchiveTheNamedPropertiesAndDuplication)
{
    RegisterShapeTestClasses();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::unique_ptr<DrawObject> source = sample.make();
        const std::unique_ptr<DrawObject> fresh(static_cast<DrawObject*>(source->GetRuntimeClass()->CreateObject().release()));
        ASSERT_FALSE(fresh->IsSameAs(*source, 0)) << "the sample differs from a new object";
        const std::string bytes = ArchiveBytes(*source);
        // Set VT_WRITE_SEEDS to refresh the archive fuzzer's seeds from these records.
        if (std::getenv("VT_WRITE_SEEDS")) {
            std::string name = std::string("shape_") + sample.what + ".bin";
            std::replace(name.begin(), name.end(), ' ', '_');
            const std::filesystem::path corpus = vt::test::TestDataDir() / ".." / ".." / "fuzz" / "corpus";
            vt::test::WriteFileBytes(corpus / "draw_archive" / name, bytes);
            std::filesystem::path xml = corpus / "draw_props" / name;
            vt::test::WriteFileBytes(xml.replace_extension(".xml"), PropertyXml(*source));
        }
        const std::unique_ptr<DrawObject> archived = ReadArchived(bytes);
        ASSERT_NE(archived, nullptr);
        EXPECT_TRUE(archived->IsSameAs(*source, 0));
        for (bool all : {false, true}) {
            const std::unique_ptr<DrawObject> read = PropertyRoundTrip(*source, all);
            ASSERT_NE(read, nullptr);
            EXPECT_TRUE(read->IsSameAs(*source, 0)) << (all ? "all values" : "values off their defaults");
        }
        const std::unique_ptr<DrawObject> fromXml = ReadPropertyXml(PropertyXml(*source));
        ASSERT_NE(fromXml, nullptr);
        EXPECT_TRUE(fromXml->IsSameAs(*source, 0)) << "through the document's XML";
        // A duplicate is the object alone, without its children.
        const std::unique_ptr<DrawObject> copy(source->Duplicate());
        EXPECT_TRUE(copy->IsSameAs(*source, DrawObject::SAME_NO_CHILDREN));
    }
}

TEST(ShapeKinds, ATypedCopyFromItselfChangesNothing)
{
    RegisterShapeTestClasses();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::unique_ptr<DrawObject> object = sample.make();
        const std::unique_ptr<DrawObject> before(object->Clone(false));
        object->CopyFrom(*object);
        EXPECT_TRUE(object->IsSameAs(*before, 0));
    }
}

TEST(ShapeKinds, ACutRecordIsRefusedWithAnArchiveError)
{
    RegisterShapeTestClasses();
    for (const Sample& sample : kSamples) {
        SCOPED_TRACE(sample.what);
        const std::string bytes = ArchiveBytes(*sample.make());
        for (size_t length = 0; length < bytes.size(); ++length) {
            bool refused = false;
            try {
                ReadArchived(bytes.substr(0, length));
            } catch (const CException&) {
                refused = true;
            }
            EXPECT_TRUE(refused) << "cut at " << length << " of " << bytes.size();
        }
    }
}

TEST(ShapeKinds, ACurveKeepsItsKindInTheArchiveAndIsAPolyCurveElsewhere)
{
    RegisterShapeTestClasses();
    const std::unique_ptr<DrawObject> source = Placed<CurveObject>();
    const std::string bytes = ArchiveBytes(*source);
    if (std::getenv("VT_WRITE_SEEDS"))
        vt::test::WriteFileBytes(vt::test::TestDataDir() / ".." / ".." / "fuzz" / "corpus" / "draw_archive" / "shape_curve.bin",
                                 bytes);
    const std::unique_ptr<DrawObject> archived = ReadArchived(bytes);
    ASSERT_NE(archived, nullptr);
    EXPECT_TRUE(archived->IsSameAs(*source, 0));
    // The property form and a duplicate are the poly-curve's, with the same look.
    const std::unique_ptr<DrawObject> read = PropertyRoundTrip(*source, false);
    ASSERT_NE(read, nullptr);
    EXPECT_STREQ(read->GetRuntimeClassName(), "PolyCurveObject");
    EXPECT_EQ(read->GetLocalTransform(), source->GetLocalTransform());
    EXPECT_TRUE(read->GetBrushFill()->IsEqual(*source->GetBrushFill()));
    EXPECT_STREQ(source->Duplicate()->GetRuntimeClassName(), "PolyCurveObject");
}
