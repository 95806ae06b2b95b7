#include "document/RegisterDocumentClasses.h"
#include "document/PageSizes.h"
#include "document/records/DocFormat.h"
#include "document/records/HintManager.h"
#include "document/records/PathTextStyles.h"
#include "document/records/RegisterRecordClasses.h"
#include "document/records/SpreadDef.h"
#include "attributes/SpreadSecurityAttributes.h"
#include "document/records/TextEncoder.h"
#include "document/records/WebBackgroundInfo.h"
#include "document/records/WizardTemplateEntry.h"
#include "document/records/XPressPrintInfo.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CInvalidArgException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/page/OCPaperSize.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/pictures/BitmapResource.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

class Records : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterDocumentClasses();
        RegisterRecordClasses();
    }
};

template <class T>
std::unique_ptr<T> ArchiveRoundTrip(const T& object)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&object);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<T> back(static_cast<T*>(ar.ReadObject(T::GetThisClass())));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

// The object's properties written to XML and read into `target` in a session
// of the given document version (0: the current one).
struct RecordBag {
    std::shared_ptr<OCClassPropertySession> session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Record");
};

std::string ToXml(const IPropHandler& object, RecordBag& bag)
{
    EXPECT_TRUE(object.GetProperties(bag.node));
    std::string xml;
    EXPECT_TRUE(WriteProperties(bag.node, xml));
    return xml;
}

bool RecordFromXml(const std::string& xml, IPropHandler& target, int version = 0)
{
    RecordBag bag;
    bag.session->SetVersion(version);
    EXPECT_TRUE(XMLReadProperties(bag.node, xml));
    return target.SetProperties(bag.node);
}

template <class T>
std::unique_ptr<T> PropertyRoundTrip(const T& object)
{
    RecordBag bag;
    auto back = std::make_unique<T>();
    EXPECT_TRUE(RecordFromXml(ToXml(object, bag), *back));
    return back;
}

TEST_F(Records, PageSecurityRoundTripsAndKeepsAnEightBitKey)
{
    const SpreadSecurityAttributes empty;
    EXPECT_TRUE(ArchiveRoundTrip(empty)->IsEqual(empty));
    EXPECT_TRUE(PropertyRoundTrip(empty)->IsEqual(empty));

    const SpreadSecurityAttributes set(true, L"Members", L"a1b2", std::string("k\xE9y-7bit", 8));
    EXPECT_TRUE(ArchiveRoundTrip(set)->IsEqual(set));
    EXPECT_TRUE(PropertyRoundTrip(set)->IsEqual(set));
    EXPECT_FALSE(set.IsEqual(empty));
}

TEST_F(Records, PressPrintSettingsWriteOnlyWhatDiffersAndCutPageCountsToSixteenBits)
{
    RecordBag bag;
    ToXml(XPressPrintInfo(), bag);
    EXPECT_TRUE(bag.node->HasAttribute(L"OutputType"));
    EXPECT_TRUE(bag.node->HasAttribute(L"ProfileName"));
    for (const wchar_t* key : {L"ProductId", L"MaxPages", L"BlackBack", L"OutputResolution", L"MinResolutionWarning",
                               L"AspectRatioWarnings", L"BleedWarnings", L"ImposePages"})
        EXPECT_FALSE(bag.node->HasAttribute(key)) << std::string(key, key + wcslen(key));

    XPressPrintInfo info;
    info.productId = L"P-42";
    info.maxPages = 12;
    info.blackBack = true;
    info.outputType = L"TIFF";
    info.outputResolution = 1200;
    info.profileName = L"";
    info.bleedWarnings = true;
    EXPECT_TRUE(*PropertyRoundTrip(info) == info);
    EXPECT_TRUE(*ArchiveRoundTrip(info) == info);
    info.maxPages = 70000;
    EXPECT_EQ(ArchiveRoundTrip(info)->maxPages, 70000 - 65536);
}

