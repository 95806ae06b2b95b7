#include "document/Layer.h"
#include "document/LogoSpread.h"
#include "document/PasteboardSpread.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records hint 61 and whether the spread was still alive then.
struct RemovalLog : IHintHandler {
    std::vector<CObject*> removing;
    void OnUpdateHint(int hint, CObject* object) override
    {
        if (hint == KendrelDoc::HINT_SPREAD_REMOVING)
            removing.push_back(object);
    }
};

// Counts the notices that it leaves its document.
struct Watcher : DrawObject {
    explicit Watcher(int* count) : leaving(count) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Watcher>(*this); }
    void OnLeavingDocument() override { ++*leaving; }
    int* leaving;
};

} // namespace

TEST(DocumentSpreads, ObjectsGoIntoTheTopLayerAndAreToldWhenTheyLeave)
{
    int leaving = 0;
    KendrelDoc doc;
    auto* spread = new Spread;
    doc.InsertSpread(spread);
    auto* top = new Layer;
    spread->AppendChild(top);
    EXPECT_EQ(top->GetParent(), spread);
    auto* a = new Watcher(&leaving);
    auto* b = new Watcher(&leaving);
    spread->AppendChild(a);
    spread->PrependChild(b);
    EXPECT_EQ(a->GetParent(), top);
    EXPECT_EQ(top->GetFirstChild(), b);
    EXPECT_EQ(a->GetDocument(), &doc);

    auto* master = new Spread;
    doc.InsertMasterSpread(master);
    master->AppendChild(new Watcher(&leaving));
    doc.RemoveAllMasterSpreads();
    EXPECT_EQ(leaving, 1);
    doc.RemoveAllSpreads();
    EXPECT_EQ(leaving, 3);
}

TEST(DocumentSpreads, ListsNumberTheirSpreadsAndAnswerNullOutOfRange)
{
    KendrelDoc doc;
    auto* a = new Spread;
    auto* b = new Spread;
    doc.InsertSpread(a);
    doc.InsertSpread(b, 0);
    EXPECT_EQ(doc.GetSpread(0), b);
    EXPECT_EQ(a->GetIndex(), 1);
    EXPECT_EQ(a->GetDocument(), &doc);
    EXPECT_EQ(doc.GetSpread(-1), nullptr);
    EXPECT_EQ(doc.GetSpread(2), nullptr);
    EXPECT_EQ(doc.IndexOfSpread(a, false), 1);
    EXPECT_EQ(doc.IndexOfSpread(a, true), -1);
    EXPECT_FALSE(a->IsMasterSpread());

    auto* m = new Spread;
    doc.InsertMasterSpread(m);
    EXPECT_TRUE(m->IsMasterSpread());
    EXPECT_EQ(doc.GetMasterSpread(0), m);
    EXPECT_EQ(doc.GetMasterSpread(1), nullptr);
    EXPECT_EQ(doc.IndexOfMasterSpread(m), 0);

    // Taken out undeleted: the caller owns them, index and document unchanged.
    doc.RemoveMasterSpreads(0, 2); // past the end: nothing
    EXPECT_EQ(doc.GetMasterSpreadCount(), 1);
    doc.RemoveMasterSpreads(0, 1);
    std::unique_ptr<Spread> taken(m);
    EXPECT_EQ(doc.GetMasterSpreadCount(), 0);
    EXPECT_FALSE(m->IsMasterSpread());
}

