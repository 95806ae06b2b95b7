#include "attributes/WebPageProperties.h"
#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "objects/CPageHint.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A master and a two-page spread whose second page shows it, with a second
// layer, ruler guides, web page data and names away from their defaults.
struct TwoPageSpread {
    TwoPageSpread()
    {
        RegisterDocumentClasses();
        master.SetMasterSpreadName(L"Cover");
        master.InsertPage(nullptr, nullptr);
        spread.InsertPage(std::make_unique<Page>(CRect(0, 0, 50000, 70000), false), nullptr);
        spread.InsertPage(std::make_unique<Page>(CRect(50000, 0, 100000, 70000), true), &master);
        auto* front = new Layer(std::make_shared<LayerInfo>(L"Front"));
        spread.AppendChild(front);
        front->AddGuide(false, 1200);
        front->AddGuide(false, 3400);
        front->AddGuide(true, 560);
        front->SetGuideVisible(true, 560, false);
        spread.GetWebPageProperties().SetPageName(L"About us");
        spread.GetWebPageProperties().SetFileName(L"about.html");
        spread.GetWebPageProperties().SetSearchEngineFlags(0x33);
        spread.SetIncludeByDefault(false);
        spread.SetMasterSpreadName(L"Inner");
        for (int type : {2, 5}) {
            auto hint = std::make_unique<CPageHint>();
            hint->SetIcon(type);
            hint->SetAuthorName(L"Author " + std::to_wstring(type));
            hint->SetContents(L"Check the photo");
            hint->SetLocation(CPoint(1000 * type, 2000));
            hint->SetWindowLocation(CPoint(7, 8));
            spread.AddPageHint(std::move(hint), false);
        }
    }
    // What a reader must find again.
    void Check(Spread& read, Spread* readMaster) const
    {
        ASSERT_EQ(read.GetPageCount(), 2);
        EXPECT_EQ(read.GetPage(1)->GetRect(), spread.GetPage(1)->GetRect());
        EXPECT_TRUE(read.GetPage(1)->IsLandscape());
        ASSERT_EQ(read.GetLayerCount(), 3);
        Layer* masterLayer = read.GetFirstLayer();
        EXPECT_EQ(masterLayer->GetPageItem(1), readMaster);
        EXPECT_EQ(masterLayer->GetPageItem(0), nullptr);
        EXPECT_EQ(read.GetPage(1)->GetMasterSpread(), readMaster);
        Layer* front = read.GetTopLayer();
        EXPECT_EQ(front->GetInfo()->GetName(), L"Front");
        EXPECT_EQ(front->GetGuideCount(false), 2);
        EXPECT_EQ(front->GetGuideCount(true), 1);
        EXPECT_FALSE(front->IsGuideVisible(true, 560));
        EXPECT_EQ(read.GetWebPageProperties().GetFileName(), L"about.html");
        EXPECT_EQ(read.GetWebPageProperties().GetSearchEngineFlags(), 0x33u);
        EXPECT_FALSE(read.GetIncludeByDefault());
        EXPECT_TRUE(read.IsSameAs(spread, WebPageProperties::kComparePageName));
        ASSERT_EQ(read.GetPageHintCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const CPageHint& a = *spread.GetPageHint(i);
            const CPageHint& b = *read.GetPageHint(i);
            EXPECT_EQ(b.GetSpread(), static_cast<void*>(&read));
            EXPECT_EQ(b.GetIcon(), a.GetIcon());
            EXPECT_EQ(b.GetAuthorName(), a.GetAuthorName());
            EXPECT_EQ(b.GetContents(), a.GetContents());
            EXPECT_EQ(b.GetLocation(), a.GetLocation());
            EXPECT_EQ(b.GetWindowLocation(), a.GetWindowLocation());
            EXPECT_EQ(b.GetModifiedTime(), a.GetModifiedTime());
        }
    }

    Spread master;
    Spread spread;
};

} // namespace

