// Master-page objects promoted onto a page as page-owned copies tied to
// their sources, and reverted; each undone and redone.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "commands/objects/LinkCmd.h"
#include "commands/objects/PromoteMasterPageObjectCmd.h"
#include "objects/shapes/ConnectorObject.h"
#include "objects/Symbiote.h"
#include "web/visitors/SelectionVisitors.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

struct MasterScene {
    MasterScene()
    {
        master = d.doc.GetMasterSpread(0);
        logo = new QuickShape();
        logo->InitialiseInRect(CRect(10000, 10000, 20000, 15000));
        master->GetTopLayer()->AppendChild(logo);
        layer = d.PageSpread(1)->GetTopLayer();
    }
    bool Linked(DrawObject* o, Symbiote* link) const { return o->HasSymbiote(link); }
    int CountOnLayer() const
    {
        int n = 0;
        for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
            ++n;
        return n;
    }

    CmdDoc d{2};
    Spread* master = nullptr;
    QuickShape* logo = nullptr;
    Layer* layer = nullptr;
};

} // namespace

TEST(MasterObjectPromotion, ACopyTakesTheMastersPlaceOnThePageAndUndoTakesItAway)
{
    // Copied by each object's own copy, then through the selection's clone
    // visitors as start-up installs them.
    for (const bool visitors : {false, true}) {
        if (visitors)
            SelectionVisitors::Install();
        MasterScene s;
        // Attached to the right edge with an offset: the copy lands where the
        // master object is drawn, and keeps no offset of its own.
        s.logo->SetAttachedToRight(true);
        s.logo->SetAttachOffsets(3000, 0);
        CRect drawn = s.logo->GetSpreadBounds();
        drawn.OffsetRect(3000, 0);
        auto* promote = new PromoteMasterPageObjectCmd(&s.d.doc, s.layer, s.layer);
        Selection masters(&s.d.doc);
        masters.Add(s.logo, false, 0);
        s.d.Run(Kernel::CPtr<SelectionCmd>(promote), masters);
        ASSERT_EQ(promote->GetNewObjects().GetCount(), 1);
        ASSERT_EQ(promote->GetLinks().size(), 1u);
        DrawObject* copy = promote->GetNewObjects().GetObjectAt(0);
        Symbiote* link = promote->GetLinks()[0].get();
        EXPECT_EQ(s.d.Stack().GetSize(), 1) << "one undo step";
        auto done = [&] {
            EXPECT_EQ(copy->GetParent(), s.layer);
            EXPECT_EQ(copy->GetSpreadBounds(), drawn);
            EXPECT_EQ(copy->GetAttachOffsets(), CPoint(0, 0));
            EXPECT_TRUE(s.Linked(s.logo, link));
            EXPECT_TRUE(s.Linked(copy, link));
            EXPECT_TRUE(s.Linked(s.layer, link));
            EXPECT_EQ(link->GetObject(Symbiote::ROLE_OBJECT1), s.logo);
            EXPECT_EQ(link->GetObject(Symbiote::ROLE_OBJECT2), copy);
        };
        done();
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(s.d.Stack().Undo());
            EXPECT_EQ(copy->GetParent(), nullptr);
            EXPECT_FALSE(s.Linked(s.logo, link));
            EXPECT_FALSE(s.Linked(s.layer, link));
            ASSERT_TRUE(s.d.Stack().Redo());
            done();
        }
        Selection::SetVisitors(nullptr);
    }
}

