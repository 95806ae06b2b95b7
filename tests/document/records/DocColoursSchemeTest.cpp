// Site colours that refer to the colour scheme: conversion onto a scheme,
// and the colours an older scheme record carried itself taken over by the
// document when it is read.
#include "attributes/ColourScheme.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/SchemeColour.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/KendrelDoc.h"
#include "document/records/DocColours.h"
#include "document/records/RegisterRecordClasses.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

namespace {

using OrvelGDI::CRGBColour;

class DocColoursScheme : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        RegisterAttributeClasses();
        RegisterDocumentClasses();
        RegisterRecordClasses();
    }
};

std::unique_ptr<ColourScheme> Numbered(OrvelGDI::COLORREF base)
{
    auto scheme = std::make_unique<ColourScheme>();
    scheme->SetName(L"Numbered");
    for (int i = 0; i < ColourScheme::kSlots; ++i)
        scheme->SetColour(i, CRGBColour(base + OrvelGDI::COLORREF(i)));
    return scheme;
}

// The slot a colour stands for, or -1 when it is no scheme colour.
int SlotOf(const OrvelGDI::CColour* colour)
{
    const auto* scheme = dynamic_cast<const SchemeColour*>(colour);
    return scheme ? scheme->GetIndex() : -1;
}

TEST_F(DocColoursScheme, ConvertingKeepsSchemeSlotsAndPutsOtherColoursOnTheDefaultSlots)
{
    Kernel::CPtr<ColourScheme> scheme(Numbered(0x100).release());
    Kernel::CPtr<DocColours> colours(new DocColours());
    const SchemeColour followed(6, nullptr);
    colours->SetLinkColour(DocColours::kFollowed, &followed);
    const CRGBColour page(0x123456);
    colours->GetBackgroundInfo()->SetPageColour(&page);
    colours->ConvertToScheme(scheme.get());
    EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kHyperlink)), 9);
    EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kFollowed)), 6);
    EXPECT_EQ(colours->GetLinkColour(DocColours::kFollowed)->GetRGB(), 0x106u);
    EXPECT_EQ(SlotOf(colours->GetBackgroundInfo()->GetBackgroundColour()), 0);
    EXPECT_EQ(SlotOf(colours->GetBackgroundInfo()->GetPageColour()), 0);

    Kernel::CPtr<ColourScheme> other(Numbered(0x200).release());
    colours->UpdateSchemeColours(other.get());
    EXPECT_EQ(colours->GetLinkColour(DocColours::kFollowed)->GetRGB(), 0x206u);
    EXPECT_EQ(colours->GetBackgroundInfo()->GetBackgroundColour()->GetRGB(), 0x200u);
}

// An older scheme record as a document of that time wrote it: twelve
// colours, no background picture, the two transparency flags.
std::string OlderRecord(bool transparentPage, bool transparentBackground)
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    int schema = 7;
    OCFF::SerializeSchema(ar, schema);
    ar << std::wstring(L"Older") << uint32_t(ColourScheme::kSlots);
    std::vector<std::unique_ptr<CRGBColour>> colours;
    for (int i = 0; i < ColourScheme::kSlots; ++i) {
        colours.push_back(std::make_unique<CRGBColour>(0x500 + i));
        ar.WriteObject(colours.back().get());
    }
    ar.WriteObject(nullptr);
    ar << uint32_t(0) << transparentPage << transparentBackground;
    ar.Close();
    return file.Detach();
}

TEST_F(DocColoursScheme, AnOlderRecordReadInADocumentHandsItsSiteColoursOver)
{
    struct Case {
        bool transparentPage, transparentBackground;
    } cases[] = {{false, false}, {true, false}, {false, true}};
    for (const Case& c : cases) {
        const std::string record = OlderRecord(c.transparentPage, c.transparentBackground);
        KendrelDoc doc;
        CMemFile in(record);
        CArchive ar(&in, CArchive::load);
        ar.SetDocument(&doc);
        Kernel::CPtr<ColourScheme> scheme(new ColourScheme);
        scheme->Serialize(ar);
        ASSERT_TRUE(scheme->HasConvertedDocColours());

        Kernel::CPtr<DocColours> colours(new DocColours());
        std::vector<std::wstring> names;
        ASSERT_TRUE(colours->AttachScheme(scheme.get(), true, names));
        EXPECT_FALSE(scheme->HasConvertedDocColours()) << "handed over once";
        EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kHyperlink)), 5);
        EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kFollowed)), 6);
        EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kActive)), 8);
        EXPECT_EQ(SlotOf(colours->GetLinkColour(DocColours::kRollover)), 9);
        EXPECT_EQ(colours->GetLinkColour(DocColours::kHyperlink)->GetRGB(), 0x505u);
        const WebBackgroundInfo* background = colours->GetBackgroundInfo();
        EXPECT_EQ(SlotOf(background->GetBackgroundColour()), c.transparentBackground ? -1 : 7);
        EXPECT_EQ(SlotOf(background->GetPageColour()), c.transparentPage ? -1 : 10);
        ASSERT_EQ(names.size(), size_t(ColourScheme::kSlots));
        EXPECT_EQ(names[5], L"Hyperlink");
        EXPECT_EQ(names[10], L"On-page Colour");
        EXPECT_TRUE(names[0].empty());
    }
    // Outside a document nothing is kept for a hand-over.
    const std::string record = OlderRecord(false, false);
    CMemFile in(record);
    CArchive ar(&in, CArchive::load);
    ColourScheme alone;
    alone.Serialize(ar);
    EXPECT_FALSE(alone.HasConvertedDocColours());
}