TEST_F(Records, PressPrintSettingsAreStoredWithTheDocument)
{
    vt::test::TempDir dir;
    const auto path = dir / "press.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        doc.OnNewDocument();
        EXPECT_EQ(XPressPrintInfo::Of(doc), nullptr);
        XPressPrintInfo& info = XPressPrintInfo::Ensure(doc);
        EXPECT_EQ(&XPressPrintInfo::Ensure(doc), &info) << "made once";
        info.productId = L"A5-FLYER";
        info.maxPages = 12;
        info.imposePages = true;
        info.outputResolution = 600;
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    XPressPrintInfo expected;
    expected.productId = L"A5-FLYER";
    expected.maxPages = 12;
    expected.imposePages = true;
    expected.outputResolution = 600;
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
    XPressPrintInfo* read = XPressPrintInfo::Of(back);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(*read == expected);

    // A document without the settings reopens without them; emptying a
    // document drops them.
    const auto plain = dir / "plain.vtp";
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        doc.OnNewDocument();
        ASSERT_TRUE(doc.OnSaveDocument(plain));
    }
    ASSERT_TRUE(back.OnOpenDocument(plain));
    EXPECT_EQ(XPressPrintInfo::Of(back), nullptr);
    XPressPrintInfo::Ensure(back);
    back.DeleteContents();
    EXPECT_EQ(XPressPrintInfo::Of(back), nullptr);
}

TEST_F(Records, BackgroundPicturesGiveTheirCss)
{
    WebBackgroundImageInfo image;
    struct Case {
        int32_t value;
        const wchar_t* repeat;
        const wchar_t* position;
    };
    const Case cases[] = {
        {0, L"no-repeat", L"top left"},      {1, L"repeat-x", L"top center"},     {2, L"repeat-y", L"top right"},
        {3, L"repeat", L"center left"},      {4, L"no-repeat", L"center center"}, {5, L"no-repeat", L"center right"},
        {6, L"no-repeat", L"bottom left"},   {7, L"no-repeat", L"bottom center"}, {8, L"no-repeat", L"bottom right"},
        {-1, L"no-repeat", L"top center"},   {10, L"no-repeat", L"top center"},
    };
    for (const Case& c : cases) {
        image.SetRepeat(c.value);
        image.SetPosition(c.value);
        EXPECT_EQ(image.GetRepeatCss(), c.repeat) << c.value;
        EXPECT_EQ(image.GetPositionCss(), c.position) << c.value;
    }
    image.SetAttachment(1);
    EXPECT_EQ(image.GetAttachmentCss(), L"fixed");
    image.SetAttachment(2);
    EXPECT_EQ(image.GetAttachmentCss(), L"scroll");

    // The custom position: pixel offsets in the CSS, document units on the page.
    image.SetPosition(WebBackgroundImageInfo::kCustom);
    image.SetOffsetX(OCUnit(10, OCUnit::UnitId(4)));
    image.SetOffsetY(OCUnit(20, OCUnit::UnitId(4)));
    EXPECT_EQ(image.GetPositionCss(), L"10px 20px");
    const CRect page(1000, 2000, 101000, 52000);
    const CPoint custom = image.GetImagePosition(page, 100, 50);
    EXPECT_EQ(custom.x, 1000 + static_cast<int32_t>(OCUnit(10, OCUnit::UnitId(4)).GetValue(OCUnit::UnitId(5))));
    EXPECT_EQ(custom.y, 2000 + static_cast<int32_t>(OCUnit(20, OCUnit::UnitId(4)).GetValue(OCUnit::UnitId(5))));
    image.SetPosition(WebBackgroundImageInfo::kBottomRight);
    EXPECT_EQ(image.GetImagePosition(page, 100, 50), CPoint(100900, 51950));
    image.SetPosition(WebBackgroundImageInfo::kCentreCentre);
    EXPECT_EQ(image.GetImagePosition(page, 100, 50), CPoint(50950, 26975));
}

TEST_F(Records, BackgroundPictureKeysAndDefaults)
{
    RecordBag bag;
    ToXml(WebBackgroundImageInfo(), bag);
    for (const wchar_t* key : {L"Repeat", L"Attachment", L"Position", L"PositionX", L"PositionY"})
        EXPECT_FALSE(bag.node->HasAttribute(key));
    EXPECT_NE(bag.node->GetChild(L"ExportInfo"), nullptr);
    EXPECT_EQ(bag.node->GetChild(L"Image"), nullptr);

    WebBackgroundImageInfo image;
    image.SetRepeat(WebBackgroundImageInfo::kRepeatY);
    image.SetAttachment(WebBackgroundImageInfo::kFixed);
    image.SetPosition(WebBackgroundImageInfo::kCustom);
    image.SetOffsetX(OCUnit(3.5, OCUnit::UnitId(5)));
    auto back = PropertyRoundTrip(image);
    EXPECT_TRUE(back->IsEqual(image));

    // An unknown repeat name leaves the value as it was.
    RecordBag other;
    other.node->AddAttribute(L"Repeat", CVariant(std::wstring(L"Z")));
    std::string xml;
    ASSERT_TRUE(WriteProperties(other.node, xml));
    WebBackgroundImageInfo kept;
    kept.SetRepeat(WebBackgroundImageInfo::kRepeatX);
    RecordFromXml(xml, kept);
    EXPECT_EQ(kept.GetRepeat(), WebBackgroundImageInfo::kRepeatX);

    EXPECT_FALSE(kept.ImportFile("/no/such/picture.png", true));
}

