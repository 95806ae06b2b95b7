#include "attributes/ColourScheme.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/SchemeColour.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using OrvelGDI::CRGBColour;

namespace {

Kernel::CPtr<ColourScheme> Scheme(OrvelGDI::COLORREF base)
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, CRGBColour(base + OrvelGDI::COLORREF(i)));
    return scheme;
}

class SchemeColourTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { RegisterAttributeClasses(); }
};

TEST_F(SchemeColourTest, ShowsItsSlotOfTheSchemeAndNothingBeyondIt)
{
    Kernel::CPtr<ColourScheme> scheme = Scheme(0x102030);
    SchemeColour colour(3, scheme.get());
    EXPECT_EQ(colour.GetRGB(), 0x102033u);
    scheme->SetColour(3, CRGBColour(0x0000FF));
    EXPECT_EQ(colour.GetRGB(), 0x0000FFu) << "a change of the slot shows at once";
    EXPECT_EQ(SchemeColour(12, scheme.get()).GetReferencedColour(), nullptr);
    EXPECT_EQ(SchemeColour(0, nullptr).GetReferencedColour(), nullptr);
    EXPECT_EQ(SchemeColour(11, scheme.get()).GetHash(), 13u);

    std::unique_ptr<OrvelGDI::CColour> plain = colour.CloneGDI();
    EXPECT_NE(dynamic_cast<CRGBColour*>(plain.get()), nullptr);
    EXPECT_EQ(plain->GetRGB(), 0x0000FFu);
    EXPECT_EQ(plain->GetSchemeIndex(), 3);
}

TEST_F(SchemeColourTest, DisplayNamesComeFromTheSchemesSlotNames)
{
    EXPECT_EQ(SchemeColour(0, nullptr).GetDisplayName(), L"Scheme Colour 1");
    Kernel::CPtr<ColourScheme> scheme = Scheme(0);
    scheme->SetSlotNames({L"", L"", L"", L"Accent"});
    SchemeColour named(3, scheme.get());
    EXPECT_EQ(named.GetDisplayName(), L"Scheme Colour 4 - Accent");
    EXPECT_EQ(named.GetColourName(), L"Scheme Colour 4 - Accent") << "kept as the colour's name";
}

TEST_F(SchemeColourTest, EqualityAsksForTheSameSchemeOnlyWhenTold)
{
    Kernel::CPtr<ColourScheme> a = Scheme(0), b = Scheme(0x808080);
    const SchemeColour first(5, a.get()), other(5, b.get());
    struct Case {
        int compare;
        bool equal;
    } cases[] = {{0, true}, {1, true}, {SchemeColour::kCompareSameScheme | SchemeColour::kCompareAnyScheme, true},
                 {SchemeColour::kCompareSameScheme, false}};
    for (const Case& c : cases)
        EXPECT_EQ(first.IsEqual(other, c.compare), c.equal) << c.compare;
    EXPECT_FALSE(first.IsEqual(SchemeColour(6, a.get())));
    EXPECT_FALSE(first.IsEqual(CRGBColour(first.GetRGB()))) << "another kind of colour";
}

TEST_F(SchemeColourTest, ArchivedColoursShareTheirScheme)
{
    Kernel::CPtr<ColourScheme> scheme = Scheme(0x400000);
    SchemeColour one(1, scheme.get()), two(2, scheme.get());
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&one);
        ar.WriteObject(&two);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<SchemeColour> a(static_cast<SchemeColour*>(ar.ReadObject(RUNTIME_CLASS(SchemeColour))));
    std::unique_ptr<SchemeColour> b(static_cast<SchemeColour*>(ar.ReadObject(RUNTIME_CLASS(SchemeColour))));
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->GetIndex(), 1);
    EXPECT_EQ(a->GetRGB(), 0x400001u);
    EXPECT_EQ(a->GetScheme(), b->GetScheme());
    EXPECT_EQ(b->GetRGB(), 0x400002u);
}

TEST_F(SchemeColourTest, InASiteDocumentsBagTheDocumentsSchemeWins)
{
    Kernel::CPtr<ColourScheme> written = Scheme(0x000100);
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Colour");
    ASSERT_TRUE(SchemeColour(5, written.get()).GetProperties(node));

    SchemeColour outside;
    ASSERT_TRUE(outside.SetProperties(node));
    EXPECT_EQ(outside.GetIndex(), 5);
    EXPECT_EQ(outside.GetRGB(), 0x000105u) << "without a document the bag's scheme is read";

    KendrelDoc doc;
    auto current = std::make_unique<ColourScheme>();
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        current->SetColour(i, CRGBColour(0x300000 + OrvelGDI::COLORREF(i)));
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", std::move(current)));
    session->SetDocument(&doc);
    SchemeColour inside;
    ASSERT_TRUE(inside.SetProperties(node));
    EXPECT_EQ(inside.GetRGB(), 0x300005u);
}

} // namespace
