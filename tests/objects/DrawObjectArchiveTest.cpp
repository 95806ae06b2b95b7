#include "DrawTestObjects.h"

#include "attributes/Border.h"
#include "attributes/Hyperlink.h"
#include "attributes/ObStyle.h"
#include "attributes/WebExportInfo.h"
#include "objects/PictureObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/graphics/CFillNone.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/graphics/CTransparencyNone.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "web/export/code/HTMLAnnotationSlots.h"
#include "web/site/actions/WebActionCustom.h"
#include "web/site/actions/WebActionList.h"

#include <gtest/gtest.h>

using namespace OrvelGDI;

namespace {

std::string Store(const CObject* object)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    ar.WriteObject(object);
    ar.Close();
    return file.Detach();
}

std::unique_ptr<DrawObject> Load(const std::string& bytes)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    return std::unique_ptr<DrawObject>(static_cast<DrawObject*>(ar.ReadObject(RUNTIME_CLASS(DrawObject))));
}

// A box with every stored field away from its default.
std::unique_ptr<Box> Everything()
{
    auto b = std::make_unique<Box>(7000, 5000);
    b->SetTransform(O2DLtGeneral(0, -1, 300, 1, 0, 400));
    b->SetScale(O2DLtScale(2, 0.5));
    b->SetBrushFill(CFillSolid(CRGBColour(0x123456)));
    b->SetBrushTransparency(CTransparencyFlat(40));
    b->SetPenFill(CFillSolid(CRGBColour(0xFF0000)));
    b->SetPenTransparency(CTransparencyFlat(200));
    b->SetLineStyle(CLineStyleSolid(2000));
    b->SetWrapSettings(CRect(1, 2, 3, 4), 1, 2);
    b->SetCropToWrap(true);
    O2DPolyCurve clip;
    clip.AddRect(CRect(10, 20, 30, 40));
    b->SetClipArea(clip, true);
    b->SetLabel(L"Héllo");
    b->SetLocked(true);
    b->SetAnchorName(L"top");
    b->SetAnchorInfo(std::make_unique<AnchorInfo>(L"Top of page", true));
    b->SetHiddenObjects(new Box(1, 2));
    b->GetHiddenObjects()->Tree::InsertAfter(new Box(3, 4));
    b->SetIsMergeField(true);
    b->SetIsFrameObject(true);
    b->SetStretchToFit(true);
    b->SetFrameAlignment(7);
    b->SetMergeField(L"Photo");
    b->SetOutlineApply(5);
    b->GetWebFormObjectInfo(true)->kind = 16;
    b->SetFragment(HTMLAnnotationSlots::kObjectBody, L"<p>body</p>");
    Hyperlink link;
    link.SetURL(L"https://example.org/a?b=1");
    b->SetHyperlink(&link);
    b->GetWebExportInfo(true)->treeOutputType = WebExportInfo::kSingleGraphic;
    Border border(L"Rope", 9000);
    b->SetBorder(&border);
    b->SetObjectID(L"pic_3");
    b->SetAttachedToBottom(true);
    b->SetWriteIds(1, 2, 3);
    b->SetPossStickiness(0x0F);
    b->SetStickiness(0x05);
    b->GetLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->blur = 2;
    b->AppendChild(new Box(10, 10));
    return b;
}

} // namespace

TEST(DrawObjectArchive, EveryStoredFieldReadsBackAtTheCurrentSchema)
{
    RegisterDrawTestClasses();
    auto source = Everything();
    const std::string bytes = Store(source.get());
    auto back = Load(bytes);
    ASSERT_NE(back, nullptr);
    // Fields the record does not carry stay at their defaults on both sides
    // of the comparison except the name, which a copy never has.
    EXPECT_TRUE(back->IsSameAs(*source, 0));
    EXPECT_TRUE(back->AreBoxesValid());
    EXPECT_EQ(back->GetBBox(), source->GetBBox());
    ASSERT_NE(back->GetAnchorInfo(false), nullptr);
    EXPECT_EQ(back->GetAnchorInfo(false)->GetTitle(), L"Top of page");
    ASSERT_NE(back->GetHiddenObjects(), nullptr);
    EXPECT_NE(back->GetHiddenObjects()->GetNextSibling(), nullptr) << "the whole hidden chain is kept";
    EXPECT_TRUE(back->HasEnabledEffects());
    EXPECT_TRUE(back->GetStretchToFit());
    EXPECT_FALSE(back->GetScaleToFitMax());
    // Reading consumed exactly the record.
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    std::unique_ptr<CObject> again(ar.ReadObject());
    EXPECT_EQ(ar.GetRemaining(), 0u);
}

