#include "attributes/tables/AppFillTables.h"
#include "attributes/tables/RegisterFillTableClasses.h"
#include "document/DocumentFileSupport.h"
#include "document/RegisterDocumentClasses.h"
#include "document/core/IHintHandler.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/CCMYKColour.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

using namespace OrvelGDI;

namespace {

void RegisterTables()
{
    static const bool done = (RegisterGraphicsClasses(), RegisterFillTableClasses(), true);
    (void)done;
}

std::wstring NameAt(FillTable& t, int i)
{
    return static_cast<const CFillSolid*>(t.GetFill(i))->GetColour().GetColourName();
}

} // namespace

TEST(AppFillTables, AGradientGalleryBuildsTenDefaultsStoresThemAndReadsThemBack)
{
    RegisterTables();
    AppFillTableLinear first;
    std::filesystem::remove(first.GetTableFileName());
    EXPECT_EQ(first.GetCount(), 10);
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_NE(dynamic_cast<const CFillLinear*>(first.GetFill(0)), nullptr);
    ASSERT_TRUE(std::filesystem::exists(first.GetTableFileName())) << "the defaults are stored at once";

    AppFillTableLinear next; // the next run of the program
    EXPECT_TRUE(next.IsEqual(first));
}

TEST(AppFillTables, ThePaletteHasItsNamedColoursInOrderAndADocumentCopiesIt)
{
    RegisterTables();
    AppFillTableSolid palette;
    palette.BuildDefaultPalette();
    ASSERT_EQ(palette.GetCount(), 324);
    EXPECT_EQ(NameAt(palette, 0), L"Black");
    EXPECT_EQ(NameAt(palette, 5), L"Rich Black");
    EXPECT_EQ(NameAt(palette, 9), L"10% Black");
    EXPECT_EQ(NameAt(palette, 18), L"Orvel 01-01");
    EXPECT_EQ(NameAt(palette, 36), L"Orvel 02-18") << "even hues run backwards";
    EXPECT_EQ(NameAt(palette, 306), L"Warm Gray 01");
    EXPECT_EQ(NameAt(palette, 315), L"Cool Gray 09");
    const auto* rich = static_cast<const CFillSolid*>(palette.GetFill(5));
    ASSERT_NE(dynamic_cast<const CCMYKColour*>(&rich->GetColour()), nullptr);
    EXPECT_EQ(rich->GetColour().GetUntintedKYMC(), KYMC(0x4D4D4DFF));

    vt::test::RecordingPrompt prompt;
    const std::unique_ptr<DocFillTableSolid> doc = palette.CreateDocTable(nullptr);
    EXPECT_EQ(doc->GetCount(), 324);
    EXPECT_TRUE(prompt.messages.empty());
}

TEST(AppFillTables, EveryDocumentOwnsItsPaletteAndKeepsIt)
{
    RegisterTables();
    RegisterDocumentClasses();
    RegisterPictureClasses();
    struct Hints : IHintHandler {
        std::vector<int> seen;
        void OnUpdateHint(int hint, CObject*) override { seen.push_back(hint); }
    };
    vt::test::TempDir dir;
    const auto path = dir / "palette.vtp";
    const CFillSolid mine(CRGBColour(0x030201, L"Mine"));
    {
        KendrelDoc doc;
        doc.SetQuiet(true);
        ASSERT_TRUE(doc.OnNewDocument());
        DocFillTableSolid* palette = DocFillTableSolid::Of(doc);
        ASSERT_NE(palette, nullptr);
        EXPECT_EQ(palette->GetDocument(), &doc);
        EXPECT_TRUE(palette->IsEqual(AppFillTableSolid::GetInstance())) << "a copy of the default palette";
        Hints hints;
        doc.AddHintHandler(&hints);
        palette->AddFill(mine, true);
        doc.RemoveHintHandler(&hints);
        EXPECT_EQ(hints.seen.size(), 1u) << "the palette's hints go to its document";
        ASSERT_TRUE(doc.OnSaveDocument(path));
    }
    KendrelDoc back;
    back.SetQuiet(true);
    ASSERT_TRUE(back.OnOpenDocument(path));
    DocFillTableSolid* palette = DocFillTableSolid::Of(back);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->GetDocument(), &back) << "a palette read from the file is the document's too";
    EXPECT_EQ(palette->GetCount(), AppFillTableSolid::GetInstance().GetCount() + 1);
    EXPECT_GE(palette->Find(mine), 0);
}

TEST(AppFillTables, UsedFillsAreNeverStored)
{
    RegisterTables();
    AppFillTableUsedFills used;
    used.AddUnique(CFillSolid(CCMYKColour(0)), false);
    EXPECT_FALSE(used.SaveDefaultConfiguration());
    auto session = OCClassPropertySession::Create();
    EXPECT_FALSE(used.GetProperties(session->CreateProperty(L"Used")));
    EXPECT_TRUE(used.GetTableFileName().empty());
    EXPECT_EQ(FillTableManager::GetInstance().tables.size(), 7u);
    EXPECT_EQ(FillTableManager::GetInstance().tables[4], &AppFillTableUsedFills::GetInstance());
}