TEST_F(Records, PageBackgroundsRoundTripAndConvertOlderKeys)
{
    WebBackgroundInfo fresh;
    fresh.SetBackgroundType(3);
    EXPECT_EQ(fresh.GetBackgroundType(), 0);
    RecordBag bag;
    const std::string xml = ToXml(fresh, bag);
    EXPECT_TRUE(bag.node->HasAttribute(L"BkgrndType"));
    EXPECT_NE(bag.node->GetChild(L"BkgrndCol"), nullptr);
    EXPECT_EQ(bag.node->GetChild(L"PageCol"), nullptr);
    EXPECT_EQ(bag.node->GetChild(L"Images"), nullptr);
    WebBackgroundInfo back;
    ASSERT_TRUE(RecordFromXml(xml, back));
    EXPECT_TRUE(back.IsEqual(fresh));
    ASSERT_NE(back.GetBackgroundColour(), nullptr);
    EXPECT_EQ(back.GetBackgroundColour()->GetUntintedRGB(), 0xFFFFFFu);
    EXPECT_EQ(back.GetPageColour(), nullptr);

    WebBackgroundInfo full;
    full.SetBackgroundType(WebBackgroundInfo::kOwn);
    const OrvelGDI::CRGBColour red(0x0000FF), blue(0xFF0000);
    full.SetBackgroundColour(&red);
    full.SetPageColour(&blue);
    full.SetTopMargin(OCUnit(20, OCUnit::UnitId(5)));
    for (int repeat : {1, 2}) {
        auto image = std::make_unique<WebBackgroundImageInfo>();
        image->SetRepeat(repeat);
        full.AddImage(std::move(image));
    }
    auto copy = PropertyRoundTrip(full);
    EXPECT_TRUE(copy->IsEqual(full));
    EXPECT_EQ(copy->GetImageCount(), 2);
    EXPECT_EQ(copy->GetImageAt(1)->GetRepeat(), 2);
    EXPECT_EQ(copy->GetImageAt(2), nullptr);

    // A document of version 1500: the older keys.
    RecordBag old;
    old.node->AddAttribute(L"InUse", CVariant(true));
    old.node->AddAttribute(L"UseColour", CVariant(true));
    old.node->AddAttribute(L"Colour", CVariant(int32_t(0)));
    Kernel::CPtr<OrvelGDI::DocResource> picture(new OrvelGDI::BitmapResource());
    WritePropertyObject(old.node, L"Image", picture.get());
    old.node->AddAttribute(L"Repeat", CVariant(std::wstring(L"X")));
    std::string oldXml;
    ASSERT_TRUE(WriteProperties(old.node, oldXml));
    WebBackgroundInfo converted;
    RecordFromXml(oldXml, converted, 1500);
    EXPECT_EQ(converted.GetBackgroundType(), WebBackgroundInfo::kOwn);
    ASSERT_NE(converted.GetBackgroundColour(), nullptr);
    EXPECT_EQ(converted.GetBackgroundColour()->GetUntintedRGB(), 0u);
    EXPECT_EQ(converted.GetPageColour(), nullptr) << "no UsePageColour: no page colour";
    ASSERT_EQ(converted.GetImageCount(), 1);
    EXPECT_EQ(converted.GetImageAt(0)->GetRepeat(), WebBackgroundImageInfo::kRepeatX);

    // The colour flags count up to version 1551 only.
    RecordBag flags;
    flags.node->AddAttribute(L"BkgrndType", CVariant(int32_t(2)));
    WritePropertyObject(flags.node, L"BkgrndCol", &red);
    flags.node->AddAttribute(L"UseColour", CVariant(false));
    std::string flagsXml;
    ASSERT_TRUE(WriteProperties(flags.node, flagsXml));
    WebBackgroundInfo v1551, v1552;
    RecordFromXml(flagsXml, v1551, 1551);
    RecordFromXml(flagsXml, v1552, 1552);
    EXPECT_EQ(v1551.GetBackgroundColour(), nullptr);
    EXPECT_NE(v1552.GetBackgroundColour(), nullptr);
}

