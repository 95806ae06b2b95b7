#include "WebSite.h"
#include "attributes/Hyperlink.h"
#include "document/LayerInfo.h"
#include "document/Selection.h"
#include "objects/Port.h"
#include "objects/SharedFills.h"
#include "platform/graphics/CFill.h"
#include "platform/graphics/CFillSolid.h"
#include "web/objects/navtree/HyperlinkTree.h"
#include "web/objects/navtree/NavTreeOptions.h"
#include "web/export/resources/DocResources.h"
#include "web/export/resources/ResourceManager.h"
#include "web/visitors/CloneVisitor.h"
#include "web/visitors/SelectionVisitors.h"

#include <functional>

using namespace vt::test;
using OrvelGDI::BitmapResource;
using OrvelGDI::DocResource;

namespace {

// The page to copy: a group of two shapes, two shapes joined by a link
// between their ports, two pictures sharing one resource, a file link, a
// page link with a navigation menu.
struct PageToCopy : WebSite {
    Kernel::CPtr<BitmapResource> photo = Picture(90);
    Kernel::CPtr<DocResource> brochure;
    QuickShape* from;
    QuickShape* to;

    PageToCopy()
    {
        auto* group = Put(home->GetTopLayer(), new GroupObject, L"group");
        ShapeIn(group, L"group.a");
        ShapeIn(group, L"group.b", CRect(2000, 0, 3000, 1000));
        from = ShapeIn(home->GetTopLayer(), L"from");
        to = ShapeIn(home->GetTopLayer(), L"to", CRect(5000, 0, 6000, 1000));
        from->SetBrushFill(OrvelGDI::CFillSolid()); // its own fill; the others keep the shared default
        from->AddUserPort(std::make_unique<Port>(from, CPoint(1000, 500)));
        to->AddUserPort(std::make_unique<Port>(to, CPoint(0, 500)));
        from->AddLink(std::make_unique<Link>(from, 0, to, 0, CPoint(1000, 500)));
        to->AddLink(std::make_unique<Link>(to, 0, from, 0, CPoint(5000, 500)));
        PictureIn(home->GetTopLayer(), L"photo 1", photo.get());
        PictureIn(home->GetTopLayer(), L"photo 2", photo.get());

        brochure = new FileResource;
        brochure->SetFileName(L"/tmp/brochure.pdf");
        Hyperlink file;
        file.SetFile(brochure.get(), L"files/");
        from->SetHyperlink(&file);
        Hyperlink page;
        page.SetPage(1);
        to->SetHyperlink(&page);
        NavTreeOptions* menu = to->GetNavTreeOptions(true);
        menu->SetFactoryType(NavFactoryType::Custom);
        auto entry = std::make_unique<HyperlinkTree>();
        entry->SetPage(0);
        menu->SetCustomTree(std::move(entry), true);
    }
};

// The layer (and slot) that shows the master under the first page.
std::pair<Layer*, Layer*> MasterLayers(Spread& source, Spread& copy)
{
    for (Layer *a = source.GetFirstLayer(), *b = copy.GetFirstLayer(); a && b;
         a = source.GetNextLayer(a), b = copy.GetNextLayer(b))
        if (a->GetPageSlotCount() > 0 && a->GetPageItem(0))
            return {a, b};
    return {nullptr, nullptr};
}

void Walk(Tree* a, Tree* b, const std::function<void(DrawObject&, DrawObject&)>& check)
{
    for (Tree *x = a->GetFirstChild(), *y = b->GetFirstChild(); x || y;
         x = x->GetNextSibling(), y = y ? y->GetNextSibling() : nullptr) {
        ASSERT_TRUE(x && y) << "the copy's tree differs";
        DrawObject* dx = DrawObject::AsDrawObject(x);
        DrawObject* dy = DrawObject::AsDrawObject(y);
        ASSERT_TRUE(dx && dy);
        check(*dx, *dy);
        Walk(x, y, check);
    }
}

// Same tree, same labels and classes, and nothing changeable in common.
void ExpectIndependentCopy(Spread& source, Spread& copy)
{
    Walk(&source, &copy, [](DrawObject& s, DrawObject& c) {
        EXPECT_NE(&s, &c);
        EXPECT_EQ(s.GetLabel(), c.GetLabel());
        EXPECT_EQ(s.GetRuntimeClass(), c.GetRuntimeClass());
        if (s.GetHyperlink()) {
            ASSERT_NE(c.GetHyperlink(), nullptr);
            EXPECT_NE(s.GetHyperlink(), c.GetHyperlink());
            EXPECT_EQ(s.GetHyperlink()->GetType(), c.GetHyperlink()->GetType());
        }
        if (s.GetBrushFill()) {
            // Only the program-wide default, which nothing changes, may be held by both.
            ASSERT_NE(c.GetBrushFill(), nullptr);
            EXPECT_TRUE(*s.GetBrushFill() == *c.GetBrushFill());
            if (s.GetBrushFill() != &SharedFills::None()) {
                EXPECT_NE(s.GetBrushFill(), c.GetBrushFill());
            }
        }
        if (NavTreeOptions* menu = s.GetNavTreeOptions(false)) {
            ASSERT_NE(c.GetNavTreeOptions(false), nullptr);
            EXPECT_NE(menu, c.GetNavTreeOptions(false));
            EXPECT_NE(menu->GetCustomTree(), c.GetNavTreeOptions(false)->GetCustomTree());
        }
        for (int i = 0; i < c.GetLinkCount(); ++i) {
            // Links join copies, never a copy and a source.
            EXPECT_EQ(c.GetLink(i)->GetFromObject(), &c);
            EXPECT_NE(c.GetLink(i)->GetToObject(), s.GetLink(i)->GetToObject());
            EXPECT_EQ(c.GetLink(i)->GetToObject()->GetLabel(), s.GetLink(i)->GetToObject()->GetLabel());
            EXPECT_EQ(c.GetLink(i)->GetFromPort(), s.GetLink(i)->GetFromPort());
            EXPECT_EQ(c.GetLink(i)->GetToPort(), s.GetLink(i)->GetToPort());
        }
        EXPECT_EQ(c.GetLinkCount(), s.GetLinkCount());
    });
}

} // namespace

