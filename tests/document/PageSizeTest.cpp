#include "document/PageSize.h"
#include "document/RegisterDocumentClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/page/OCPaperSize.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/common/props/OCXmlProperties.h"

#include "support/PropertyRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<PageSize> ArchiveRoundTrip(const PageSize& size)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&size);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<PageSize> back(static_cast<PageSize*>(ar.ReadObject(RUNTIME_CLASS(PageSize))));
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return back;
}

// Writes through XML text and reads into `into`.
void PropertyRoundTrip(const PageSize& from, PageSize& into, bool saveDefaults = false)
{
    ASSERT_TRUE(vt::test::XmlRoundTrip(from, into, saveDefaults));
}

} // namespace

TEST(PageSize, ConstructorsTakeNameSizeAndUnit)
{
    const PageSize a4(9);
    EXPECT_EQ(a4.GetName(), L"A4");
    EXPECT_NEAR(a4.GetWidth(), 595276, 1);  // 210 mm
    EXPECT_NEAR(a4.GetHeight(), 841890, 1); // 297 mm
    EXPECT_EQ(a4.GetUnit().type, OCPaperSize::GetUnitTypeFor(9));

    const PageSize custom(PageSize::kCustomNameId, 720000, 750000);
    EXPECT_EQ(custom.GetName(), OCPaperSize::GetPaperNameFor(OCPaperSize::kCustom));
    EXPECT_EQ(custom.GetSize(), CSize(720000, 750000));
    EXPECT_EQ(custom.GetUnit().type, PageSize::kDocumentUnit);

    const PageSize named(L"My A4", 9);
    EXPECT_EQ(named.GetName(), L"My A4");
    EXPECT_EQ(named.GetSize(), a4.GetSize());
}

TEST(PageSize, EqualityIgnoresNameCaseOnly)
{
    PageSize a(L"Poster", 100, 200), b(L"POSTER", 100, 200);
    EXPECT_TRUE(a.IsEqual(b));
    b.SetFlag(true);
    EXPECT_FALSE(a.IsEqual(b));
    PageSize c(a);
    c.SetUnit(OCUnit::UnitId(3));
    EXPECT_FALSE(a.IsEqual(c));
    c = a;
    EXPECT_TRUE(a.IsEqual(c));
    c.SetSize(CSize(100, 201));
    EXPECT_FALSE(a.IsEqual(c));
}

TEST(PageSize, OrientationDiffersOnlyWhenExactlyOneIsPortrait)
{
    const PageSize landscape(L"L", 300, 200);
    EXPECT_FALSE(landscape.DiffersInOrientation(CSize(400, 100)));
    EXPECT_FALSE(landscape.DiffersInOrientation(CSize(100, 100))) << "a square is not portrait";
    EXPECT_TRUE(landscape.DiffersInOrientation(CSize(100, 200)));
    EXPECT_TRUE(PageSize(L"P", 200, 300).DiffersInOrientation(CSize(300, 200)));
}

TEST(PageSize, ArchiveKeepsEveryFieldAndResetsTheUnitFactor)
{
    RegisterDocumentClasses();
    PageSize size(L"Banner", 123456, -7);
    size.SetUnit(OCUnit::UnitId(3, 2.5));
    size.SetFlag(true);
    auto back = ArchiveRoundTrip(size);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetName(), L"Banner");
    EXPECT_EQ(back->GetSize(), CSize(123456, -7));
    EXPECT_TRUE(back->GetFlag());
    EXPECT_EQ(back->GetUnit(), OCUnit::UnitId(3, 1.0));
}

TEST(PageSize, ArchiveRefusesAnUnknownSchema)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar << uint32_t(5) << true << int32_t(1) << int32_t(2) << std::wstring(L"x");
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    PageSize size;
    EXPECT_THROW(size.Serialize(ar), CArchiveException);
}

TEST(PageSize, NamedPropertiesRoundTripAndOmitDefaults)
{
    PageSize size(L"Letter-ish", 612000, 792000);
    size.SetUnit(OCUnit::UnitId(1));
    PageSize back;
    PropertyRoundTrip(size, back);
    EXPECT_TRUE(back.IsEqual(size));

    // Document units and an empty name are left out unless every value is written.
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"PageSize");
    PageSize(L"", 10, 20).GetProperties(node);
    EXPECT_FALSE(node->HasAttribute(L"UnitType"));
    EXPECT_FALSE(node->HasAttribute(L"name"));
    EXPECT_TRUE(node->HasAttribute(L"Size"));

    // A missing unit reads as document units when defaults load.
    PageSize inches(L"I", 1, 2);
    inches.SetUnit(OCUnit::UnitId(1));
    auto in = OCClassPropertySession::Create();
    in->SetLoadDefaults(true);
    IClassProperty* read = in->CreateProperty(L"PageSize");
    PageSize(L"I", 1, 2).GetProperties(read);
    inches.SetProperties(read);
    EXPECT_EQ(inches.GetUnit().type, PageSize::kDocumentUnit);
}