namespace {

// Writes a draw-object record as an older schema laid it out.
struct Legacy {
    explicit Legacy(int s, std::vector<CPoint> p = {}) : schema(s), points(std::move(p)) {}
    int schema;
    std::vector<CPoint> points;     // S < 6
    bool emptyCurve = true;         // 6 <= S < 15
    bool noScale = false;
    bool fitMax = false;
    std::wstring anchor;
    uint32_t styleWord = 0;          // 13 <= S < 16
    uint8_t styleFirstByte = 0;      // S >= 16
    int portSchema = Connectable::kSchema;
    std::vector<CPoint> userPorts;   // port schemas 3 to 5
    bool storedLink = false;         // port schemas 1 and 4
    bool hidden = false;             // S >= 14: one hidden object, no chain end before 32
    std::wstring clickScript;        // S >= 20: the old click script's fragment
    bool pendingClick = false;       // S >= 23: its conversion is pending

    std::string Bytes() const
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        int s = schema;
        OCFF::SerializeSchema(ar, s);
        int treeSchema = 1;
        OCFF::SerializeSchema(ar, treeSchema);
        ar.WriteObject(nullptr); // no children
        CRect r(0, 0, 100, 50);
        auto rect = [&](CRect q) {
            for (int32_t v : {q.left, q.top, q.right, q.bottom})
                ar << v;
        };
        rect(r);
        if (s >= 30)
            rect(r);
        if (s >= 7)
            rect(r);
        if (s >= 11)
            rect(r);
        O2DLtGeneral().Serialize(ar);
        O2DLtScale().Serialize(ar);
        ar << int32_t(100) << int32_t(50);
        CFillNone brush, pen;
        CTransparencyNone brushT, penT;
        CLineStyleSolid line;
        for (const CObject* o : {static_cast<const CObject*>(&brush), static_cast<const CObject*>(&brushT),
                                 static_cast<const CObject*>(&pen), static_cast<const CObject*>(&penT),
                                 static_cast<const CObject*>(&line)})
            ar.WriteObject(o);
        WrapOutline().Serialize(ar);
        ar << false << false;
        ar.WriteObject(nullptr); // hyperlink
        if (s >= 15) {
            O2DPolyCurve().Serialize(ar);
        } else if (s >= 6) {
            O2DCurve().Serialize(ar);
        } else {
            ar.WriteCount(points.size());
            for (CPoint p : points)
                ar << p.x << p.y;
        }
        ar.WriteObject(nullptr); // web export info
        ar << std::wstring(L"Old");
        if (s >= 7) {
            Box noEffects;
            noEffects.DrawEffect::Serialize(ar);
        }
        if (s >= 8)
            ar.WriteObject(nullptr);
        if (s >= 9 && s <= 12)
            ar << std::wstring(L"obsolete");
        if (s >= 10)
            ar << false;
        if (s >= 12)
            ar << anchor;
        if (s >= 16) {
            ar << styleFirstByte;
            for (int i = 1; i < 16; ++i)
                ar << uint8_t(0);
        } else if (s >= 13) {
            ar << styleWord;
        }
        if (s >= 14) {
            Box hiddenBox(7, 7);
            ar.WriteObject(hidden ? &hiddenBox : nullptr);
        }
        if (s >= 17) {
            ar << false << false << false << false << int32_t(4) << std::wstring();
        }
        if (s >= 18)
            ar << uint32_t(15);
        if (s >= 20) {
            HTMLAnnotationListOwner fragments;
            fragments.SetFragment(HTMLAnnotationSlots::kOldClickScript, clickScript);
            fragments.Serialize(ar);
        }
        if (s == 21 || s == 22)
            ar << false;
        if (s == 22)
            ar << false << int32_t(0);
        if (s >= 23) {
            ar << pendingClick;
            if (pendingClick) {
                WebFormObjectInfo info;
                info.pendingConversion = true;
                info.Serialize(ar);
            }
        }
        if (s >= 24)
            ar << std::wstring();
        if (s >= 25)
            ar << false;
        if (s >= 26)
            ar << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0);
        if (s >= 27)
            ar << fitMax;
        if (s >= 28)
            WritePorts(ar);
        if (s >= 29)
            ar << uint8_t(0) << uint8_t(0);
        if (s >= 31)
            ar << noScale;
        ar.Close();
        return file.Detach();
    }

    void WritePorts(CArchive& ar) const
    {
        auto port = [&](CPoint p) {
            int ps = 1;
            OCFF::SerializeSchema(ar, ps);
            ar.WriteObject(nullptr);
            ar << p.x << p.y;
        };
        auto links = [&] {
            ar.WriteCount(storedLink ? 1 : 0);
            if (storedLink) {
                int ls = 3;
                OCFF::SerializeSchema(ar, ls);
                ar << int32_t(0) << int32_t(1);
                ar.WriteObject(nullptr);
                ar.WriteObject(nullptr);
                ar << int32_t(5) << int32_t(6);
            }
        };
        int cs = portSchema;
        OCFF::SerializeSchema(ar, cs);
        if (cs == 1) {
            ar.WriteCount(userPorts.size());
            for (CPoint p : userPorts)
                port(p);
            links();
            return;
        }
        if (cs == 4)
            links();
        if (cs >= 3) {
            ar.WriteCount(0); // fixed ports
            ar.WriteCount(userPorts.size());
            for (CPoint p : userPorts)
                port(p);
        }
    }

    std::unique_ptr<Box> Read() const
    {
        CMemFile file(Bytes());
        CArchive ar(&file, CArchive::load);
        auto b = std::make_unique<Box>();
        b->DrawObject::Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u) << "schema " << schema;
        return b;
    }
};

} // namespace