TEST(CloneVisitor, CopiesAPageWithinItsDocumentSharingOnlyResources)
{
    PageToCopy site;
    CloneVisitor clone(false, true);
    std::unique_ptr<DrawObject> copy = clone.CloneObject(site.home);
    auto* page = DynamicDowncast<Spread>(copy.get());
    ASSERT_NE(page, nullptr);
    ExpectIndependentCopy(*site.home, *page);
    // Within one document, resources and layer settings are the document's.
    auto* photo = static_cast<BitmapObject*>(Find(page, L"photo 1"));
    EXPECT_EQ(photo->GetResource(), site.photo.get());
    EXPECT_EQ(Find(page, L"from")->GetHyperlink()->GetFileResource(), site.brochure.get());
    EXPECT_EQ(page->GetTopLayer()->GetInfo(), site.home->GetTopLayer()->GetInfo());
    const auto [sourceLayer, copyLayer] = MasterLayers(*site.home, *page);
    ASSERT_NE(sourceLayer, nullptr);
    EXPECT_EQ(sourceLayer->GetPageItem(0), site.master);
    EXPECT_EQ(copyLayer->GetPageItem(0), site.master);
    // Editing the copy leaves the source alone.
    Find(page, L"to")->GetHyperlink()->SetPage(0);
    EXPECT_EQ(Find(site.home, L"to")->GetHyperlink()->GetLinkPageId(), 1);
}