// The node at or below `node` that carries the attribute.
IClassProperty* WithAttribute(IClassProperty* node, const wchar_t* name)
{
    if (!node || node->HasAttribute(name))
        return node;
    for (IClassProperty* child : node->GetAllChildren())
        if (IClassProperty* found = WithAttribute(child, name))
            return found;
    return nullptr;
}

TEST_F(DocColoursScheme, DocumentsKeepTheirSiteColoursAndTakeAnOlderSchemesOwn)
{
    // Stored site colours come back bound to the reopened document's scheme.
    KendrelDoc doc;
    doc.OnNewDocument();
    auto scheme = Numbered(0x700);
    ColourScheme* current = scheme.get();
    ASSERT_TRUE(doc.SetKeyedObject(L"CurrentScheme", std::move(scheme)));
    auto colours = std::make_unique<DocColours>();
    const SchemeColour link(2, current);
    colours->SetLinkColour(DocColours::kHyperlink, &link);
    ASSERT_TRUE(doc.SetKeyedObject(L"DocColours", std::move(colours)));
    auto session = OCClassPropertySession::Create();
    session->SetDocument(&doc);
    IClassProperty* bag = session->GetFork(L"document", true);
    ASSERT_TRUE(doc.SavePropertyBag(bag, 0));

    KendrelDoc back;
    back.OnNewDocument();
    session->SetDocument(&back);
    ASSERT_TRUE(back.LoadPropertyBag(bag, 0));
    auto* read = dynamic_cast<DocColours*>(back.GetKeyedObject(L"DocColours"));
    ASSERT_NE(read, nullptr);
    const OrvelGDI::CColour* hyperlink = read->GetLinkColour(DocColours::kHyperlink);
    EXPECT_EQ(SlotOf(hyperlink), 2);
    EXPECT_EQ(hyperlink->GetRGB(), 0x702u);
    EXPECT_EQ(dynamic_cast<const SchemeColour*>(hyperlink)->GetScheme(), back.GetKeyedObject(L"CurrentScheme"));

    // A document whose scheme is of the older form and has no site colours
    // of its own takes the scheme's.
    KendrelDoc plain;
    plain.OnNewDocument();
    ASSERT_TRUE(plain.SetKeyedObject(L"CurrentScheme", Numbered(0x700)));
    auto olderSession = OCClassPropertySession::Create();
    IClassProperty* olderBag = olderSession->GetFork(L"document", true);
    ASSERT_TRUE(plain.SavePropertyBag(olderBag, 0));
    ASSERT_EQ(olderBag->GetChild(L"DocColours"), nullptr);
    IClassProperty* node = WithAttribute(olderBag->GetChild(L"CurrentScheme"), L"SchemeName");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->RemoveAttribute(L"SchemeName"));
    node->AddAttribute(L"Name", CVariant(std::wstring(L"Older")));
    node->AddAttribute(L"TransparentBackground", CVariant(true));
    KendrelDoc older;
    older.OnNewDocument();
    olderSession->SetDocument(&older);
    ASSERT_TRUE(older.LoadPropertyBag(olderBag, 0));
    auto* taken = dynamic_cast<DocColours*>(older.GetKeyedObject(L"DocColours"));
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->GetLinkColour(DocColours::kHyperlink)->GetRGB(), 0x705u);
    EXPECT_EQ(taken->GetBackgroundInfo()->GetBackgroundColour(), nullptr);
    EXPECT_EQ(taken->GetBackgroundInfo()->GetPageColour()->GetRGB(), 0x70Au);
    ASSERT_EQ(older.GetSchemeColourNames().size(), size_t(ColourScheme::kSlots));
    EXPECT_EQ(older.GetSchemeColourNames()[7], L"Background");
}

} // namespace
