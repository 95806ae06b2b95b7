#include "document/Layer.h"
#include "document/RegisterDocumentClasses.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/Symbiote.h"
#include "visitors/SymbioteCollectorVisitor.h"

#include <gtest/gtest.h>

namespace {

class Tracked : public DrawObject {
public:
    explicit Tracked(bool* gone = nullptr) : m_gone(gone) {}
    ~Tracked() override
    {
        if (m_gone)
            *m_gone = true;
    }
    std::unique_ptr<DrawObject> Duplicate() const override { return std::make_unique<Tracked>(*this); }

private:
    bool* m_gone;
};

struct PromotedSite {
    KendrelDoc doc;
    Spread* master = new Spread;
    Spread* page = new Spread;
    DrawObject* masterObject = new Tracked;
    DrawObject* copy = new Tracked;
    PromotedSite()
    {
        RegisterDocumentClasses();
        doc.InsertMasterSpread(master);
        doc.InsertSpread(page);
        master->AppendChild(masterObject);
        page->AppendChild(copy);
    }
    Layer* PageLayer() const { return page->GetTopLayer(); }
};

} // namespace

TEST(SymbioteCollector, GathersWhatTheLayersListAcrossTheDocument)
{
    PromotedSite site;
    Kernel::CPtr<Symbiote> promoted(
        new Symbiote(site.PageLayer(), 0, site.masterObject, site.copy, Symbiote::REL_PROMOTED_MASTER, true));
    promoted->NotifyOthersMoved(nullptr, true);
    Kernel::CPtr<Symbiote> chart(new Symbiote(site.masterObject, site.copy, Symbiote::REL_CHART_TABLE, true));
    chart->NotifyOthersMoved(nullptr, false); // on the objects only
    auto* pasteboardObject = new Tracked;
    site.doc.GetModeSpread()->AppendChild(pasteboardObject);
    Kernel::CPtr<Symbiote> offPage(new Symbiote(site.doc.GetModeSpread()->GetTopLayer(), 0, pasteboardObject,
                                                site.copy, Symbiote::REL_PROMOTED_MASTER, true));
    offPage->NotifyOthersMoved(nullptr, true);

    DrawObject::SymbioteList list;
    EXPECT_EQ(CollectSymbiotes(&site.doc, list), WALK_CONTINUE);
    EXPECT_EQ(list, (DrawObject::SymbioteList{promoted, offPage}));
}

TEST(SymbioteCollector, CleanUpDeletesStraysAndDetachesBrokenLinks)
{
    PromotedSite site;
    bool strayGone = false;
    auto* stray = new Tracked(&strayGone); // named by a link, in no tree
    Kernel::CPtr<Symbiote> broken(
        new Symbiote(site.PageLayer(), 0, stray, site.copy, Symbiote::REL_PROMOTED_MASTER, true));
    broken->NotifyOthersMoved(nullptr, true);
    Kernel::CPtr<Symbiote> sound(
        new Symbiote(site.PageLayer(), 0, site.masterObject, site.copy, Symbiote::REL_PROMOTED_MASTER, true));
    sound->NotifyOthersMoved(nullptr, true);

    CleanUpSymbiotes(&site.doc);
    EXPECT_TRUE(strayGone);
    EXPECT_EQ(broken->GetObject(0), nullptr);
    EXPECT_FALSE(site.PageLayer()->HasSymbiote(broken.get())) << "the link without its master object left";
    EXPECT_FALSE(site.copy->HasSymbiote(broken.get()));
    EXPECT_TRUE(site.PageLayer()->HasSymbiote(sound.get()));
    EXPECT_TRUE(site.copy->HasSymbiote(sound.get()));
}
