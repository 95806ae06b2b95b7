#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "document/core/PagesHint.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

struct Counter : IHintHandler {
    int hints = 0;
    void OnUpdateHint(int, CObject*) override { ++hints; }
};

} // namespace

TEST(KendrelDoc, HintsReachEveryViewButTheSender)
{
    KendrelDoc doc;
    Counter a, b;
    doc.AddHintHandler(&a);
    doc.AddHintHandler(&b);
    doc.AddHintHandler(&a); // once only
    doc.OnHint(7, nullptr, &a);
    EXPECT_EQ(a.hints, 0);
    EXPECT_EQ(b.hints, 1);
    doc.RemoveHintHandler(&b);
    doc.OnHint(7, nullptr);
    EXPECT_EQ(a.hints, 1);
    EXPECT_EQ(b.hints, 1);
}

TEST(KendrelDoc, PageChangesAndANewPathLayPageFieldsOutAgain)
{
    KendrelDoc doc;
    Counter views;
    doc.AddHintHandler(&views);
    std::vector<int> relaid;
    KendrelDoc::SetPageFieldRelayout([&relaid](KendrelDoc&, int first) { relaid.push_back(first); });
    PagesHint fromFour(&doc, false, 4, 3);
    doc.OnHint(PagesHint::HINT_PAGES_INSERTED, &fromFour);
    PagesHint whole(&doc, true, 2, 1);
    doc.OnHint(PagesHint::HINT_PAGES_REMOVED, &whole);
    doc.OnHint(KendrelDoc::HINT_PATH_CHANGED, nullptr);
    KendrelDoc::SetPageFieldRelayout({});
    EXPECT_EQ(relaid, (std::vector<int>{4, -1, -1})) << "from the first page changed, or all";
    EXPECT_EQ(views.hints, 2) << "the path change stops at the document";
}

TEST(KendrelDoc, TheFtpBaseAddressEndsInASlash)
{
    KendrelDoc doc;
    const struct {
        const wchar_t* given;
        const wchar_t* kept;
    } cases[] = {{L"http://example.org/site", L"http://example.org/site/"},
                 {L"http://example.org/site/", L"http://example.org/site/"},
                 {L"C:\\web\\", L"C:\\web\\"},
                 {L"", L""}};
    for (const auto& c : cases) {
        doc.SetFtpBaseAddress(c.given);
        EXPECT_EQ(doc.GetSiteSettings().ftpHttpUrl, c.kept) << c.given;
    }
}

TEST(KendrelDoc, LockIsRecursiveAndExcludesOtherThreads)
{
    KendrelDoc doc;
    KendrelDoc::Lock outer(doc.GetLock());
    KendrelDoc::Lock inner(doc.GetLock());
    bool other = true;
    std::thread([&] { other = doc.GetLock().TryLock(); }).join();
    EXPECT_FALSE(other);
}

TEST(KendrelDoc, HtmlIdsSkipThoseInUse)
{
    KendrelDoc doc;
    EXPECT_EQ(doc.AssignNewHtmlId(L"pic_"), L"pic_1");
    doc.RegisterHtmlId(L"pic_5");
    doc.RegisterHtmlId(L"pic_3"); // lower: the counter stays
    EXPECT_EQ(doc.AssignNewHtmlId(L"pic_"), L"pic_6");
    doc.RegisterHtmlId(L"txt_99999999999999999999"); // too long to be a counter
    EXPECT_EQ(doc.AssignNewHtmlId(L"txt_"), L"txt_1");
    EXPECT_TRUE(doc.IsHtmlIdUsed(L"pic_3"));
    EXPECT_EQ(doc.GetNextNameNumber(L"Frame "), 1);
    EXPECT_EQ(doc.GetNextNameNumber(L"Frame "), 2);
}

TEST(PropertyBagHelpers, RectanglesAndPointsAsPointAttributes)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* bag = session->CreateProperty(L"Node");
    WriteRectProperty(bag, L"Borders", CRect(1, 2, 3, 4), CRect());
    WriteRectProperty(bag, L"Same", CRect(), CRect());
    WritePointProperty(bag, L"Centre", CPoint(-5, 6), CPoint());
    EXPECT_FALSE(bag->HasAttribute(L"Same"));
    CRect r;
    ASSERT_TRUE(ReadRectProperty(bag, L"Borders", r));
    EXPECT_EQ(r, CRect(1, 2, 3, 4));
    CPoint p;
    ASSERT_TRUE(ReadPointProperty(bag, L"Centre", p));
    EXPECT_EQ(p, CPoint(-5, 6));
    // A value of the wrong shape is refused and leaves the target alone.
    EXPECT_FALSE(ReadRectProperty(bag, L"Centre", r));
    EXPECT_EQ(r, CRect(1, 2, 3, 4));
    bag->AddAttribute(L"Text", CVariant(std::wstring(L"1,2,3,4")));
    EXPECT_FALSE(ReadRectProperty(bag, L"Text", r));
    // Missing: the default only when the bag loads defaults.
    EXPECT_FALSE(ReadRectProperty(bag, L"Missing", r, CRect(9, 9, 9, 9)));
    EXPECT_EQ(r, CRect(1, 2, 3, 4));
    session->SetLoadDefaults(true);
    ReadRectProperty(bag, L"Missing", r, CRect(9, 9, 9, 9));
    EXPECT_EQ(r, CRect(9, 9, 9, 9));
}

TEST(HtmlIdRegistry, OnlyCanonicalIdsMoveTheCounters)
{
    struct Case {
        const wchar_t* id;
        const wchar_t* ownPrefix;
        const wchar_t* nextPicId; // what "pic_" gives next
    };
    const Case cases[] = {
        {L"pic_012", L"pic_", L"pic_1"}, {L"pic_3x", L"pic_", L"pic_1"}, {L"pic_-4", L"pic_", L"pic_1"},
        {L"pic_+4", L"pic_", L"pic_1"},  {L"pic_0", L"pic_", L"pic_1"},  {L"pic_7", L"pic_", L"pic_8"},
        {L"pic_7", L"obj_", L"pic_1"}, // no "pic_" entry yet: the id matches none
        {L"pic_99999999999", L"pic_", L"pic_1"},
    };
    for (const auto& c : cases) {
        HtmlIdRegistry registry;
        registry.RegisterHtmlId(c.id, c.ownPrefix);
        EXPECT_EQ(registry.MakeUniqueName(L"pic_"), c.nextPicId) << c.id;
    }
    HtmlIdRegistry registry;
    registry.RegisterHtmlId(L"agif4", L"agif");
    EXPECT_EQ(registry.MakeUniqueName(L"agif"), L"agif5");
    // Entries are tried in order of first use; the first exact match decides.
    registry.FindOrAddPrefix(L"agif_");
    registry.RegisterHtmlId(L"agif_9", L"agif_");
    EXPECT_EQ(registry.MakeUniqueName(L"agif_"), L"agif_10");
    EXPECT_EQ(registry.GetEntries().front().prefix, L"agif");
    // An id in use is never handed out again, whatever the counter says.
    registry.RegisterHtmlId(L"obj_1", L"");
    EXPECT_EQ(registry.MakeUniqueName(L"obj_"), L"obj_2");
}