TEST_F(Records, TextEncoderGivesTheCipherInHexadecimal)
{
    std::wstring text = L"abc";
    EncodeTextHex(text, "0123456789abcdef");
    EXPECT_EQ(text, L"998efa0911e33843"); // "abc " enciphered, from an independent implementation
    std::wstring empty;
    EncodeTextHex(empty, "0123456789abcdef");
    EXPECT_TRUE(empty.empty());
    std::wstring other = L"abc";
    EncodeTextHex(other, "0123456789abcdeg");
    EXPECT_NE(other, L"998efa0911e33843");
    std::wstring longer = L"<p>Hello, world</p>";
    EncodeTextHex(longer, "short");
    EXPECT_EQ(longer.size(), 20u * 4);
}

TEST_F(Records, NaturalOrderCountsNumbersByValue)
{
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        int result;
    };
    const Case cases[] = {
        {L"file2", L"file10", -1}, {L"File2", L"file2", 0}, {L"a", L"ab", -1},     {L"10", L"a", -1},
        {L"ab", L"a", 1},          {L"a", L"10", 1},        {L"x007", L"x7", 0},   {L"page9b", L"page9a", 1},
        {L"", L"", 0},             {L"99999999999999999999", L"1", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NaturalCompare(c.a, c.b), c.result) << std::wstring(c.a).size() << " " << c.result;
    EXPECT_EQ(NaturalCompare(nullptr, L"a"), 0);
    std::vector<std::wstring> names = {L"img10.png", L"img2.png", L"Img1.png"};
    std::sort(names.begin(), names.end(),
              [](const std::wstring& x, const std::wstring& y) { return NaturalCompare(x.c_str(), y.c_str()) < 0; });
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Img1.png", L"img2.png", L"img10.png"}));
}

TEST_F(Records, PageSizesMatchWithinTheTolerance)
{
    PageSizes sizes;
    sizes.Load();
    ASSERT_EQ(sizes.GetCount(), 12);
    const int a4 = sizes.FindByName(L"a4");
    ASSERT_GE(a4, 0);
    const int32_t w = sizes[a4].GetWidth(), h = sizes[a4].GetHeight(), t = PageSizes::Tolerance();
    EXPECT_EQ(sizes.FindBySize(w + t, h - t), a4);
    EXPECT_NE(sizes.FindBySize(w + t + 1, h), a4);
    PageSize turned = sizes.FindOrMakeCustom(h, w);
    EXPECT_TRUE(turned.IsEqual(sizes[a4]));
    EXPECT_TRUE(turned.DiffersInOrientation(CSize(h, w)));
    PageSize custom = sizes.FindOrMakeCustom(123456, 654321);
    EXPECT_EQ(custom.GetName(), OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom));
    EXPECT_EQ(custom.GetSize(), CSize(123456, 654321));
    EXPECT_EQ(sizes[10].GetName(), L"576 x 960");
    EXPECT_THROW(sizes[12], CInvalidArgException);
}