TEST(DrawObjectArchive, OlderSchemasReadAsTheyWereLaidOut)
{
    RegisterDrawTestClasses();
    // Every schema from the first to the one before the current reads to the end.
    for (int s = 0; s < DrawObject::kSchema; ++s) {
        auto b = Legacy{s}.Read();
        EXPECT_EQ(b->GetLabel(), L"Old") << "schema " << s;
    }
    // Clip areas: an empty point list and an empty curve leave no clip.
    EXPECT_TRUE(Legacy{5}.Read()->GetClipArea().IsEmpty());
    EXPECT_TRUE(Legacy{6}.Read()->GetClipArea().IsEmpty());
    Legacy withPoints{5, {{0, 0}, {10, 0}, {10, 10}}};
    EXPECT_EQ(withPoints.Read()->GetClipArea().GetSize(), 1u);
    // Boxes before schema 30 are recomputed; from 30 on they are kept.
    EXPECT_FALSE(Legacy{29}.Read()->AreBoxesValid());
    EXPECT_TRUE(Legacy{30}.Read()->AreBoxesValid());
    // Before the current schema the hidden field is one object, not a chain.
    for (int s : {14, 31}) {
        Legacy h{s};
        h.hidden = true;
        auto b = h.Read();
        ASSERT_NE(b->GetHiddenObjects(), nullptr) << "schema " << s;
        EXPECT_EQ(b->GetHiddenObjects()->GetObjectSize(), CSize(7, 7));
    }
    // Before the fill fit was stored, an object does not fill.
    Legacy noFit{26};
    noFit.fitMax = true;
    EXPECT_FALSE(noFit.Read()->GetScaleToFitMax());
    // Fit flags: no scale wins over fill.
    Legacy both{31};
    both.noScale = true;
    both.fitMax = true;
    auto fit = both.Read();
    EXPECT_TRUE(fit->GetNoScale());
    EXPECT_FALSE(fit->GetScaleToFitMax());
    // Before the anchor fields, every object gets an anchor record titled
    // with its anchor name, even an empty one.
    for (const wchar_t* name : {L"", L"intro"}) {
        Legacy a{31};
        a.anchor = name;
        auto b = a.Read();
        ASSERT_NE(b->GetAnchorInfo(false), nullptr);
        EXPECT_EQ(b->GetAnchorInfo(false)->GetTitle(), name);
        EXPECT_TRUE(b->GetAnchorInfo(false)->GetIncludeInNav());
    }
}