TEST(DocumentSpreads, RemovalsSendHint61BeforeAnySpreadGoes)
{
    KendrelDoc doc;
    RemovalLog log;
    doc.AddHintHandler(&log);
    Spread* s[3];
    for (auto*& spread : s) {
        spread = new Spread;
        doc.InsertSpread(spread);
    }
    doc.RemoveSpreads(1, 3); // one past the count
    EXPECT_TRUE(log.removing.empty());
    doc.RemoveSpreads(1, 2);
    std::unique_ptr<Spread> one(s[1]), two(s[2]);
    EXPECT_EQ(log.removing, (std::vector<CObject*>{s[1], s[2]}));
    EXPECT_EQ(doc.GetSpreadCount(), 1);
    EXPECT_EQ(s[2]->GetIndex(), 2) << "left as it was";

    log.removing.clear();
    doc.InsertSpread(new Spread);
    Spread* kept[2] = {doc.GetSpread(0), doc.GetSpread(1)};
    doc.RemoveAllSpreads();
    EXPECT_EQ(log.removing, (std::vector<CObject*>{kept[0], kept[1]})) << "once each";
    EXPECT_EQ(doc.GetSpreadCount(), 0);
    doc.RemoveHintHandler(&log);
}

TEST(DocumentSpreads, TypedSpreadsAreMadeOnRequestByKind)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    EXPECT_EQ(doc.GetTypedSpread(0, false), nullptr);
    EXPECT_EQ(doc.GetTypedSpread(9, true), nullptr) << "no class for kind 9";
    EXPECT_EQ(doc.GetTypedSpread(-1, true), nullptr);

    Spread* pasteboard = doc.GetModeSpread();
    ASSERT_NE(DynamicDowncast<PasteboardSpread>(pasteboard), nullptr);
    EXPECT_EQ(pasteboard, doc.GetTypedSpread(0, false));
    EXPECT_EQ(pasteboard->GetDocument(), &doc);
    EXPECT_EQ(pasteboard->GetIndex(), -1);
    EXPECT_NE(pasteboard->GetFirstLayer(), nullptr);
    EXPECT_TRUE(pasteboard->IsDocumentPasteboard());

    doc.SetStudioMode(1);
    Spread* drawStudio = doc.GetModeSpread();
    EXPECT_NE(drawStudio, pasteboard);
    EXPECT_EQ(drawStudio, doc.GetTypedSpread(5, false));
    EXPECT_FALSE(drawStudio->IsDocumentPasteboard());
    doc.SetStudioMode(2);
    Spread* buttonStudio = doc.GetModeSpread();
    EXPECT_EQ(buttonStudio, doc.GetTypedSpread(4, false));
    doc.SetStudioMode(0);
    EXPECT_EQ(doc.GetModeSpread(), pasteboard);

    Spread* general = doc.GetTypedSpread(1, true);
    ASSERT_NE(general, nullptr);
    EXPECT_EQ(general->GetRuntimeClass(), RUNTIME_CLASS(Spread));
    EXPECT_EQ(general->GetIndex(), -1) << "typed spreads are not numbered";
    EXPECT_NE(DynamicDowncast<LogoSpread>(doc.GetTypedSpread(3, true)), nullptr);
}

TEST(DocumentSpreads, HiddenSpreadsAreMadeOnlyWhenAsked)
{
    RegisterDocumentClasses();
    KendrelDoc doc;
    EXPECT_EQ(doc.GetWorkSpread(false), nullptr);
    Spread* work = doc.GetWorkSpread(true);
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(doc.GetWorkSpread(false), work);
    EXPECT_EQ(work->GetDocument(), &doc);
    EXPECT_EQ(work->GetIndex(), -1);
    EXPECT_NE(doc.GetSecondWorkSpread(true), work);
    EXPECT_EQ(doc.GetSpreadCount(), 0) << "outside the page list";
    EXPECT_EQ(doc.GetDrawStudioSpread(false), nullptr);
}

TEST(DocumentSpreads, TheThemeGraphicManagerBelongsToTheDocument)
{
    KendrelDoc doc;
    EXPECT_EQ(doc.GetThemeGraphicMgr(), nullptr);
    auto manager = std::make_unique<Spread>();
    Spread* raw = manager.get();
    doc.SetThemeGraphicMgr(std::move(manager));
    EXPECT_EQ(doc.GetThemeGraphicMgr(), raw);
    EXPECT_EQ(raw->GetDocument(), &doc);
    EXPECT_EQ(raw->GetIndex(), -1);
}