TEST_F(Records, PublicationFormatsReadCodesAndMeasures)
{
    struct Case {
        int kindCode, typeCode, layoutCode;
        int kind, subKind, type;
        bool first, second;
    };
    const Case cases[] = {
        {72, 1, 0, 4, 4, 1, false, true}, {75, 2, 0, 4, 7, 2, true, false}, {76, 4, 0, 4, 0, 0, true, false},
        {79, 3, 0, 4, 3, 3, true, false}, {80, 5, 0, 3, 2, 0, true, false}, {81, 1, 21, 3, 5, 1, true, false},
        {82, 9, 0, 2, 0, 0, true, false}, {72, 1, 25, 4, 4, 1, true, false},
    };
    for (const Case& c : cases) {
        DocFormat format;
        format.SetCodes(c.kindCode, c.typeCode, c.layoutCode);
        EXPECT_EQ(format.kind, c.kind) << c.kindCode;
        EXPECT_EQ(format.subKind, c.subKind) << c.kindCode;
        EXPECT_EQ(format.type, c.type) << c.typeCode;
        EXPECT_EQ(format.firstMark, c.first) << c.layoutCode;
        EXPECT_EQ(format.secondMark, c.second) << c.layoutCode;
    }
    const int seventyTwo = DocFormat::ParseMeasure(L"1440");
    EXPECT_EQ(seventyTwo, static_cast<int>(OCUnit(72, OCUnit::UnitId(3)).GetValue(OCUnit::UnitId(5))));
    EXPECT_EQ(DocFormat::ParseMeasure(L""), 0);

    vt::test::TempDir dir;
    OCRegistry registry(L"formats", {dir / "formats.ini"}, false);
    registry.Set(L"Publication Types\\Labels\\Sheets", L"Address", L"72,1,0,10,20,1440,2880,30,40,1,2,3,4");
    registry.Set(L"Publication Types\\Labels\\Sheets", L"Broken", L"x,1,0");
    registry.Set(L"Publication Types\\Posters", L"Large Publication", 1);
    registry.Set(L"Publication Types\\Posters\\Big", L"A0", L"80,4,0,2880,1440,20");
    DocFormats formats;
    formats.Load(registry);
    ASSERT_EQ(formats.size(), 2u);
    EXPECT_EQ(formats[0]->name, L"Address");
    EXPECT_EQ(formats[0]->c, DocFormat::ParseMeasure(L"1"));
    EXPECT_EQ(formats[0]->h, DocFormat::ParseMeasure(L"4"));
    EXPECT_EQ(formats[0]->pageSize.GetWidth(), seventyTwo);
    EXPECT_EQ(formats[1]->name, L"A0");
    EXPECT_EQ(formats[1]->pageSize.GetWidth(), 2 * seventyTwo);
    EXPECT_EQ(formats[1]->gap, DocFormat::ParseMeasure(L"20"));
    EXPECT_EQ(formats.GetPageSizes().GetCount(), 12);
    DocFormats empty;
    OCRegistry none(L"none", {dir / "none.ini"}, false);
    empty.Load(none);
    EXPECT_TRUE(empty.empty());
}

TEST_F(Records, PathTextPresets)
{
    using namespace PathTextHelper;
    EXPECT_EQ(GetStyles().GetCount(), 8);
    EXPECT_EQ(GetStyle(8), nullptr);
    EXPECT_EQ(GetStyle(-1), nullptr);
    ASSERT_EQ(GetStyle(2)->GetCount(), 3);
    EXPECT_DOUBLE_EQ(GetStyle(2)->GetCurveData(1)->verticalAdjust, 0.33333);
    EXPECT_EQ(GetStyle(2)->GetCurveData(3), nullptr);
    ASSERT_EQ(GetStyle(1)->GetCount(), 1);
    EXPECT_TRUE(GetStyle(1)->GetCurveData(0)->curve.IsClosed());
    const auto& left = GetStyle(6)->GetCurveData(0)->curve.GetPoints();
    const auto& right = GetStyle(7)->GetCurveData(0)->curve.GetPoints();
    ASSERT_EQ(left.size(), right.size());
    for (size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(left[i].x, -right[i].x);
        EXPECT_EQ(left[i].y, right[i].y);
    }
    // The arcs span the line's 7000 units.
    auto span = [](const std::vector<CPoint>& points) {
        auto [lo, hi] = std::minmax_element(points.begin(), points.end(),
                                            [](const CPoint& a, const CPoint& b) { return a.x < b.x; });
        return std::make_pair(lo->x, hi->x);
    };
    EXPECT_EQ(span(GetStyle(0)->GetCurveData(0)->curve.GetPoints()), std::make_pair(0, 7000));
    EXPECT_EQ(span(GetStyle(3)->GetCurveData(0)->curve.GetPoints()), std::make_pair(0, 7000));
}