TEST(SpreadRecord, ArchiveKeepsPagesLayersGuidesMastersAndPageData)
{
    TwoPageSpread source;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&source.master); // the document writes its masters first
        ar.WriteObject(&source.spread);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<Spread> master(static_cast<Spread*>(ar.ReadObject(RUNTIME_CLASS(Spread))));
    std::unique_ptr<Spread> read(static_cast<Spread*>(ar.ReadObject(RUNTIME_CLASS(Spread))));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(ar.GetRemaining(), 0u);
    EXPECT_EQ(master->GetMasterSpreadName(), L"Cover");
    EXPECT_TRUE(master->IsSameAs(source.master, 0));
    source.Check(*read, master.get());
}

TEST(SpreadRecord, NamedPropertiesKeepPagesLayersGuidesMastersAndPageData)
{
    TwoPageSpread source;
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Doc");
    ASSERT_TRUE(root->AddProperty(L"Master")->WriteObject("Spread", &source.master));
    ASSERT_TRUE(root->AddProperty(L"Page")->WriteObject("Spread", &source.spread));
    EXPECT_TRUE(root->GetChild(L"Page")->HasAttribute(L"SavedWithMasterLayers"));
    session->ResetObjectTable(); // read as a new session would

    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(root->GetChild(L"Master")->ReadObject(handler, nullptr, error));
    std::unique_ptr<Spread> master(dynamic_cast<Spread*>(handler));
    ASSERT_TRUE(root->GetChild(L"Page")->ReadObject(handler, nullptr, error));
    std::unique_ptr<Spread> read(dynamic_cast<Spread*>(handler));
    ASSERT_NE(read, nullptr);
    source.Check(*read, master.get());
}

TEST(SpreadRecord, AMasterOutsideTheRecordIsStoredAsNone)
{
    // A spread copied alone (to the clipboard) cannot carry its document's
    // masters: the reader finds no master rather than a stray copy.
    TwoPageSpread source;
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&source.spread);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<Spread> read(static_cast<Spread*>(ar.ReadObject(RUNTIME_CLASS(Spread))));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPageCount(), 2);
    EXPECT_EQ(read->GetFirstLayer()->GetPageItem(1), nullptr);
    EXPECT_EQ(read->GetPage(1)->GetMasterSpread(), nullptr);
}

TEST(SpreadRecord, LoadingAlwaysLeavesAPageAndOlderBagsMoveThePrimaryMaster)
{
    RegisterDocumentClasses();
    Spread master;
    Spread spread;
    spread.InsertPage(nullptr, nullptr);
    spread.GetFirstLayer()->SetPageItem(0, &master); // the primary layer holds it
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Doc");
    root->AddProperty(L"Master")->WriteObject("Spread", &master);
    IClassProperty* node = root->AddProperty(L"Page");
    node->WriteObject("Spread", &spread);
    node->RemoveChild(node->GetChild(L"Pages"));
    node->RemoveAttribute(L"SavedWithMasterLayers");
    session->ResetObjectTable();

    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(root->GetChild(L"Master")->ReadObject(handler, nullptr, error));
    std::unique_ptr<Spread> readMaster(dynamic_cast<Spread*>(handler));
    ASSERT_TRUE(node->ReadObject(handler, nullptr, error));
    std::unique_ptr<Spread> read(dynamic_cast<Spread*>(handler));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->GetPageCount(), 1) << "a spread without pages gets one";
    ASSERT_EQ(read->GetLayerCount(), 2);
    Layer* below = read->GetFirstLayer();
    EXPECT_FALSE(below->GetInfo()->IsPrimary());
    EXPECT_EQ(below->GetInfo()->GetName(), L"Layer 2");
    EXPECT_EQ(below->GetPageItem(0), readMaster.get()) << "the master moved to a layer of its own";
    EXPECT_EQ(read->GetPrimaryLayer()->GetPageItem(0), nullptr);
    EXPECT_EQ(read->GetPage(0)->GetMasterSpread(), readMaster.get());
}

