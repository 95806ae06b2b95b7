#include "tools/hints/PageHintTool.h"

#include "commands/CmdTransaction.h"
#include "commands/pages/PageHintCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/CPageHint.h"
#include "tools/IToolWindow.h"
#include "tools/ToolView.h"
#include "tools/select/SelectTool.h"
#include "view/KendrelView.h"

VT_IMPLEMENT_DYNCREATE(PageHintTool, MouseTool)

PageHintTool::PageHintTool() = default;
PageHintTool::~PageHintTool() = default;

bool PageHintTool::GetCursor(int& cursor)
{
    if (MouseTool::GetCursor(cursor))
        return true;
    cursor = kCursorPageHint;
    return true;
}

void PageHintTool::CancelEdit()
{
    if (KendrelView* view = GetView())
        ToolView::SelectDefaultTool(view);
    UpdateCursor();
}

void PageHintTool::OnLButtonDown(uint32_t flags, CPoint point)
{
    KendrelView* view = GetView();
    KendrelDoc* document = GetDocument();
    TileEngine* engine = view ? ToolView::GetTileEngine(view) : nullptr;
    if (!engine || !document)
        return;
    const CPoint paper = ToPaper(point);
    Spread* spread = engine->GetSpreadAtPoint(paper);
    if (!spread)
        return;
    const O2DLtGeneral toSpread = engine->GetViewToSpreadTransform(spread);
    auto* hint = new CPageHint(spread, L"");
    hint->SetContents(m_hintText);
    hint->SetIcon(m_hintKind);
    hint->SetLocation(toSpread.Applied(paper));
    const CPoint boxAt(point.x, point.y + kBoxOffset);
    hint->SetWindowLocation(toSpread.Applied(ToPaper(boxAt)));

    CmdTransaction transaction;
    transaction.Open(document);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(new PageHintCmd(PageHintCmd::kAdd, spread, hint, -99)));
    view->ClearSelection(false);
    view->SetToolByClass(SelectTool::GetThisClass(), true, true);
    document->OnHint(0, nullptr);
    // A click on the new box's caption opens it for typing. Inside the
    // caption, clear of its edges: a press on the corner would resize it.
    const CPoint caption(boxAt.x + CPageHint::kDefaultWindowSide / 2, boxAt.y + CPageHint::kDefaultCaptionHeight / 2);
    if (Tool* current = ToolView::GetCurrentTool(view)) {
        current->OnLButtonDown(flags, caption);
        if (Tool* after = ToolView::GetCurrentTool(view))
            after->OnLButtonUp(flags & ~uint32_t(kMkLButton), caption);
    }
    transaction.Close();
}