TEST_F(Records, CatalogueOrderAndTemplateFlags)
{
    struct Case {
        const wchar_t* text;
        bool show;
    };
    for (const Case& c : {Case{nullptr, true}, Case{L"", true}, Case{L"TRUE", true}, Case{L"true", true},
                          Case{L"false", false}, Case{L"no", false}, Case{L"1", false}, Case{L"truer", false}})
        EXPECT_EQ(ParseShowIfEmpty(c.text), c.show) << (c.text ? std::wstring(c.text).size() : 99);

    struct Catalogue {
        float version;
        float GetVersion() const { return version; }
    };
    Catalogue none{ParseCatalogueVersion(nullptr)}, bad{ParseCatalogueVersion(L"new")},
        two{ParseCatalogueVersion(L"2.5")}, one{ParseCatalogueVersion(L"1")};
    std::vector<const Catalogue*> list = {&two, &bad, &one, &none};
    std::sort(list.begin(), list.end(), CompareCatalogueVersion<Catalogue>);
    EXPECT_FLOAT_EQ(list[0]->version, 0);
    EXPECT_FLOAT_EQ(list[1]->version, 0);
    EXPECT_EQ(list[2], &one);
    EXPECT_EQ(list[3], &two);
    EXPECT_FALSE(CompareCatalogueVersion(&one, &one));
}

TEST_F(Records, SpreadPlacementsAndTemplatePaths)
{
    SpreadDef def;
    def.pageId = L"page-3";
    def.scale = 0.5;
    def.xPos = 10.25;
    def.yPos = -3;
    def.rotation = 90;
    auto back = PropertyRoundTrip(def);
    EXPECT_EQ(back->pageId, L"page-3");
    EXPECT_DOUBLE_EQ(back->scale, 0.5);
    EXPECT_DOUBLE_EQ(back->xPos, 10.25);
    EXPECT_DOUBLE_EQ(back->yPos, -3);
    EXPECT_DOUBLE_EQ(back->rotation, 90);
    EXPECT_EQ(SpreadDef().scale, 0);

    EXPECT_EQ(GetFileNamePart(L"templates/shop/home.vtp"), L"home.vtp");
    EXPECT_EQ(GetParentFolderName(L"templates/shop/pages/home.vtp"), L"shop");
}

class Recorder : public HintObjectNotify {
public:
    Recorder(HintManager* manager, std::vector<std::string>& log, std::string name)
        : HintObjectNotify(nullptr, manager), m_log(log), m_name(std::move(name))
    {
    }
    void OnHint(int hint, void*) override
    {
        m_log.push_back(m_name + ":" + std::to_string(hint));
        if (hint == 99 && m_name == "C")
            delete this; // an observer may leave during a call
    }
    int OnViewDeactivated(void*) override { return m_name == "A" ? 1 : 2; }

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(Records, HintObserversHearTheLastRegisteredFirst)
{
    std::vector<std::string> log;
    auto manager = std::make_unique<HintManager>();
    auto a = std::make_unique<Recorder>(manager.get(), log, "A");
    auto b = std::make_unique<Recorder>(manager.get(), log, "B");
    Recorder alone(nullptr, log, "X");
    manager->Broadcast(7, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"B:7", "A:7"}));
    EXPECT_EQ(manager->NotifyViewDeactivated(nullptr), 1) << "the first registered answers last";

    new Recorder(manager.get(), log, "C"); // leaves by itself on hint 99
    log.clear();
    manager->Broadcast(99, nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"C:99", "B:99", "A:99"}));
    EXPECT_EQ(manager->GetCount(), 2);
    a->OnHint(1, nullptr);
    a.reset();
    EXPECT_EQ(manager->GetCount(), 1);
    manager.reset();
    EXPECT_EQ(b->GetManager(), nullptr);
    b.reset(); // must not touch the freed manager
}

} // namespace

#include "document/records/KDMRUFontCollection.h"

namespace {

std::vector<std::wstring> Fonts(std::initializer_list<const wchar_t*> names)
{
    return std::vector<std::wstring>(names.begin(), names.end());
}

} // namespace

