#include "objects/Symbiote.h"

#include "DrawTestObjects.h"
#include "document/core/PropertyBagHelpers.h"
#include "platform/common/props/OCClassPropertySession.h"

#include <gtest/gtest.h>

namespace {

// A layer as the links see it: an object that is its own layer.
class TestLayer : public Group {
    VT_DECLARE_SERIAL(TestLayer)
public:
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<TestLayer>(*this); }
    DrawObject* GetLayer() override { return this; }
};
VT_IMPLEMENT_SERIAL(TestLayer, Group, 1)

// A plain object that tells when it goes.
class GoneBox : public Box {
    VT_DECLARE_SERIAL(GoneBox)
public:
    ~GoneBox() override { ++gone; }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<GoneBox>(*this); }
    static inline int gone = 0;
};
VT_IMPLEMENT_SERIAL(GoneBox, Box, 1)

void RegisterSymbioteClasses()
{
    static const bool done = [] {
        RegisterDrawTestClasses();
        CRuntimeClass::Register(RUNTIME_CLASS(Symbiote));
        CRuntimeClass::Register(RUNTIME_CLASS(TestLayer));
        CRuntimeClass::Register(RUNTIME_CLASS(GoneBox));
        return true;
    }();
    (void)done;
}

// A layer holding a master object and its promoted copy.
struct SymbioteScene {
    TestLayer* layer = new TestLayer;
    Box* master = new Box(100, 100);
    Box* copy = new Box(100, 100);
    Box stranger;
    Group root;
    SymbioteScene()
    {
        root.AppendChild(layer);
        layer->AppendChild(master);
        layer->AppendChild(copy);
    }
};

} // namespace

TEST(Symbiote, LookupsAnswerOnlyForTheObjectsTheLinkTies)
{
    SymbioteScene s;
    Kernel::CPtr<Symbiote> link(new Symbiote(s.layer, 3, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, true));

    EXPECT_EQ(link->GetObject(0), s.master);
    EXPECT_EQ(link->GetObject(1), s.copy);
    EXPECT_EQ(link->GetObject(2), nullptr); // the layer is no linked object
    EXPECT_EQ(link->GetOther(s.master), s.copy);
    EXPECT_EQ(link->GetOther(s.copy), s.master);
    EXPECT_EQ(link->GetOther(&s.stranger), nullptr);
    EXPECT_EQ(link->GetOther(nullptr), nullptr);
    EXPECT_EQ(link->GetRole(s.master), 0);
    EXPECT_EQ(link->GetRole(s.copy), 1);
    EXPECT_EQ(link->GetRole(s.layer), 2);
    EXPECT_EQ(link->GetRole(&s.stranger), -1);
    EXPECT_TRUE(link->Involves(s.copy));
    EXPECT_FALSE(link->Involves(s.layer));
    EXPECT_EQ(link->GetPage(), 3);
    EXPECT_EQ(link->GetKind(), 1);
    EXPECT_TRUE(link->IsEnabled());
    EXPECT_TRUE(link->IsOfClass(RUNTIME_CLASS(Symbiote)));
    EXPECT_FALSE(link->IsOfClass(RUNTIME_CLASS(DrawObject)));
}

TEST(Symbiote, ReleasingAndRestoringObjectsKeepsTheOtherEnds)
{
    SymbioteScene s;
    Symbiote link(s.layer, 0, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, true);

    TestLayer otherLayer;
    EXPECT_EQ(link.ReleaseObject(&otherLayer), -1);
    EXPECT_EQ(link.GetLayer(), s.layer);

    EXPECT_EQ(link.ReleaseObject(s.copy), 1);
    EXPECT_EQ(link.GetObject(1), nullptr);
    EXPECT_EQ(link.GetObject(0), s.master);
    EXPECT_EQ(link.ReleaseObject(s.copy), -1); // already gone
    link.SetObject(s.copy, 1);
    EXPECT_EQ(link.GetObject(1), s.copy);

    link.SetObject(&s.stranger, 7); // no such role
    EXPECT_EQ(link.GetRole(&s.stranger), -1);

    EXPECT_EQ(link.ReleaseObject(s.layer), 2);
    EXPECT_EQ(link.GetLayer(), nullptr);
}