TEST(MasterObjectPromotion, AConnectorPromotedWithWhatItJoinsJoinsTheirCopies)
{
    SelectionVisitors::Install();
    MasterScene s;
    auto* other = new QuickShape();
    other->InitialiseInRect(CRect(40000, 10000, 50000, 15000));
    s.master->GetTopLayer()->AppendChild(other);
    s.logo->UpdateFixedPorts();
    other->UpdateFixedPorts();
    auto* connector = new ConnectorObject();
    O2DCurve line;
    line.StartCurve(CPoint(20000, 12500));
    line.AddLine(CPoint(40000, 12500));
    connector->SetConnectorCurve(line);
    s.master->GetTopLayer()->AppendChild(connector);
    auto portOf = [](DrawObject* o) { return o->GetTotalTransform().Applied(o->GetPort(0)->GetPosition()); };
    LinkCmd::Attach(*connector, 0, *s.logo, portOf(s.logo));
    LinkCmd::Attach(*connector, 1, *other, portOf(other));
    ASSERT_EQ(connector->GetLinkCount(), 2);

    auto* promote = new PromoteMasterPageObjectCmd(&s.d.doc, s.layer, s.layer);
    Selection masters(&s.d.doc);
    for (DrawObject* o : std::initializer_list<DrawObject*>{s.logo, other, connector})
        masters.Add(o, false, 0);
    s.d.Run(Kernel::CPtr<SelectionCmd>(promote), masters);
    const Selection& copies = promote->GetNewObjects();
    ASSERT_EQ(copies.GetCount(), 3);
    auto* copied = dynamic_cast<ConnectorObject*>(copies.GetObjectAt(2));
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetLinkCount(), 2);
    EXPECT_EQ(copied->GetLink(0)->GetToObject(), copies.GetObjectAt(0));
    EXPECT_EQ(copied->GetLink(1)->GetToObject(), copies.GetObjectAt(1));
    EXPECT_EQ(connector->GetLink(0)->GetToObject(), s.logo) << "the master's connector keeps its own ends";
    Selection::SetVisitors(nullptr);
}

TEST(MasterObjectPromotion, RevertingDeletesTheCopyAndShowsTheMastersObjectAgain)
{
    MasterScene s;
    auto* promote = new PromoteMasterPageObjectCmd(&s.d.doc, s.layer, s.layer);
    Selection masters(&s.d.doc);
    masters.Add(s.logo, false, 0);
    s.d.Run(Kernel::CPtr<SelectionCmd>(promote), masters);
    DrawObject* copy = promote->GetNewObjects().GetObjectAt(0);
    Symbiote* link = promote->GetLinks()[0].get();
    const int withCopy = s.CountOnLayer();

    Selection copies = s.d.Select({copy});
    s.d.Run(Kernel::CPtr<SelectionCmd>(new RevertMasterPageObjectCmd(&s.d.doc)), copies);
    auto reverted = [&] {
        EXPECT_EQ(copy->GetParent(), nullptr);
        EXPECT_EQ(s.CountOnLayer(), withCopy - 1);
        EXPECT_FALSE(s.Linked(s.logo, link));
        EXPECT_FALSE(s.Linked(s.layer, link));
    };
    reverted();
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(s.d.Stack().Undo());
        EXPECT_EQ(copy->GetParent(), s.layer);
        EXPECT_TRUE(s.Linked(s.logo, link));
        EXPECT_TRUE(s.Linked(copy, link));
        ASSERT_TRUE(s.d.Stack().Redo());
        reverted();
    }
}

TEST(MasterObjectPromotion, APageOutsideTheSpreadPlacesWithoutOffset)
{
    MasterScene s;
    Spread* page = s.d.PageSpread(1);
    const O2DLtGeneral none = PromoteMasterPageObjectCmd::MasterPlacementTransform(page, 5, s.master);
    EXPECT_EQ(none.Applied(CPoint(123, 456)), CPoint(123, 456));
    const O2DLtGeneral onPage = PromoteMasterPageObjectCmd::MasterPlacementTransform(page, 0, s.master);
    const CRect pageRect = page->GetPageRect(0);
    const CRect masterRect = s.master->GetPageRect(0);
    EXPECT_EQ(onPage.Applied(CPoint(0, 0)), CPoint(pageRect.left - masterRect.left, pageRect.top - masterRect.top));
}