TEST(CloneVisitor, CopiesIntoAnotherDocumentWithItsOwnResources)
{
    PageToCopy site;
    WebSite target;
    ResourceManager targetResources;
    // The target already holds an equal copy of the brochure.
    Kernel::CPtr<DocResource> present = site.brochure->Clone();
    targetResources.AddResource(present.get());
    // The source's master differs from the target's (which is empty).
    ShapeIn(site.master->GetTopLayer(), L"master shape");

    CloneVisitor clone(false, true);
    clone.SetTargetDocument(&target.doc);
    clone.SetTargetResources(&targetResources);
    std::unique_ptr<DrawObject> copy = clone.CloneObject(site.home);
    auto* page = DynamicDowncast<Spread>(copy.get());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(clone.GetSourceDocument(), &site.doc);
    ExpectIndependentCopy(*site.home, *page);

    auto* photo1 = static_cast<BitmapObject*>(Find(page, L"photo 1"));
    auto* photo2 = static_cast<BitmapObject*>(Find(page, L"photo 2"));
    EXPECT_NE(photo1->GetResource(), site.photo.get());
    EXPECT_TRUE(targetResources.IsRegistered(photo1->GetResource()));
    EXPECT_EQ(photo1->GetResource(), photo2->GetResource()); // still one picture
    EXPECT_TRUE(*photo1->GetResource() == *site.photo);
    EXPECT_EQ(Find(page, L"from")->GetHyperlink()->GetFileResource(), present.get());
    EXPECT_EQ(targetResources.GetCount(), 2);
    // The source keeps its own.
    EXPECT_EQ(static_cast<BitmapObject*>(Find(site.home, L"photo 1"))->GetResource(), site.photo.get());

    // Layer settings and masters are never shared with another document:
    // the target has no master equal to the source's, so the copy has none.
    EXPECT_NE(page->GetTopLayer()->GetInfo(), site.home->GetTopLayer()->GetInfo());
    const auto [sourceLayer, copyLayer] = MasterLayers(*site.home, *page);
    ASSERT_NE(sourceLayer, nullptr);
    EXPECT_EQ(copyLayer->GetPageItem(0), nullptr);

    // Where the target has an equal master, the copy shows that one.
    PageToCopy plain;
    CloneVisitor again(false, true);
    again.SetTargetDocument(&target.doc);
    std::unique_ptr<DrawObject> second = again.CloneObject(plain.home);
    const auto [plainLayer, secondLayer] = MasterLayers(*plain.home, *DynamicDowncast<Spread>(second.get()));
    ASSERT_NE(secondLayer, nullptr);
    EXPECT_EQ(secondLayer->GetPageItem(0), target.master);
}

TEST(CloneVisitor, CopiesTheMastersItNeedsWhenAsked)
{
    PageToCopy site;
    WebSite target;
    // The target's own master differs (it has a picture on it).
    PictureIn(target.master->GetTopLayer(), L"target master picture", Picture(5).get());
    CloneVisitor clone(false, true);
    clone.SetTargetDocument(&target.doc);
    clone.SetCloneMasterPages(true);
    std::unique_ptr<DrawObject> copy = clone.CloneObject(site.home);
    auto* page = DynamicDowncast<Spread>(copy.get());
    ASSERT_NE(page, nullptr);
    std::vector<std::unique_ptr<DrawObject>> masters = clone.TakeNewMasterSpreads();
    ASSERT_EQ(masters.size(), 1u);
    const auto [sourceLayer, copyLayer] = MasterLayers(*site.home, *page);
    ASSERT_NE(sourceLayer, nullptr);
    EXPECT_EQ(copyLayer->GetPageItem(0), masters[0].get());
    EXPECT_NE(masters[0].get(), site.master);
}

TEST(CloneVisitor, RefusedObjectsAreLeftOutWithTheirSubtreesAndLinks)
{
    PageToCopy site;
    struct Refusing : CloneVisitor {
        Refusing() : CloneVisitor(false, true) {}
        bool ShouldClone(DrawObject* source) override
        {
            return source->GetLabel() != L"group" && source->GetLabel() != L"to";
        }
        void OnCloned(DrawObject* clone, DrawObject* source) override
        {
            cloned.push_back(clone->GetLabel());
            sources.push_back(source);
        }
        std::vector<std::wstring> cloned;
        std::vector<DrawObject*> sources;
    } clone;
    std::unique_ptr<DrawObject> copy = clone.CloneObject(site.home);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Find(copy.get(), L"group"), nullptr);
    EXPECT_EQ(Find(copy.get(), L"group.a"), nullptr);
    EXPECT_EQ(Find(copy.get(), L"to"), nullptr);
    // The link led to an object left out: the copy has none.
    EXPECT_EQ(Find(copy.get(), L"from")->GetLinkCount(), 0);
    EXPECT_EQ(clone.sources.back(), site.home); // the spread itself is done last
    EXPECT_EQ(std::count(clone.cloned.begin(), clone.cloned.end(), L"from"), 1);
    // A refused object answers 1 to the walk: its children are skipped.
    EXPECT_EQ(clone.VisitDrawObject(Find(site.home, L"group")), WALK_SKIP_CHILDREN);
    EXPECT_EQ(clone.CloneObject(nullptr), nullptr);
}