TEST(Symbiote, APromotedMasterLinkNeedsItsMasterAndLayer)
{
    SymbioteScene s;
    struct Case {
        DrawObject* layer;
        DrawObject* object1;
        int32_t relationship;
        bool valid;
    } cases[] = {
        {s.layer, s.master, Symbiote::REL_PROMOTED_MASTER, true},
        {nullptr, s.master, Symbiote::REL_PROMOTED_MASTER, false},
        {s.layer, nullptr, Symbiote::REL_PROMOTED_MASTER, false},
        {nullptr, s.master, Symbiote::REL_CHART_TABLE, true},
        {nullptr, nullptr, Symbiote::REL_CHART_TABLE, true},
    };
    for (const Case& c : cases) {
        Symbiote link(c.layer, 0, c.object1, s.copy, c.relationship, true);
        EXPECT_EQ(link.IsValid(), c.valid) << c.relationship << (c.layer ? " layer" : "") << (c.object1 ? " obj1" : "");
        EXPECT_EQ(link.IsActive(), c.valid);
        EXPECT_EQ(link.IsPersistent(), c.valid);
    }
}

TEST(Symbiote, PropertiesRoundTripWithReferencesToTheTreeObjects)
{
    RegisterSymbioteClasses();
    SymbioteScene s;
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Root");
    WritePropertyObject(root, L"Tree", &s.root);

    Symbiote link(s.layer, 4, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, false);
    IClassProperty* node = root->AddProperty(L"Link");
    ASSERT_TRUE(link.GetProperties(node));
    EXPECT_TRUE(node->GetChild(L"Object1"));
    EXPECT_TRUE(node->GetChild(L"Object2"));

    Symbiote back;
    EXPECT_FALSE(back.GetLinkedFlag());
    ASSERT_TRUE(back.SetProperties(node));
    EXPECT_EQ(back.GetObject(0), s.master);
    EXPECT_EQ(back.GetObject(1), s.copy);
    EXPECT_EQ(back.GetLayer(), s.layer);
    EXPECT_EQ(back.GetRelationship(), Symbiote::REL_PROMOTED_MASTER);
    EXPECT_EQ(back.GetPage(), 4);
    EXPECT_TRUE(back.GetLinkedFlag()); // a read link is always a live one
}

TEST(Symbiote, AnObjectOutOfTheTreeIsNotWrittenAndANonLayerIsNotTakenAsLayer)
{
    RegisterSymbioteClasses();
    SymbioteScene s;
    auto session = OCClassPropertySession::Create();
    IClassProperty* root = session->CreateProperty(L"Root");
    WritePropertyObject(root, L"Tree", &s.root);

    s.copy->Unlink();
    std::unique_ptr<Box> removed(s.copy);
    // A layer slot that holds a plain object: its entry must be refused.
    Symbiote link(s.master, 0, s.master, s.copy, Symbiote::REL_CHART_TABLE, true);
    IClassProperty* node = root->AddProperty(L"Link");
    link.GetProperties(node);
    EXPECT_TRUE(node->GetChild(L"Object1"));
    EXPECT_FALSE(node->GetChild(L"Object2"));
    ASSERT_TRUE(node->GetChild(L"Layer"));

    Symbiote back;
    back.SetProperties(node);
    EXPECT_EQ(back.GetObject(0), s.master);
    EXPECT_EQ(back.GetObject(1), nullptr);
    EXPECT_EQ(back.GetLayer(), nullptr);
    EXPECT_EQ(back.GetRelationship(), Symbiote::REL_CHART_TABLE);
}

TEST(Symbiote, ARefusedLayerEntryThatMadeItsObjectDeletesIt)
{
    RegisterSymbioteClasses();
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Link");
    {
        // Stored in the entry itself, not as a reference to a tree object.
        GoneBox plain;
        WritePropertyObject(node, L"Layer", &plain);
    }
    session->ResetObjectTable();
    const int before = GoneBox::gone;
    Symbiote back;
    back.SetProperties(node);
    EXPECT_EQ(back.GetLayer(), nullptr);
    EXPECT_EQ(GoneBox::gone, before + 1);
}

