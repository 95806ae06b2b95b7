// A site page cloned: the copy comes right after it in the site's tree with
// its objects, layers, masters and size, publishes to a file of its own, and
// undo and redo take it away and bring it back whole.
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/site/CloneSpreadCmd.h"
#include "commands/site/UniquePageFileName.h"
#include "document/sitetree/RegisterSiteTreeClasses.h"
#include "document/sitetree/WebSiteProperties.h"
#include "support/SiteOutline.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

int ObjectCount(const Spread& spread)
{
    int count = 0;
    for (Layer* layer = spread.GetFirstLayer(); layer; layer = spread.GetNextLayer(layer))
        for (Tree* t = layer->GetFirstChild(); t; t = t->GetNextSibling())
            ++count;
    return count;
}

} // namespace

TEST(CloneSpreadCommand, TwoClonesFollowTheirPageWithFilesOfTheirOwn)
{
    RegisterSiteTreeClasses();
    CmdDoc d(3);
    for (int i = 0; i < 3; ++i) {
        d.PageSpread(i)->GetWebPageProperties().SetPageName(L"P" + std::to_wstring(i));
        d.PageSpread(i)->GetWebPageProperties().SetFileName(L"p" + std::to_wstring(i) + L".html");
    }
    WebSiteProperties* site = WebSiteProperties::Ensure(d.doc);
    site->GetHomePage();
    Spread* source = d.PageSpread(1);
    d.AddShape(1, CRect(1000, 1000, 9000, 9000));
    d.AddShape(1, CRect(2000, 2000, 5000, 5000));
    source->GetWebPageProperties().SetDescription(L"About us");
    source->ResizePages(300000, 200000, false, false);
    const auto outline = [&] { return vt::test::SiteOutline(site->GetRoot().GetFirstChildNode()); };
    ASSERT_EQ(outline(), L"P0 P1 P2");

    std::vector<std::wstring> names;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::string before = d.Saved();
        const int spreads = d.doc.GetSpreadCount();
        Kernel::CPtr<CloneSpreadCmd> command(new CloneSpreadCmd(&d.doc, source));
        d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
        Spread* copy = command->GetNewSpread();
        ASSERT_NE(copy, nullptr);
        ASSERT_EQ(d.doc.GetSpreadCount(), spreads + 1);
        const WebPageProperties& properties = copy->GetWebPageProperties();
        EXPECT_EQ(properties.GetPageName(), L"");
        EXPECT_EQ(properties.GetDescription(), L"About us");
        names.push_back(properties.GetFileName());
        EXPECT_FALSE(names.back().empty());
        for (int i = 0; i < d.doc.GetSpreadCount(); ++i) {
            if (d.doc.GetSpread(i) != copy) {
                EXPECT_NE(d.doc.GetSpread(i)->GetWebPageProperties().GetFileName(), names.back())
                    << "the clone would overwrite page " << i;
            }
        }
        EXPECT_EQ(ObjectCount(*copy), ObjectCount(*source));
        EXPECT_EQ(copy->GetFirstPageSize(), source->GetFirstPageSize());
        EXPECT_EQ(copy->IsFirstPageLandscape(), source->IsFirstPageLandscape());
        for (Layer *a = source->GetFirstLayer(), *b = copy->GetFirstLayer(); a || b;
             a = source->GetNextLayer(a), b = copy->GetNextLayer(b)) {
            ASSERT_TRUE(a && b) << "as many layers";
            EXPECT_EQ(a->GetInfo(), b->GetInfo());
            EXPECT_EQ(a->GetPageItem(0), b->GetPageItem(0)) << "the same master";
        }
        const std::wstring done = outline();
        // A clone has no page name of its own yet: an empty title.
        EXPECT_EQ(done, run == 0 ? L"P0 P1  P2" : L"P0 P1   P2") << "right after the page it copies";
        const std::string after = d.Saved();
        vt::test::UndoRedoTwice(
            d, before, after, [&] { EXPECT_EQ(outline(), done); },
            [&] { EXPECT_EQ(d.doc.GetSpreadCount(), spreads); });
    }
    EXPECT_NE(names[0], names[1]);
}

TEST(CloneSpreadCommand, FileNamesClashNeverAndCountFromTheNameAsked)
{
    CmdDoc d(3);
    const wchar_t* files[] = {L"index.htm", L"index0.htm", L"about"};
    for (int i = 0; i < 3; ++i)
        d.PageSpread(i)->GetWebPageProperties().SetFileName(files[i]);
    const struct {
        const wchar_t* asked;
        const Spread* except;
        std::set<std::wstring> taken;
        const wchar_t* given;
    } rows[] = {
        {L"index.htm", nullptr, {}, L"index1.htm"},
        {L"index.htm", d.PageSpread(0), {}, L"index.htm"},     // its own name
        {L"index.htm", nullptr, {L"index1.htm"}, L"index2.htm"}, // given earlier in the same run
        {L"about", nullptr, {}, L"about0"},
        {L"new.htm", nullptr, {}, L"new.htm"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(UniquePageFileName(d.doc, row.asked, row.except, row.taken), row.given);
}

TEST(CloneSpreadCommand, ALandscapePageIsClonedAtItsOwnSize)
{
    RegisterSiteTreeClasses();
    CmdDoc d(2);
    WebSiteProperties::Ensure(d.doc)->GetHomePage();
    Spread* source = d.PageSpread(1);
    // Stored upright as 200000 by 300000, laid out turned: 300000 wide.
    source->ResizePages(200000, 300000, true, false);
    ASSERT_EQ(source->GetFirstPageSize(), CSize(300000, 200000));
    Kernel::CPtr<CloneSpreadCmd> command(new CloneSpreadCmd(&d.doc, source));
    d.Run(Kernel::CPtr<DocumentCmd>(command.get()));
    ASSERT_NE(command->GetNewSpread(), nullptr);
    EXPECT_TRUE(command->GetNewSpread()->IsFirstPageLandscape());
    EXPECT_EQ(command->GetNewSpread()->GetFirstPageSize(), source->GetFirstPageSize());
}
