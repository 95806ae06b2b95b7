// The publication's orientation: every page turns, undo turns the document
// back and gives a page that had its own orientation back to it; resized
// objects follow the pages each way.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/WebPageProperties.h"
#include "commands/CmdHints.h"
#include "commands/pages/OrientPageCmd.h"
#include "commands/pages/PageSizeCmd.h"
#include "document/Page.h"

#include <gtest/gtest.h>

using vt::test::CmdDoc;

namespace {

std::vector<bool> Landscapes(CmdDoc& d)
{
    std::vector<bool> flags;
    for (int i = 0; i < d.doc.GetSpreadCount(); ++i)
        flags.push_back(d.doc.GetSpread(i)->GetPage(0)->IsLandscape());
    return flags;
}

} // namespace

TEST(PageSizeCommand, PublicationLandscapeTurnsEveryPageAndUndoGivesPagesTheirOwnBack)
{
    for (bool resize : {false, true}) {
        SCOPED_TRACE(resize ? "objects resized" : "objects kept");
        CmdDoc d(3);
        OrientPageCmd own(&d.doc, d.PageSpread(1), true);
        own.Redo();
        d.PageSpread(0)->GetWebPageProperties().SetFileName(L"about.htm");
        const CRect page = d.PageSpread(2)->GetPageRect(0);
        QuickShape* shape = d.AddShape(2, CRect(page.left, page.top, page.left + page.Width() / 2, page.top + 36000));
        const CRect box = shape->GetSpreadBounds();
        ASSERT_EQ(Landscapes(d), (std::vector<bool>{false, true, false}));
        const std::string before = d.Saved();
        d.log.Take();

        d.Run(Kernel::CPtr<DocumentCmd>(new PageSizeCmd(&d.doc, false, resize)));
        const std::vector<int> hints = d.log.Take();
        EXPECT_EQ(std::count(hints.begin(), hints.end(), CmdHint::kSecondary), 0) << "the first run sends no 18";
        auto done = [&] {
            EXPECT_EQ(Landscapes(d), (std::vector<bool>{true, true, true}));
            EXPECT_TRUE(d.model->IsLandscape());
            EXPECT_EQ(d.PageSpread(0)->GetWebPageProperties().GetFileName(), L"about.htm");
            const CRect now = shape->GetSpreadBounds();
            if (resize)
                EXPECT_GT(now.Width(), box.Width() * 5 / 4) << "wider with the page (792 over 612)";
            else
                EXPECT_EQ(now.Size(), box.Size());
        };
        done();
        vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
            EXPECT_EQ(Landscapes(d), (std::vector<bool>{false, true, false}));
            EXPECT_TRUE(d.model->IsPortrait());
            EXPECT_EQ(shape->GetSpreadBounds(), box);
            EXPECT_EQ(d.PageSpread(0)->GetWebPageProperties().GetFileName(), L"about.htm");
        });
        EXPECT_GT(d.log.Count(CmdHint::kSecondary), 0) << "undo and redo send 18";
    }
}