TEST(SpreadRecord, CopiesHaveTheirOwnIdentityAndCompareByMasterNameOnlyWhenAsked)
{
    TwoPageSpread source;
    std::unique_ptr<Spread> copy(static_cast<Spread*>(source.spread.Duplicate().release()));
    EXPECT_NE(copy->GetIdentifier(), source.spread.GetIdentifier());
    EXPECT_EQ(copy->GetIndex(), -1);
    EXPECT_EQ(copy->GetPageCount(), 2);
    EXPECT_EQ(copy->GetWebPageProperties().GetFileName(), L"about.html");
    copy->SetMasterSpreadName(L"INNER");
    EXPECT_FALSE(copy->IsSameAs(source.spread, WebPageProperties::kComparePageName | DrawObject::SAME_NO_CHILDREN));
    EXPECT_TRUE(copy->IsSameAs(source.spread, DrawObject::SAME_NO_CHILDREN));
}

TEST(SpreadPageHints, ListChangesKeepOrderAndTellTheDocument)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    struct Log : IHintHandler {
        void OnUpdateHint(int hint, CObject*) override { hints.push_back(hint); }
        std::vector<int> hints;
    } log;
    doc.AddHintHandler(&log);
    Spread spread(&doc, 0);
    std::vector<CPageHint*> made;
    for (int i = 0; i < 3; ++i) {
        auto hint = std::make_unique<CPageHint>();
        made.push_back(hint.get());
        spread.AddPageHint(std::move(hint), i != 0);
    }
    EXPECT_EQ(log.hints, (std::vector<int>{0, 0})) << "a silent add sends nothing";
    auto replacement = std::make_unique<CPageHint>();
    CPageHint* newer = replacement.get();
    std::unique_ptr<CPageHint> old = spread.ReplacePageHint(made[1], std::move(replacement));
    EXPECT_EQ(old.get(), made[1]);
    EXPECT_EQ(spread.GetPageHint(0), made[0]);
    EXPECT_EQ(spread.GetPageHint(1), newer);
    EXPECT_EQ(spread.GetPageHint(2), made[2]);
    EXPECT_EQ(newer->GetSpread(), static_cast<void*>(&spread));
    EXPECT_EQ(spread.IndexOfPageHint(old.get()), 3) << "the count when absent";
    EXPECT_EQ(spread.RemovePageHint(old.get()), nullptr);
    std::unique_ptr<CPageHint> taken = spread.RemovePageHint(made[0]);
    EXPECT_EQ(taken.get(), made[0]);
    EXPECT_THROW(spread.GetPageHint(2), std::out_of_range);
    spread.DeletePageHint(spread.IndexOfPageHint(newer));
    EXPECT_EQ(spread.GetPageHintCount(), 1);
    spread.DeleteAllPageHints();
    EXPECT_EQ(spread.GetPageHintCount(), 0);
    EXPECT_EQ(log.hints.size(), 6u);
    doc.RemoveHintHandler(&log);
}

TEST(SpreadPageHints, AnEntryOfAnotherClassIsSkippedOnRead)
{
    TwoPageSpread source;
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Doc");
    ASSERT_TRUE(root->AddProperty(L"Page")->WriteObject("Spread", &source.spread));
    // A page where a note belongs, between the two notes.
    IClassProperty* list = root->GetChild(L"Page")->GetChild(L"PageHints");
    ASSERT_NE(list, nullptr);
    Page stray;
    ASSERT_TRUE(list->AddProperty(IClassProperty::ITEM_TAG)->WriteObject("Page", &stray));
    session->ResetObjectTable();

    IPropHandler* handler = nullptr;
    int error = 0;
    ASSERT_TRUE(root->GetChild(L"Page")->ReadObject(handler, nullptr, error));
    std::unique_ptr<Spread> read(dynamic_cast<Spread*>(handler));
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->GetPageHintCount(), 2) << "the notes read, the stray entry dropped";
    EXPECT_EQ(read->GetPageHint(1)->GetAuthorName(), L"Author 5");
}
