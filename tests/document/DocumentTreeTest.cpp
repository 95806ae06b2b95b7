#include "document/Layer.h"
#include "document/Page.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/IHintHandler.h"
#include "document/core/KendrelDoc.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "support/TempDir.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

class Leaf : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Leaf>(*this); }
    bool IsEmpty() const override { return empty; }
    bool empty = false;
};

class Folder : public DrawObject {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Folder>(*this); }
    bool IsEmpty() const override { return !HasChildren(); }
};

struct Recorder : IHintHandler {
    std::vector<std::pair<int, CObject*>> hints;
    void OnUpdateHint(int hint, CObject* object) override { hints.emplace_back(hint, object); }
};

struct Fixture {
    KendrelDoc doc;
    Recorder views;
    Spread spread;
    Layer* layer = new Layer;
    Fixture()
    {
        doc.AddHintHandler(&views);
        spread.SetDocument(&doc);
        spread.AppendChild(layer);
        views.hints.clear();
    }
};

} // namespace

TEST(DocumentTree, ObjectsFindTheirSpreadLayerAndDocument)
{
    Fixture f;
    auto* leaf = new Leaf;
    f.layer->AppendChild(leaf);
    EXPECT_EQ(leaf->GetSpread(), &f.spread);
    EXPECT_EQ(leaf->GetLayer(), f.layer);
    EXPECT_EQ(leaf->GetDocument(), &f.doc);
    Leaf detached;
    EXPECT_EQ(detached.GetDocument(), nullptr);
    EXPECT_EQ(detached.GetMasterPageIndex(), 0);
    f.layer->SetMasterPageIndex(2);
    EXPECT_EQ(leaf->GetMasterPageIndex(), 2);
    // Sister layers share one settings record, also in copies.
    std::unique_ptr<DrawObject> sister(f.layer->Duplicate());
    EXPECT_EQ(static_cast<Layer*>(sister.get())->GetInfo(), f.layer->GetInfo());
}

TEST(DocumentTree, InsertsAndRemovalsAreReportedToTheViews)
{
    Fixture f;
    auto* a = new Leaf;
    auto* b = new Leaf;
    f.layer->AppendChild(a);
    f.layer->AppendChild(b);
    ASSERT_EQ(f.views.hints.size(), 2u);
    EXPECT_EQ(f.views.hints[0], std::make_pair(79, static_cast<CObject*>(a)));
    f.views.hints.clear();
    f.layer->AppendChild(a);  // already below the layer
    f.layer->PrependChild(a); // already first
    EXPECT_TRUE(f.views.hints.empty());
    auto* other = new Layer;
    f.spread.AppendChild(other);
    f.views.hints.clear();
    other->AppendChild(a);
    ASSERT_EQ(f.views.hints.size(), 2u);
    EXPECT_EQ(f.views.hints[0].first, 80) << "leaving the old parent comes first";
    EXPECT_EQ(f.views.hints[1].first, 79);
}

TEST(DocumentTree, NamesAndHtmlIdsAreUniqueInTheDocument)
{
    Fixture f;
    auto* a = new Leaf;
    f.layer->AppendChild(a);
    EXPECT_EQ(a->MakeUniqueName(L"Picture "), L"Picture 1");
    EXPECT_EQ(a->MakeUniqueName(L"Picture "), L"Picture 2");
    EXPECT_EQ(a->MakeUniqueName(L""), L"");
    Leaf detached;
    EXPECT_EQ(detached.MakeUniqueName(L"Picture "), L"");
    EXPECT_EQ(detached.GetHtmlId(), L"") << "no document, no id";

    f.doc.RegisterHtmlId(L"obj_7", L"obj_"); // loaded from a file
    EXPECT_EQ(a->GetHtmlId(), L"obj_8");
    EXPECT_EQ(a->GetHtmlId(), L"obj_8") << "kept once given";
    auto* b = new Leaf;
    f.layer->AppendChild(b);
    f.doc.RegisterHtmlId(L"obj_9", L"obj_");
    EXPECT_EQ(b->GetHtmlId(), L"obj_10");
}

