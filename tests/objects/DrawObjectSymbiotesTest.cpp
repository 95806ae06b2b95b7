#include "DrawTestObjects.h"

#include "document/core/ISpread.h"
#include "objects/Symbiote.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

TEST(DrawObjectSymbiotes, ListsHoldEachSymbioteOnceAndADyingObjectIsForgotten)
{
    auto first = std::make_unique<Box>(10, 10);
    Box second(10, 10);
    Kernel::CPtr<Symbiote> link(new Symbiote(first.get(), &second, Symbiote::REL_CHART_TABLE, true));
    first->AddSymbiote(link.get());
    first->AddSymbiote(link.get());
    second.AddSymbiote(link.get());
    EXPECT_EQ(first->GetSymbiotes().size(), 1u);
    EXPECT_EQ(link->GetRefCount(), 3);
    EXPECT_EQ(first->FindSymbiote(Symbiote::REL_CHART_TABLE), link);
    EXPECT_EQ(first->FindSymbiote(Symbiote::REL_PROMOTED_MASTER), nullptr);
    {
        DrawObject::SymbioteList active;
        first->CollectSymbiotes(active, -1, RUNTIME_CLASS(Symbiote), true);
        EXPECT_EQ(active.size(), 1u);
    }
    EXPECT_FALSE(first->HasActiveSymbiote(false)) << "outside any spread";
    EXPECT_TRUE(first->HasActiveSymbiote(true));

    first.reset();
    EXPECT_EQ(link->GetObject(Symbiote::ROLE_OBJECT1), nullptr);
    EXPECT_EQ(link->GetObject(Symbiote::ROLE_OBJECT2), &second);
    EXPECT_EQ(link->GetRefCount(), 2);
    second.RemoveSymbiote(link.get());
    EXPECT_FALSE(second.HasSymbiote(link.get()));
    EXPECT_EQ(link->GetRefCount(), 1);
}

TEST(DrawObjectSymbiotes, StoredOnlyWhenTheSessionAsksAndSharedAgainOnReading)
{
    RegisterDrawTestClasses();
    for (long persist : {0L, 1L}) {
        Group group;
        auto* a = new Box(10, 10);
        auto* b = new Box(20, 20);
        group.AppendChild(a);
        group.AppendChild(b);
        Kernel::CPtr<Symbiote> link(new Symbiote(a, b, Symbiote::REL_CHART_TABLE, true));
        a->AddSymbiote(link.get());
        b->AddSymbiote(link.get());

        auto session = OCClassPropertySession::Create();
        session->SetEnum(L"PersistSymbiotes", persist);
        IClassProperty* node = session->CreateProperty(L"Object");
        group.GetProperties(node);

        // Read as a fresh load would: references resolve to the stored entries.
        session->ResetObjectTable();
        session->PrepareObjectMap();
        Group back;
        ASSERT_TRUE(back.SetProperties(node));
        auto* ra = DrawObject::AsDrawObject(back.GetFirstChild());
        ASSERT_NE(ra, nullptr);
        auto* rb = DrawObject::AsDrawObject(ra->GetNextSibling());
        ASSERT_NE(rb, nullptr);
        if (persist == 0) {
            EXPECT_TRUE(ra->GetSymbiotes().empty());
            EXPECT_TRUE(rb->GetSymbiotes().empty());
            continue;
        }
        ASSERT_EQ(ra->GetSymbiotes().size(), 1u);
        ASSERT_EQ(rb->GetSymbiotes().size(), 1u);
        const Symbiote* read = ra->GetSymbiotes()[0].get();
        EXPECT_EQ(read, rb->GetSymbiotes()[0].get()) << "both ends share one link";
        EXPECT_EQ(read->GetKind(), Symbiote::REL_CHART_TABLE);
        EXPECT_EQ(read->GetObject(Symbiote::ROLE_OBJECT1), ra);
        EXPECT_EQ(read->GetObject(Symbiote::ROLE_OBJECT2), rb);
    }
}

