#include "document/Layout.h"
#include "document/RegisterDocumentClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CInvalidArgException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

CGridGuides Guide(bool column, int32_t x, int32_t y, int32_t gap, bool visible = true)
{
    return CGridGuides{visible, column, x, y, gap};
}

Layout LayoutAwayFromDefaults()
{
    Layout layout;
    layout.SetMargins(CRect(1, 2, 3, 4));
    layout.SetColumns(3);
    layout.SetRows(2);
    layout.SetRowGap(100);
    layout.SetColGap(200);
    layout.SetMirror(true);
    layout.SetBleed(300);
    layout.SetCentreGuides(true);
    layout.InsertGridGuide(Guide(true, 10, 20, 5), 0);
    layout.InsertGridGuide(Guide(false, 30, 40, 6, false), 1);
    return layout;
}

std::unique_ptr<Layout> ArchiveRoundTrip(const Layout& layout)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&layout);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<Layout> back(static_cast<Layout*>(ar.ReadObject(RUNTIME_CLASS(Layout))));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

} // namespace

TEST(Layout, EqualityCopyAndFlags)
{
    EXPECT_TRUE(Layout().IsEqual(Layout()));
    const Layout source = LayoutAwayFromDefaults();
    Layout copy(source);
    EXPECT_TRUE(copy.IsEqual(source));
    copy.GetGridGuide(1)->gap = 7;
    EXPECT_TRUE(copy.IsDifferent(source));
    copy.Assign(copy);
    EXPECT_EQ(copy.GetGridGuideCount(), 2);
    std::unique_ptr<Layout> made(source.CreateCopy());
    EXPECT_TRUE(made->IsEqual(source));

    Layout margins(source);
    margins.SetMargins(CRect(9, 9, 9, 9));
    EXPECT_TRUE(margins.IsEqualWithFlags(source, Layout::kCompareGridOnly));
    EXPECT_FALSE(margins.IsEqualWithFlags(source, 0));
    margins.SetMirror(false);
    EXPECT_FALSE(margins.IsEqualWithFlags(source, Layout::kCompareGridOnly));
}

TEST(Layout, GridGuideIndexes)
{
    Layout layout;
    EXPECT_EQ(layout.GetGridGuide(0), nullptr);
    layout.InsertGridGuide(Guide(false, 1, 2, 3), 2);
    ASSERT_EQ(layout.GetGridGuideCount(), 3) << "an index past the end grows the list";
    EXPECT_EQ(*layout.GetGridGuide(0), CGridGuides{});
    EXPECT_EQ(layout.GetGridGuide(2)->x, 1);
    EXPECT_EQ(layout.GetGridGuide(3), nullptr);
    EXPECT_THROW(layout.InsertGridGuide(CGridGuides{}, -1), CInvalidArgException);
    EXPECT_THROW(layout.RemoveGridGuide(3), CInvalidArgException);
    EXPECT_THROW(layout.RemoveGridGuide(-1), CInvalidArgException);
    layout.RemoveGridGuide(0);
    EXPECT_EQ(layout.GetGridGuideCount(), 2);
}

TEST(Layout, TurningRotatesMarginsGridAndGuides)
{
    Layout layout = LayoutAwayFromDefaults();
    layout.TurnTopToLeft();
    EXPECT_EQ(layout.GetMargins(), CRect(2, 3, 4, 1));
    EXPECT_EQ(layout.GetColumns(), 2);
    EXPECT_EQ(layout.GetRows(), 3);
    EXPECT_EQ(layout.GetColGap(), 100);
    EXPECT_EQ(layout.GetRowGap(), 200);
    // The column guide (gap 5) becomes a row guide with the last column gap;
    // its y is the old x less the old left margin plus the old right.
    EXPECT_EQ(*layout.GetGridGuide(0), Guide(false, 20, 10 - 1 + 3, 5));
    EXPECT_EQ(*layout.GetGridGuide(1), Guide(true, 40, 30 - 1 + 3, 6, false));

    Layout other = LayoutAwayFromDefaults();
    other.TurnBottomToLeft();
    EXPECT_EQ(other.GetMargins(), CRect(4, 1, 2, 3));
    EXPECT_EQ(*other.GetGridGuide(0), Guide(false, 20, 10, 5));
}

TEST(Layout, ArchiveKeepsEveryFieldWithTheCentreGuidesFlag)
{
    RegisterDocumentClasses();
    const Layout source = LayoutAwayFromDefaults();
    auto back = ArchiveRoundTrip(source);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsEqual(source));
}

TEST(Layout, OlderArchivesLeaveLaterFieldsAtDefaults)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar << int32_t(1) << int32_t(2) << int32_t(3) << int32_t(4);
        ar << uint32_t(2) << uint32_t(5) << uint32_t(77) << true;
        int guides = 0;
        OCFF::SerializeSchema(ar, guides);
        ar << uint32_t(0);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    Layout layout;
    layout.Serialize(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(layout.GetMargins(), CRect(1, 2, 3, 4));
    EXPECT_EQ(layout.GetRows(), 5);
    EXPECT_EQ(layout.GetColGap(), 77);
    EXPECT_EQ(layout.GetRowGap(), Layout::kDefaultGap);
    EXPECT_EQ(layout.GetBleed(), 0);
}

TEST(Layout, DamagedGuideCountIsRefused)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar << int32_t(0) << int32_t(0) << int32_t(0) << int32_t(0) << uint32_t(1) << uint32_t(1) << uint32_t(0)
           << false;
        int guides = 0;
        OCFF::SerializeSchema(ar, guides);
        ar << uint32_t(0x7FFFFFFF);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    Layout layout;
    EXPECT_THROW(layout.Serialize(ar), CArchiveException);
}

TEST(Layout, NamedPropertiesRoundTripWithGapsAlwaysWritten)
{
    const Layout source = LayoutAwayFromDefaults();
    auto out = OCClassPropertySession::Create();
    IClassProperty* node = out->CreateProperty(L"Layout");
    ASSERT_TRUE(source.GetProperties(node));
    std::string xml;
    ASSERT_TRUE(WriteProperties(node, xml));
    auto in = OCClassPropertySession::Create();
    IClassProperty* read = in->CreateProperty(L"Layout");
    ASSERT_TRUE(XMLReadProperties(read, xml));
    Layout back;
    ASSERT_TRUE(back.SetProperties(read));
    EXPECT_TRUE(back.IsEqual(source));

    auto fresh = OCClassPropertySession::Create();
    IClassProperty* plain = fresh->CreateProperty(L"Layout");
    Layout().GetProperties(plain);
    EXPECT_TRUE(plain->HasAttribute(L"RowGap"));
    EXPECT_TRUE(plain->HasAttribute(L"ColGap"));
    EXPECT_FALSE(plain->HasAttribute(L"Columns"));
    EXPECT_EQ(plain->GetChild(L"GridGuides"), nullptr);
}