TEST(RecentFonts, WeightsRankFontsAndTheUnusedLowerHalfLeavesAtExit)
{
    int announced = 0;
    KDMRUFontCollection fonts([](const std::wstring& name) { return name != L"Gone"; }, [&announced] { ++announced; });
    fonts.SetMaxCount(4);
    for (const wchar_t* name : {L"D", L"C", L"B", L"A"})
        fonts.AddFont(name);
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"A", L"B", L"C", L"D"}));
    fonts.AddFont(L"C");
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"C", L"A", L"B", L"D"})) << "without weights: most recent first";
    EXPECT_EQ(announced, 5);

    fonts.SetUsageMode(true, 50);
    fonts.AddWeighted(L"E", 20);
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"C", L"A", L"B", L"D"})) << "sorted last and cut off again";
    EXPECT_FALSE(fonts.AddFontByName(L"Gone"));
    EXPECT_EQ(fonts.GetFonts().size(), 4u);

    // Start-up: the lower half weighs 10; using one of them lifts it again.
    fonts.RecountLowerHalf(50, 10, true);
    EXPECT_EQ(fonts.GetWeights(), (std::vector<int>{50, 50, 10, 10}));
    fonts.AddWeighted(L"D", 50);
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"C", L"A", L"D", L"B"}));
    fonts.AddWeighted(L"C", 40);
    EXPECT_EQ(fonts.GetFonts()[0], L"C") << "a lower weight leaves the order";
    fonts.RemoveBelowWeight(50);
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"C", L"A", L"D"}));

    fonts.SetMaxCount(2);
    EXPECT_EQ(fonts.GetFonts(), Fonts({L"C", L"A"}));
    EXPECT_EQ(fonts.GetWeights().size(), 2u);
}

TEST(RecentFonts, TheStoredListComesBackInOrderUpToTheCount)
{
    vt::test::TempDir dir;
    OCRegistry settings(L"fonts", {dir / "settings.conf"}, false);
    KDMRUFontCollection used;
    used.SetMaxCount(10);
    for (const wchar_t* name : {L"Serif Two", L"Sans", L"Mono \u00e9"})
        used.AddFont(name);
    ASSERT_TRUE(used.Save(settings));

    KDMRUFontCollection next;
    next.SetMaxCount(10);
    next.Load(settings);
    EXPECT_EQ(next.GetFonts(), Fonts({L"Mono \u00e9", L"Sans", L"Serif Two"}));

    // A list edited by hand: blank lines and repeats go, the count cuts it,
    // and with weighting on every font weighs as a use of this run.
    settings.Set(KDMRUFontCollection::kSection, KDMRUFontCollection::kValue, L"A\n\nB\nA\nC\nD");
    KDMRUFontCollection small;
    small.SetMaxCount(2);
    small.SetUsageMode(true, 50);
    small.Load(settings);
    EXPECT_EQ(small.GetFonts(), Fonts({L"A", L"B"}));
    EXPECT_EQ(small.GetWeights(), (std::vector<int>{50, 50}));
}

#include "document/core/EmbeddedFontRecord.h"

TEST(EmbeddedFonts, IdenticalFontFilesAreStoredOnce)
{
    auto file = std::make_shared<const std::string>(std::string("\x00\x01\xFF font bytes", 14));
    auto same = std::make_shared<const std::string>(*file);
    auto other = std::make_shared<const std::string>("other font file");
    EmbeddedFontRecord first("lf1", file, L"Serif Regular");
    EmbeddedFontRecord second("lf2", same, L"Serif Regular (Greek)");
    EmbeddedFontRecord third("lf3", other, L"Sans");
    second.MarkDuplicate(first);
    third.MarkDuplicate(first);
    EXPECT_EQ(second.GetDuplicateOf(), &first);
    EXPECT_EQ(second.GetData(), nullptr) << "the copy is dropped";
    EXPECT_EQ(third.GetDuplicateOf(), nullptr);
    EmbeddedFontRecord fourth("lf4", file, L"Again");
    fourth.MarkDuplicate(second);
    EXPECT_EQ(fourth.GetDuplicateOf(), nullptr) << "never a duplicate of a duplicate";

    int saves = 0;
    auto save = [&saves](IClassProperty*, const std::string& data) {
        ++saves;
        return L"fonts/" + std::to_wstring(data.size());
    };
    auto session = OCClassPropertySession::Create();
    IClassProperty* fork = session->CreateProperty(L"fonts");
    first.Write(fork->AddProperty(L"font"), false, save);
    IClassProperty* node = fork->AddProperty(L"font");
    second.Write(node, true, save);
    EXPECT_EQ(saves, 1);
    std::wstring data;
    ASSERT_TRUE(PropReadString(node, L"data", data));
    EXPECT_EQ(data, L"fonts/14");
    bool isProtected = false;
    EXPECT_TRUE(PropReadBool(node, L"Protected", isProtected, false));
    EXPECT_TRUE(isProtected);
    EXPECT_NE(node->GetChild(L"logfont"), nullptr);

    EXPECT_EQ(EmbeddedFontRecord::Checksum(std::string(300, '\xFF')), (300 * 255) & 0x7FFF);
}
