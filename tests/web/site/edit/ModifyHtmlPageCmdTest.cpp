// The attached HTML page's edit: each value exchanged with the page on do,
// undo and redo, and the views told of what they show.
#include "commands/CommandTestDoc.h"

#include "attributes/WebOutputFile.h"
#include "document/sitetree/WebTreeHtmlPage.h"
#include "web/site/edit/ModifyHtmlPageCmd.h"

#include <gtest/gtest.h>

#include <functional>

using vt::test::CmdDoc;

namespace {

struct State {
    std::wstring name, file;
    int32_t flags, frequency, priority;
    int32_t targetKind;
    std::wstring frame;
    bool operator==(const State&) const = default;
};

State Read(const WebTreeHtmlPage& page)
{
    return {page.GetTitle(),
            page.GetOutputFile().GetStoredPath(),
            page.GetSearchEngineFlags(),
            page.GetSitemapFrequency(),
            page.GetSitemapPriority(),
            page.GetTarget().GetKind(),
            page.GetTarget().GetFrameName()};
}

TEST(ModifyHtmlPageCmdTest, EachValueIsExchangedAndOnlyVisibleChangesAreAnnounced)
{
    WebOutputFile moved;
    moved.SetSavedPath(L"extra/");
    moved.SetFileName(L"about.html");
    HyperlinkTarget framed;
    framed.SetKind(4);
    framed.SetFrameName(L"main");
    const struct {
        const char* name;
        std::function<void(ModifyHtmlPageCmd&)> set;
        std::function<void(State&)> expect;
        int hints; // 57 per run
    } rows[] = {
        {"name and file",
         [&](ModifyHtmlPageCmd& c) {
             c.SetName(L"About us");
             c.SetOutputFile(moved);
         },
         [](State& s) {
             s.name = L"About us";
             s.file = L"extra/about.html";
         },
         1},
        {"search options", [](ModifyHtmlPageCmd& c) { c.SetSearchOptions(0x10, 2, 9); },
         [](State& s) {
             s.flags = 0x10;
             s.frequency = 2;
             s.priority = 9;
         },
         1},
        {"target alone", [&](ModifyHtmlPageCmd& c) { c.SetTarget(framed); },
         [](State& s) {
             s.targetKind = 4;
             s.frame = L"main";
         },
         0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CmdDoc d(1);
        WebTreeHtmlPage page;
        page.SetTitle(L"HTML Page 1");
        page.GetOutputFile().SetFileName(L"htmlpage1.html");
        const State before = Read(page);
        State after = before;
        row.expect(after);

        auto* command = new ModifyHtmlPageCmd(&d.doc, &page);
        EXPECT_FALSE(command->HasChanges());
        row.set(*command);
        EXPECT_TRUE(command->HasChanges());
        EXPECT_EQ(command->GetDescription(0), L"Edit HTML Page");
        d.log.Take();
        d.Run(Kernel::CPtr<DocumentCmd>(command));
        EXPECT_EQ(Read(page), after);
        EXPECT_EQ(d.log.Count(57), row.hints);
        for (int round = 0; round < 2; ++round) {
            d.log.Take();
            ASSERT_TRUE(d.Stack().Undo());
            EXPECT_EQ(Read(page), before);
            EXPECT_EQ(d.log.Count(57), row.hints);
            ASSERT_TRUE(d.Stack().Redo());
            EXPECT_EQ(Read(page), after);
        }
    }
}

} // namespace