TEST(CloneVisitor, ASelectionOfLinkedObjectsKeepsItsLinkAndOneAloneLosesIt)
{
    PageToCopy site;
    for (const bool both : {true, false}) {
        Selection source(&site.doc);
        source.Add(site.from);
        if (both)
            source.Add(site.to);
        Selection copies(&site.doc);
        CloneVisitor clone(false, true);
        clone.CloneSelection(copies, source, true);
        ASSERT_EQ(copies.GetCount(), both ? 2 : 1);
        DrawObject* fromCopy = copies.GetObjectAt(0);
        EXPECT_EQ(fromCopy->GetLinkCount(), both ? 1 : 0);
        if (both) {
            EXPECT_EQ(fromCopy->GetLink(0)->GetToObject(), copies.GetObjectAt(1));
            EXPECT_EQ(copies.GetObjectAt(1)->GetLink(0)->GetToObject(), fromCopy);
        }
        for (int i = 0; i < copies.GetCount(); ++i)
            delete copies.GetObjectAt(i);
    }
}

TEST(CloneVisitor, ASelectionCopiesItselfOnlyThroughTheInstalledVisitors)
{
    PageToCopy site;
    Selection source(&site.doc);
    source.Add(site.from);
    source.Add(site.to);
    Selection copies(&site.doc);
    EXPECT_FALSE(source.CloneInto(copies)) << "no copier installed";
    EXPECT_TRUE(copies.IsEmpty());

    SelectionVisitors::Install();
    const bool copied = source.CloneInto(copies);
    Selection::SetVisitors(nullptr);
    ASSERT_TRUE(copied);
    ASSERT_EQ(copies.GetCount(), 2);
    EXPECT_NE(copies.GetObjectAt(0), site.from);
    EXPECT_EQ(copies.GetObjectAt(0)->GetLink(0)->GetToObject(), copies.GetObjectAt(1)) << "links join the copies";
    for (int i = 0; i < copies.GetCount(); ++i)
        delete copies.GetObjectAt(i);
}

// Documents made while the tables are installed carry their own.
struct InstalledTables {
    InstalledTables() { InstallDocumentResourceTables(); }
    ~InstalledTables() { KendrelDoc::SetResourceTableFactory({}); }
};

TEST(CloneVisitor, TakesTheTargetDocumentsOwnResourceTable)
{
    InstalledTables tables;
    PageToCopy site;
    WebSite target;
    ResourceManager* sourceTable = GetDocumentResources(&site.doc);
    ResourceManager* targetTable = GetDocumentResources(&target.doc);
    ASSERT_NE(targetTable, nullptr);
    ASSERT_NE(sourceTable, nullptr);
    EXPECT_NE(sourceTable, targetTable) << "one table per document";
    const int before = targetTable->GetCount();

    CloneVisitor clone(false, true);
    clone.SetTargetDocument(&target.doc);
    std::unique_ptr<DrawObject> copy = clone.CloneObject(site.home);
    ASSERT_NE(copy, nullptr);
    auto* photo = static_cast<BitmapObject*>(Find(copy.get(), L"photo 1"));
    EXPECT_NE(photo->GetResource(), site.photo.get());
    EXPECT_TRUE(targetTable->IsRegistered(photo->GetResource()));
    EXPECT_EQ(targetTable->GetCount(), before + 2) << "the photo and the brochure";
    EXPECT_FALSE(sourceTable->IsRegistered(photo->GetResource()));

    // A table set before the target document wins over the document's.
    ResourceManager other;
    CloneVisitor explicitTable(false, true);
    explicitTable.SetTargetResources(&other);
    explicitTable.SetTargetDocument(&target.doc);
    std::unique_ptr<DrawObject> second = explicitTable.CloneObject(site.home);
    EXPECT_TRUE(other.IsRegistered(static_cast<BitmapObject*>(Find(second.get(), L"photo 1"))->GetResource()));
    EXPECT_EQ(targetTable->GetCount(), before + 2);

    // Emptying the document starts a new table; resources that outlive the
    // old one no longer point at it.
    ASSERT_EQ(photo->GetResource()->GetManager(), targetTable);
    target.doc.DeleteContents();
    ASSERT_NE(GetDocumentResources(&target.doc), nullptr);
    EXPECT_EQ(GetDocumentResources(&target.doc)->GetCount(), 0);
    EXPECT_EQ(photo->GetResource()->GetManager(), nullptr);
}

TEST(CloneVisitor, DocumentsMadeWithoutTheTablesHaveNone)
{
    KendrelDoc doc;
    EXPECT_EQ(doc.GetResourceTable(), nullptr);
    EXPECT_EQ(GetDocumentResources(&doc), nullptr);
    EXPECT_EQ(GetDocumentResources(nullptr), nullptr);
}