TEST(DrawObjectSymbiotes, TakingSymbiotesOutAndPuttingThemBackRestoresEveryList)
{
    Box a(10, 10), b(10, 10), c(10, 10);
    Kernel::CPtr<Symbiote> ab(new Symbiote(&a, &b, Symbiote::REL_CHART_TABLE, true));
    Kernel::CPtr<Symbiote> ac(new Symbiote(&a, &c, Symbiote::REL_PROMOTED_MASTER, true));
    for (auto [object, link] : {std::pair{&a, ab}, std::pair{&b, ab}, std::pair{&a, ac}, std::pair{&c, ac}})
        object->AddSymbiote(link.get());

    DrawObject::SymbioteList out;
    a.RemoveSymbiotes(out, [](const Symbiote& s) { return s.GetKind() == Symbiote::REL_CHART_TABLE; });
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], ab);
    EXPECT_FALSE(a.HasSymbiote(ab.get()));
    EXPECT_FALSE(b.HasSymbiote(ab.get())) << "the other end leaves it too";
    EXPECT_TRUE(a.HasSymbiote(ac.get()));
    EXPECT_TRUE(c.HasSymbiote(ac.get()));

    a.AttachSymbiotes(out);
    EXPECT_TRUE(a.HasSymbiote(ab.get()));
    EXPECT_TRUE(b.HasSymbiote(ab.get()));
    EXPECT_EQ(a.GetSymbiotes().back(), ab) << "put back at the end";

    DrawObject::SymbioteList all;
    a.RemoveSymbiotes(all);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_TRUE(a.GetSymbiotes().empty());
    EXPECT_TRUE(b.GetSymbiotes().empty());
    EXPECT_TRUE(c.GetSymbiotes().empty());
}

namespace {

// A spread of the document's list, and a master spread drawn under a page.
class PageSpread : public Group, public ISpread {
public:
    explicit PageSpread(int index) : m_index(index) {}
    std::unique_ptr<DrawObject> Duplicate() const override { return nullptr; }
    DrawObject* GetSpread() override { return this; }
    Spread* GetSpreadObject() override { return nullptr; }
    int GetIndex() const override { return m_index; }
    int GetPageCount() const override { return 1; }
    int CountObjects() const override { return 0; }
    void SetIndex(int index) override { m_index = index; }
    void SetDocument(KendrelDoc*) override {}
    void LeaveDocument() override {}
    void GetPageNumbering(int& spreadValue, int& pageValue, bool& isFixed) const override
    {
        spreadValue = spread;
        pageValue = page;
        isFixed = fixed;
    }
    bool IsMasterSpread() const override { return master; }

    bool master = false;
    int spread = 0, page = 0;
    bool fixed = false;

private:
    int m_index;
};

class PageLayer : public Group {
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return nullptr; }
    DrawObject* GetLayer() override { return this; }
};

} // namespace

TEST(DrawObjectSymbiotes, AMasterObjectIsHiddenOnThePageThatHoldsItsPromotedCopy)
{
    PageSpread pageSpread(3);
    auto* layer = new PageLayer;
    pageSpread.AppendChild(layer);
    auto* copy = new Box(10, 10);
    layer->AppendChild(copy);
    PageSpread master(0);
    master.master = true;
    auto* original = new Box(10, 10);
    master.AppendChild(original);
    Kernel::CPtr<Symbiote> link(new Symbiote(layer, 2, original, copy, Symbiote::REL_PROMOTED_MASTER, true));
    original->AddSymbiote(link.get());
    copy->AddSymbiote(link.get());

    struct Case {
        int spread, page;
        bool fixed, hidden;
    };
    for (Case c : {Case{3, 2, true, true}, Case{3, 1, true, false}, Case{4, 2, true, false}, Case{3, 2, false, false}}) {
        master.spread = c.spread;
        master.page = c.page;
        master.fixed = c.fixed;
        EXPECT_EQ(original->IsHiddenByMaster(), c.hidden) << c.spread << "/" << c.page << (c.fixed ? " fixed" : "");
    }
    master.spread = 3;
    master.page = 2;
    EXPECT_FALSE(copy->IsHiddenByMaster()) << "the copy lies on a page spread";
    Kernel::CPtr<Symbiote> unlinked(new Symbiote(layer, 1, original, copy, Symbiote::REL_PROMOTED_MASTER, false));
    original->AddSymbiote(unlinked.get());
    master.page = 1;
    EXPECT_FALSE(original->IsHiddenByMaster()) << "an unlinked copy hides nothing";
}