TEST(Symbiote, AMissingRelationshipReadsAsNone)
{
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Link");
    node->AddAttribute(L"Page", CVariant(int32_t{2}));
    Symbiote back(nullptr, nullptr, Symbiote::REL_CHART_TABLE, false);
    back.SetProperties(node);
    EXPECT_EQ(back.GetRelationship(), Symbiote::REL_NONE);
    EXPECT_EQ(back.GetPage(), 2);
}

TEST(Symbiote, AttachingListsTheLinkOnceAndDetachingSkipsTheSender)
{
    SymbioteScene s;
    Kernel::CPtr<Symbiote> link(new Symbiote(s.layer, 0, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, true));
    EXPECT_FALSE(link->IsAttached());
    link->NotifyOthersMoved(nullptr, false);
    link->JoinOtherObjects(nullptr, true); // again, now with the layer
    EXPECT_EQ(s.master->GetSymbiotes().size(), 1u);
    EXPECT_EQ(s.copy->GetSymbiotes().size(), 1u);
    EXPECT_TRUE(s.layer->HasSymbiote(link.get()));
    EXPECT_TRUE(link->IsAttached());
    EXPECT_EQ(link->GetRefCount(), 4);

    // The copy leaves: the master and the layer drop the link, the copy's
    // own list is its caller's business.
    link->LeaveOtherObjects(s.copy, true);
    EXPECT_FALSE(s.master->HasSymbiote(link.get()));
    EXPECT_FALSE(s.layer->HasSymbiote(link.get()));
    EXPECT_TRUE(s.copy->HasSymbiote(link.get()));
    EXPECT_TRUE(link->IsAttached());
    link->NotifyOthersChanged(nullptr, false);
    EXPECT_FALSE(link->IsAttached());
    EXPECT_EQ(link->GetRefCount(), 1);
}

TEST(Symbiote, ALinkHeldOnlyByTheListsSurvivesItsOwnDetach)
{
    struct Watched : Symbiote {
        Watched(DrawObject* a, DrawObject* b, bool* flag) : Symbiote(a, b, REL_CHART_TABLE, true), gone(flag) {}
        ~Watched() override { *gone = true; }
        bool* gone;
    };
    SymbioteScene s;
    bool gone = false;
    auto* link = new Watched(s.master, s.copy, &gone);
    link->NotifyOthersMoved(nullptr, false);
    ASSERT_EQ(link->GetRefCount(), 2);
    link->NotifyOthersChanged(nullptr, false); // drops the last references while running
    EXPECT_TRUE(gone);
    EXPECT_TRUE(s.master->GetSymbiotes().empty());
    EXPECT_TRUE(s.copy->GetSymbiotes().empty());
}

TEST(Symbiote, CleanUpDeletesObjectsOnlyLinksNameAndDropsBrokenLinks)
{
    struct Watched : Box {
        explicit Watched(bool* flag) : gone(flag) {}
        ~Watched() override { *gone = true; }
        bool* gone;
    };
    SymbioteScene s;
    bool strayGone = false;
    auto* stray = new Watched(&strayGone); // read from a link, in no tree
    Kernel::CPtr<Symbiote> chart(new Symbiote(s.master, stray, Symbiote::REL_CHART_TABLE, true));
    chart->NotifyOthersMoved(nullptr, false);
    // A promoted copy whose layer was not read back.
    Kernel::CPtr<Symbiote> promoted(new Symbiote(nullptr, 2, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, true));
    promoted->NotifyOthersMoved(nullptr, false);
    // A sound promoted link stays.
    Kernel::CPtr<Symbiote> sound(new Symbiote(s.layer, 1, s.master, s.copy, Symbiote::REL_PROMOTED_MASTER, true));
    sound->NotifyOthersMoved(nullptr, true);

    Symbiote::CleanUp({chart, promoted, sound});
    EXPECT_TRUE(strayGone);
    EXPECT_EQ(chart->GetObject(1), nullptr);
    EXPECT_FALSE(s.master->HasSymbiote(chart.get()));
    EXPECT_FALSE(s.master->HasSymbiote(promoted.get()));
    EXPECT_FALSE(s.copy->HasSymbiote(promoted.get()));
    EXPECT_TRUE(s.master->HasSymbiote(sound.get()));
    EXPECT_TRUE(s.copy->HasSymbiote(sound.get()));
    EXPECT_TRUE(s.layer->HasSymbiote(sound.get()));
}
