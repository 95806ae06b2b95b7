#include "DrawTestObjects.h"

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
