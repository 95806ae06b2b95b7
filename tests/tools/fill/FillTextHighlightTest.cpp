// The fill tools keep the view's text selection visible while they edit.
#include "../textedit/TextEditScene.h"

#include "platform/graphics/CAlphaBitmapRC.h"
#include "tools/fill/TransEditTool.h"

#include <gtest/gtest.h>

using vt::test::TextEditScene;

TEST(FillTextHighlight, SelectedTextStaysHighlightedUnderTheTransparencyTool)
{
    TextEditScene t;
    // The text tools leave the selection in text mode with the text selected.
    Selection& selection = *t.d.view->GetSelection();
    selection.SetMode(false);
    selection.EnsureTextSelection(&t.Story())->SetRange(0, 5);
    t.d.view->SetToolByClass(TransEditTool::GetThisClass());
    auto* tool = dynamic_cast<TransEditTool*>(t.d.view->GetTool());
    ASSERT_NE(tool, nullptr);
    ASSERT_TRUE(tool->HasTextSelection());
    const CPoint inText = t.At(3);
    const auto alphaAt = [&](CPoint at) {
        OrvelGDI::CAlphaBitmapRC rc(800, 600);
        rc.Clear(0);
        t.d.view->PrepareRenderContext(rc);
        tool->DrawTextSelectionHighlight(rc);
        rc.Flush();
        return rc.GetPixel(at.x, at.y) >> 24;
    };
    EXPECT_GT(alphaAt(inText), 0u);
    EXPECT_EQ(alphaAt(t.At(0, 0, nullptr) + CPoint(0, 200)), 0u) << "nothing far below the line";
}