TEST(DrawObjectArchive, NewerSchemaAndTruncatedRecordsAreRefused)
{
    RegisterDrawTestClasses();
    Legacy future{33};
    std::string bytes = Legacy{32 - 1}.Bytes();
    {
        CMemFile file(future.Bytes());
        CArchive ar(&file, CArchive::load);
        Box b;
        EXPECT_THROW(b.DrawObject::Serialize(ar), CArchiveException);
    }
    bytes.resize(bytes.size() / 2);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    Box b;
    EXPECT_THROW(b.DrawObject::Serialize(ar), CArchiveException);
}

TEST(DrawObjectArchive, StyleKeyAndPortsReadBackAndLinksAreDropped)
{
    RegisterDrawTestClasses();
    Box source(100, 50);
    Kernel::CPtr<ObStyle> style(new ObStyle());
    const OCCryptoID key = style->GetStyleItemId();
    source.SetObjectStyle(style.get());
    source.AddUserPort(std::make_unique<Port>(&source, CPoint(30, 40)));
    source.AddLink(std::make_unique<Link>(&source, 0, nullptr, 0, CPoint(30, 40)));
    auto back = Load(Store(&source));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetStyleKey(), key);
    ASSERT_NE(back->GetObjectStyle(), nullptr);
    EXPECT_NE(back->GetObjectStyle(), style.get()) << "a placeholder until the document resolves it";
    EXPECT_EQ(back->GetPortCount(), source.GetPortCount());
    const int user = back->GetPortCount() - 1;
    ASSERT_GE(user, 0);
    EXPECT_EQ(back->GetPort(user)->GetPosition(), CPoint(30, 40));
    EXPECT_EQ(back->GetPort(user)->GetObject(), back.get()) << "the owner refers back to the object read";
    EXPECT_EQ(back->GetLinkCount(), 0) << "links are never stored";
}

TEST(DrawObjectArchive, OlderSchemasKeepTheirStyleKeyAndPortForms)
{
    RegisterDrawTestClasses();
    // The key: a 32-bit word before schema 16, the full key from 16 on.
    Legacy word{15};
    word.styleWord = 0x04030201;
    EXPECT_EQ(word.Read()->GetStyleKey(), OCCryptoID::FromDWORD(0x04030201));
    Legacy full{16};
    full.styleFirstByte = 9;
    EXPECT_EQ(full.Read()->GetStyleKey().GetBytes()[0], 9);
    EXPECT_TRUE(Legacy{12}.Read()->GetStyleKey().IsNull());
    EXPECT_EQ(Legacy{12}.Read()->GetObjectStyle(), nullptr);

    // Ports by the port record's own schema: the oldest form is dropped, the
    // others keep their ports; stored links are read past and dropped.
    struct Case {
        int portSchema;
        bool link;
        int userPorts;
    };
    for (Case c : {Case{1, true, 0}, Case{2, false, 0}, Case{3, false, 2}, Case{4, true, 2}, Case{5, false, 2}}) {
        Legacy l{28};
        l.portSchema = c.portSchema;
        l.storedLink = c.link;
        l.userPorts = {{1, 2}, {3, 4}};
        auto b = l.Read();
        EXPECT_EQ(b->GetPortCount(), c.userPorts) << "port schema " << c.portSchema;
        if (c.userPorts > 0) {
            EXPECT_EQ(b->GetPort(0)->GetObject(), b.get()) << "a port stored without owner joins its object";
        }
        EXPECT_EQ(b->GetLinkCount(), 0) << "port schema " << c.portSchema;
    }
    Legacy future{28};
    future.portSchema = Connectable::kSchema + 1;
    EXPECT_THROW(future.Read(), CArchiveException);
}

