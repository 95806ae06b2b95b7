#include "attributes/ColourScheme.h"
#include "attributes/RegisterAttributeClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using OrvelGDI::CRGBColour;

namespace {

Kernel::CPtr<ColourScheme> Rainbow()
{
    Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
    scheme->SetName(L"Rainbow");
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, CRGBColour(0x010203 * (i + 1)));
    return scheme;
}

OrvelGDI::COLORREF RGBOf(const ColourScheme& scheme, int slot)
{
    return scheme.GetColour(slot)->GetUntintedRGB();
}

} // namespace

TEST(ColourScheme, RoundTripsThroughArchiveAndProperties)
{
    RegisterAttributeClasses();
    Kernel::CPtr<ColourScheme> source = Rainbow();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(source.get());
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    Kernel::CPtr<ColourScheme> archived(static_cast<ColourScheme*>(ar.ReadObject(RUNTIME_CLASS(ColourScheme))));
    ASSERT_TRUE(archived);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_TRUE(archived->IsEqual(*source));

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Scheme");
    source->GetProperties(node);
    Kernel::CPtr<ColourScheme> bagged(new ColourScheme);
    bagged->SetProperties(node);
    EXPECT_TRUE(bagged->IsEqual(*source));
    EXPECT_TRUE(source->Clone()->IsEqual(*source));
}

TEST(ColourScheme, OlderRecordsOfEightColoursFillTheNewSlots)
{
    RegisterAttributeClasses();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 3;
        OCFF::SerializeSchema(ar, schema);
        ar << std::wstring(L"Old");
        std::vector<std::unique_ptr<CRGBColour>> colours;
        for (int i = 0; i < 8; ++i) {
            colours.push_back(std::make_unique<CRGBColour>(0x100000 + i));
            ar.WriteObject(colours.back().get());
        }
        ar.WriteObject(nullptr);
        ar << uint32_t(0);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    ColourScheme read;
    read.Serialize(ar);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(RGBOf(read, ColourScheme::kActiveHyperlink), RGBOf(read, ColourScheme::kHyperlink));
    EXPECT_EQ(RGBOf(read, ColourScheme::kRolloverHyperlink), RGBOf(read, ColourScheme::kHyperlink));
    EXPECT_EQ(RGBOf(read, ColourScheme::kOnPageColour), RGBOf(read, ColourScheme::kBackground));
    EXPECT_EQ(RGBOf(read, 11), 0xFFFFFFu) << "white";
}

TEST(ColourScheme, SlotsNamesAndComparison)
{
    Kernel::CPtr<ColourScheme> a = Rainbow();
    EXPECT_EQ(a->GetColour(12), nullptr);
    EXPECT_EQ(a->GetColour(-1), nullptr);
    EXPECT_EQ(a->GetSlotName(0), L"Scheme Colour 1");
    a->SetSlotNames({L"Text"});
    EXPECT_EQ(a->GetSlotName(0), L"Scheme Colour 1 - Text");
    Kernel::CPtr<ColourScheme> b = a->Clone();
    b->SetName(L"RAINBOW");
    EXPECT_FALSE(a->IsEqual(*b)) << "names compare with case";
    ColourScheme empty;
    EXPECT_FALSE(a->IsEqual(empty));
    empty.EnsureColours();
    EXPECT_EQ(RGBOf(empty, 4), 0xFFFFFFu);
}
