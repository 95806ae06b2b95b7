// The layer preview: the view's command opens, switches and closes it; a
// page change shows the new page's top layer; a deleted layer is not drawn.
#include "../../commands/CommandTestDoc.h"

#include "commands/pages/LayerCmd.h"
#include "document/LayerInfo.h"
#include "ui/gui/LayerPreviewDlg.h"
#include "view/gui/DoPreviewWnd.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>

using vt::test::CmdDoc;

TEST(LayerPreviewDlg, TheCommandOpensSwitchesAndClosesItsPreview)
{
    CmdDoc d(2);
    Spread* spread = d.PageSpread(0);
    LayerInfo second(L"Second");
    d.Run(Kernel::CPtr<DocumentCmd>(new LayerCmd(spread, LayerCmd::kAdd, 0, &second)));
    Layer* first = spread->GetPrimaryLayer();
    Layer* top = spread->GetTopLayer();
    ASSERT_NE(first, top);
    Spread* current = spread;
    auto currentSpread = [&current] { return current; };

    auto* view = new wxFrame(nullptr, wxID_ANY, L"view");
    LayerPreviewDlg* preview = LayerPreviewDlg::Toggle(view, d.doc, currentSpread, first);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->GetPreview()->GetObject(), first);
    EXPECT_EQ(preview->GetTitle(), L"Preview: " + wxString(first->GetInfo()->GetName()));
    EXPECT_EQ(LayerPreviewDlg::Toggle(view, d.doc, currentSpread, top), preview) << "another layer: switched";
    EXPECT_EQ(preview->GetLayer(), top);
    EXPECT_EQ(preview->GetTitle(), L"Preview: " + wxString(top->GetInfo()->GetName()));

    current = d.PageSpread(1);
    preview->OnUpdateHint(14, nullptr);
    EXPECT_EQ(preview->GetLayer(), current->GetTopLayer()) << "the new page's top layer";

    preview->SetLayer(top);
    int topIndex = 0;
    while (spread->GetLayer(topIndex) != top)
        ++topIndex;
    d.Run(Kernel::CPtr<DocumentCmd>(new LayerCmd(spread, LayerCmd::kDelete, topIndex, nullptr)));
    ASSERT_EQ(top->GetParent(), nullptr);
    preview->OnUpdateHint(8, nullptr);
    EXPECT_EQ(preview->GetLayer(), current->GetTopLayer()) << "a deleted layer is not drawn";

    Layer* shown = preview->GetLayer();
    EXPECT_EQ(LayerPreviewDlg::Toggle(view, d.doc, currentSpread, shown), nullptr) << "the same layer: closed";
    EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(preview));
    LayerPreviewDlg* reopened = LayerPreviewDlg::Toggle(view, d.doc, currentSpread, shown);
    EXPECT_NE(reopened, preview) << "a closing preview is not reused";
    wxTheApp->ProcessIdle();
    int open = 0;
    for (wxWindow* child : view->GetChildren())
        open += dynamic_cast<LayerPreviewDlg*>(child) != nullptr;
    EXPECT_EQ(open, 1);
    view->Destroy();
    wxTheApp->ProcessIdle();
}