TEST(DrawObjectArchive, APendingOldClickScriptBecomesAClickAction)
{
    RegisterDrawTestClasses();
    Legacy l{28};
    l.clickScript = L"go()";
    l.pendingClick = true;
    auto b = l.Read();
    ASSERT_NE(b->GetWebActionList(false), nullptr);
    ASSERT_EQ(b->GetWebActionList(false)->GetCount(), 1u);
    const auto* action = dynamic_cast<const WebActionCustom*>(b->GetWebActionList(false)->GetAt(0));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetEvent(), L"click");
    EXPECT_EQ(action->GetCode(), L"go()");
    EXPECT_TRUE(b->GetClickScript().empty());
    EXPECT_FALSE(b->GetWebFormObjectInfo(false)->pendingConversion);

    // Without the pending flag the script stays a fragment.
    Legacy kept{28};
    kept.clickScript = L"go()";
    auto k = kept.Read();
    EXPECT_EQ(k->GetWebActionList(false), nullptr);
    EXPECT_EQ(k->GetClickScript(), L"go()");
}

TEST(DrawObjectArchive, ARecordNeverNestsInsideItselfOrDeeperThanAReaderTakes)
{
    RegisterDrawTestClasses();
    // Written straight through Serialize, the port would write its owner as a
    // new object holding the record again.
    Box owner(100, 50);
    owner.AddUserPort(std::make_unique<Port>(&owner, CPoint(1, 2)));
    {
        CMemFile file;
        CArchive ar(&file, CArchive::store);
        EXPECT_THROW(owner.Serialize(ar), CArchiveException);
    }
    EXPECT_NE(Load(Store(&owner)), nullptr) << "through WriteObject the owner is a back-reference";

    // A chain of groups as deep as a reader accepts is written and read back;
    // one level more is refused when writing.
    auto chain = [](int depth) {
        auto root = std::make_unique<Group>();
        DrawObject* last = root.get();
        for (int i = 1; i < depth; ++i) {
            auto* g = new Group;
            last->AppendChild(g);
            last = g;
        }
        return root;
    };
    const int deepest = CArchive::kMaxObjectDepth - 1;
    EXPECT_NE(Load(Store(chain(deepest).get())), nullptr);
    auto tooDeep = chain(deepest + 1);
    EXPECT_THROW(Store(tooDeep.get()), CArchiveException);
}

TEST(DrawObjectArchive, APictureFromARecordBeforeTheFillFitIsMarkedForItsFit)
{
    RegisterDrawTestClasses();
    auto read = [](const Legacy& l) {
        CMemFile file(l.Bytes());
        CArchive ar(&file, CArchive::load);
        auto p = std::make_unique<PictureObject>();
        p->DrawObject::Serialize(ar);
        return p;
    };
    auto old = read(Legacy{26});
    EXPECT_TRUE(old->HasLegacyFit());
    EXPECT_FALSE(old->GetScaleToFitMax());
    Legacy current{27};
    current.fitMax = true;
    auto p = read(current);
    EXPECT_FALSE(p->HasLegacyFit());
    EXPECT_TRUE(p->GetScaleToFitMax());
}

// The archive maps objects by address: fresh objects, which share their
// defaults, must each store a copy of their own.
TEST(DrawObjectArchive, FreshObjectsEachStoreTheirOwnDefaults)
{
    RegisterDrawTestClasses();
    Group group;
    for (int i = 0; i < 3; ++i)
        group.AppendChild(new Box(1000 + i, 500));
    std::unique_ptr<DrawObject> back = Load(Store(&group));
    ASSERT_NE(back, nullptr);
    const Tree* y = back->GetFirstChild();
    for (const Tree* x = group.GetFirstChild(); x; x = x->GetNextSibling(), y = y->GetNextSibling()) {
        ASSERT_NE(y, nullptr);
        EXPECT_TRUE(static_cast<const DrawObject*>(x)->IsSameAs(*static_cast<const DrawObject*>(y), 0));
        if (y->GetNextSibling()) {
            EXPECT_NE(static_cast<const DrawObject*>(y)->GetLineStyle(),
                      static_cast<const DrawObject*>(y->GetNextSibling())->GetLineStyle());
        }
    }
}