TEST(DocumentTree, EmptyGroupsDisappearUpwards)
{
    Fixture f;
    auto* outer = new Folder;
    auto* inner = new Folder;
    auto* gone = new Leaf;
    gone->empty = true;
    auto* kept = new Leaf;
    f.layer->AppendChild(outer);
    outer->AppendChild(inner);
    inner->AppendChild(gone);
    f.layer->AppendChild(kept);
    f.layer->RemoveEmptyChildren();
    EXPECT_EQ(f.layer->GetFirstChild(), kept);
    EXPECT_EQ(kept->GetNextSibling(), nullptr);
}

TEST(DocumentTree, CopiesCompareEqualUntilTheyDiffer)
{
    Fixture f;
    Leaf source;
    source.SetLabel(L"Photo");
    source.SetTransform(O2DLtGeneral(1, 0, 100, 0, 1, 0));
    std::unique_ptr<DrawObject> copy(source.Duplicate());
    EXPECT_TRUE(copy->IsSameAs(source, 0));
    copy->SetTransform(O2DLtGeneral(1, 0, 900, 0, 1, 0));
    EXPECT_FALSE(copy->IsSameAs(source, 0));
    EXPECT_TRUE(copy->IsSameAs(source, DrawObject::SAME_IGNORE_POSITION));
    source.SetObjectName(L"Photo 1");
    std::unique_ptr<DrawObject> unnamed(source.Duplicate());
    unnamed->SetObjectName({});
    EXPECT_FALSE(unnamed->IsSameAs(source, 0));

    Folder group;
    group.AppendChild(new Leaf);
    group.AppendChild(new Leaf);
    std::unique_ptr<DrawObject> clone(group.Clone(false));
    EXPECT_TRUE(clone->IsSameAs(group, 0));
    std::unique_ptr<DrawObject> shallow(group.Duplicate());
    EXPECT_FALSE(shallow->IsSameAs(group, 0));
    EXPECT_TRUE(shallow->IsSameAs(group, DrawObject::SAME_NO_CHILDREN));
}

TEST(DocumentTree, SpreadWithLayersRoundTripsThroughTheArchive)
{
    RegisterDocumentClasses();
    Spread spread;
    spread.InsertPage(nullptr, nullptr);
    auto* background = new Layer(std::make_shared<LayerInfo>(L"Background"));
    auto* front = new Layer(std::make_shared<LayerInfo>(L"Front"));
    spread.AppendChild(background);
    spread.AppendChild(front);
    front->SetLabel(L"Front layer");
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar.WriteObject(&spread);
        ar.Close();
    }
    const std::string bytes = file.Detach();
    CMemFile in(bytes);
    CArchive ar(&in, CArchive::load);
    std::unique_ptr<CObject> back(ar.ReadObject(RUNTIME_CLASS(Spread)));
    auto* read = DynamicDowncast<Spread>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->IsSameAs(spread, 0));
    ASSERT_NE(read->GetFirstLayer(), nullptr);
    EXPECT_EQ(read->GetFirstLayer()->GetNextSibling()->GetParent(), read);
}

TEST(DocumentTree, PastedNamesStayUniqueAndRetriesSkipNamesInUse)
{
    struct Named : Leaf {
        std::wstring GetDefaultName(bool) override { return MakeUniqueName(L"Shape ", true); }
    };
    Fixture f;
    auto* loaded = new Named;
    loaded->SetObjectName(L"Shape 3"); // read from a file
    f.layer->AppendChild(loaded);
    auto* a = new Named;
    f.layer->AppendChild(a);
    EXPECT_EQ(a->MakeUniqueName(L"Shape "), L"Shape 1");
    EXPECT_EQ(a->MakeUniqueName(L"Shape "), L"Shape 2");
    EXPECT_EQ(a->MakeUniqueName(L"Shape ", true), L"Shape 4");

    auto* pasted = new Named;
    pasted->SetObjectName(L"Shape 3");
    f.layer->AppendChild(pasted);
    pasted->AttachToDocumentTree();
    EXPECT_EQ(pasted->GetObjectName(), L"Shape 5");
    auto* unnamed = new Named;
    f.layer->AppendChild(unnamed);
    unnamed->AttachToDocumentTree();
    EXPECT_TRUE(unnamed->GetObjectName().empty());
    loaded->AttachToDocumentTree();
    EXPECT_EQ(loaded->GetObjectName(), L"Shape 3") << "a unique name stays";
}
