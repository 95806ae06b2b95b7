// The application's library of colour schemes: its default, its hints, its
// own copies, its file and the older file form.
#include "attributes/AppColourSchemeTable.h"
#include "attributes/ColourSchemeHint.h"
#include "attributes/RegisterAttributeClasses.h"
#include "document/core/PropertyBagHelpers.h"
#include "document/hints/UpdateHint.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using OrvelGDI::CRGBColour;

namespace {

Kernel::CPtr<ColourScheme> NamedScheme(const wchar_t* name, OrvelGDI::COLORREF first)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(name);
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, CRGBColour(first + static_cast<OrvelGDI::COLORREF>(i)));
    return scheme;
}

class ColourSchemeTableTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAttributeClasses(); }
    void SetUp() override
    {
        SetHintBroadcaster([this](const UpdateHint& hint) {
            if (hint.GetHint() == ColourSchemeTable::kHint)
                if (auto* h = dynamic_cast<ColourSchemeHint*>(hint.GetObject()))
                    hints.emplace_back(h->GetKind(), h->GetIndex(), h->GetScheme()->GetName());
            return true;
        });
    }
    void TearDown() override { SetHintBroadcaster({}); }

    vt::test::TempDir dir;
    std::vector<std::tuple<int, int, std::wstring>> hints;
};

TEST_F(ColourSchemeTableTest, WithoutAFileTheLibraryHoldsTheDefaultScheme)
{
    AppColourSchemeTable table(dir / "none.zip");
    EXPECT_FALSE(table.IsLoaded());
    ASSERT_EQ(table.GetCount(), 1);
    EXPECT_EQ(table.GetAt(0)->GetName(), L"Default");
    EXPECT_EQ(table.GetAt(0)->GetColour(1)->GetUntintedRGB(), 0x1AA47Eu);
    EXPECT_EQ(table.GetAt(0)->GetColour(11)->GetUntintedRGB(), 0xCDCDCDu);
    EXPECT_EQ(table.FindByName(L"dEFAULT"), 0);
    EXPECT_EQ(table.GetByName(L"Other"), nullptr);
    EXPECT_TRUE(hints.empty()) << "building the default announces nothing";
}

TEST_F(ColourSchemeTableTest, ChangesAreAnnouncedAndTheTableKeepsItsOwnCopies)
{
    AppColourSchemeTable table(dir / "none.zip");
    Kernel::CPtr<ColourScheme> sea = NamedScheme(L"Sea", 0x100000);
    table.Append(*sea);
    table.InsertAt(0, *NamedScheme(L"Sand", 0x200000));
    sea->SetName(L"Changed");
    ASSERT_EQ(table.GetCount(), 3);
    EXPECT_EQ(table.GetAt(2)->GetName(), L"Sea") << "a clone, not the caller's scheme";
    EXPECT_NE(table.GetAt(2), sea.get());
    table.RemoveAt(1);
    EXPECT_EQ(hints, (std::vector<std::tuple<int, int, std::wstring>>{
                         {1, 1, L"Sea"}, {1, 0, L"Sand"}, {2, 1, L"Default"}}));

    AppColourSchemeTable copy(dir / "none.zip");
    hints.clear();
    copy.CopyFrom(table);
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetAt(0)->GetName(), L"Sand");
    EXPECT_NE(copy.GetAt(0), table.GetAt(0));
    EXPECT_TRUE(hints.empty());
}

TEST_F(ColourSchemeTableTest, TheLibraryFileRoundTripsAndAnUnusedTableWritesNothing)
{
    const auto file = dir / "schemes.zip";
    {
        AppColourSchemeTable unused(file);
        EXPECT_FALSE(unused.SaveDefaultConfiguration()) << "never loaded: the file is left alone";
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    AppColourSchemeTable table(file);
    table.Append(*NamedScheme(L"Forest", 0x003300));
    ASSERT_TRUE(table.SaveDefaultConfiguration());

    AppColourSchemeTable back(file);
    ASSERT_EQ(back.GetCount(), 2);
    EXPECT_EQ(back.GetAt(0)->GetName(), L"Default");
    ASSERT_EQ(back.GetAt(1)->GetName(), L"Forest");
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        EXPECT_EQ(back.GetAt(1)->GetColour(i)->GetUntintedRGB(), 0x003300u + static_cast<unsigned>(i)) << i;
}

// The archive form: storing loads the contents first (a library never used
// stores its default), loading replaces what the table held; a damaged count
// is refused before anything is read.
TEST_F(ColourSchemeTableTest, TheTableRoundTripsThroughTheArchive)
{
    AppColourSchemeTable library(dir / "none.zip");
    library.Append(*NamedScheme(L"Forest", 0x003300));
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        library.Serialize(ar);
        ar.Close();
    }
    const std::string bytes = file.Detach();

    ColourSchemeTable read;
    read.SetProperties(OCClassPropertySession::Create()->GetFork(L"document", true));
    read.Append(*NamedScheme(L"Replaced", 0x000001));
    {
        CMemFile in(bytes);
        CArchive ar(&in, CArchive::load);
        read.Serialize(ar);
        EXPECT_EQ(ar.GetRemaining(), 0u);
    }
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read.GetAt(0)->GetName(), L"Default");
    EXPECT_TRUE(read.GetAt(1)->IsEqual(*library.GetAt(1)));

    std::string damaged = bytes;
    damaged[4] = char(0xFF); // the count, after the schema
    damaged[5] = char(0xFF);
    CMemFile in(damaged);
    CArchive ar(&in, CArchive::load);
    ColourSchemeTable refused;
    EXPECT_THROW(refused.Serialize(ar), CArchiveException);
    EXPECT_FALSE(refused.IsLoaded());
}

TEST_F(ColourSchemeTableTest, OlderItemsGiveTheirNamedSlotsOnly)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->GetFork(L"document", true);
    IClassProperty* item = root->AddProperty(L"Schemes")->AddProperty(IClassProperty::ITEM_TAG);
    PropWriteString(item, L"Name", L"Autumn");
    IClassProperty* colours = item->AddProperty(L"SchemeColours");
    const CRGBColour main(0x112233), accent3(0x445566);
    WritePropertyObject(colours, L"Main", &main);
    WritePropertyObject(colours, L"Accent3", &accent3);
    root->GetChild(L"Schemes")->AddProperty(IClassProperty::ITEM_TAG); // unreadable: an empty scheme

    AppColourSchemeTable table(dir / "none.zip");
    ASSERT_TRUE(table.SetProperties(root));
    ASSERT_EQ(table.GetCount(), 2);
    const ColourScheme* autumn = table.GetAt(0);
    EXPECT_EQ(autumn->GetName(), L"Autumn");
    ASSERT_NE(autumn->GetColour(0), nullptr);
    EXPECT_EQ(autumn->GetColour(0)->GetUntintedRGB(), 0x112233u);
    ASSERT_NE(autumn->GetColour(3), nullptr);
    EXPECT_EQ(autumn->GetColour(3)->GetUntintedRGB(), 0x445566u);
    for (int slot : {1, 2, 4, 11})
        EXPECT_EQ(autumn->GetColour(slot), nullptr) << slot;
    EXPECT_NE(table.GetAt(1), nullptr);
}

} // namespace
