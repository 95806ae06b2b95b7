#include "TargetTestSupport.h"

#include "attributes/ObStyle.h"
#include "cmdtargets/GeneralCmdTarget.h"
#include "attributes/WebPageProperties.h"
#include "document/sitetree/WebSiteDocPage.h"
#include "document/sitetree/WebSiteProperties.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "cmdtargets/ObStyleCmdTarget.h"
#include "commands/objects/ObjectStyleSheetCmd.h"
#include "objects/shapes/GroupObject.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

TEST(GeneralCmdTarget, DeletesTheCurrentPageOnlyWhenTheUserAgrees)
{
    BoundTarget<GeneralCmdTarget> f(3);
    vt::test::RecordingPrompt prompt;
    SetDocumentPrompt(&prompt);
    f.view.engine.SetCurrentPage(1);
    ASSERT_EQ(f.doc.model->GetPageCount(), 3);
    EXPECT_TRUE(f.Update(GeneralCmdTarget::ID_DELETE_PAGE).enabled);

    f.Run(GeneralCmdTarget::ID_DELETE_PAGE);
    EXPECT_EQ(prompt.questions.size(), 1u);
    EXPECT_EQ(f.doc.model->GetPageCount(), 3) << "the user said no";

    prompt.yes = true;
    f.Run(GeneralCmdTarget::ID_DELETE_PAGE);
    EXPECT_EQ(f.doc.model->GetPageCount(), 2);
    f.doc.Stack().Undo();
    EXPECT_EQ(f.doc.model->GetPageCount(), 3);
    SetDocumentPrompt(nullptr);
}

TEST(ObStyleCmdTarget, AppliesToOneUngroupedObjectAndUnlinks)
{
    BoundTarget<ObStyleCmdTarget> f;
    QuickShape* a = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    QuickShape* b = f.doc.AddShape(0, CRect(20000, 0, 30000, 10000));
    Kernel::CPtr<ObStyle> style(new ObStyle());
    style->SetLabel(L"Plain");

    f.Select({a, b});
    EXPECT_FALSE(f.target.ApplyStyle(style.get())) << "two objects";
    f.Select({a});
    EXPECT_FALSE(f.Update(ObStyleCmdTarget::ID_UNLINK_STYLE).enabled) << "no style yet";
    ASSERT_TRUE(f.target.ApplyStyle(style.get()));
    ASSERT_NE(a->GetObjectStyle(), nullptr);
    EXPECT_EQ(a->GetObjectStyle()->GetLabel(), L"Plain");
    EXPECT_TRUE(f.Update(ObStyleCmdTarget::ID_UNLINK_STYLE).enabled);
    f.Run(ObStyleCmdTarget::ID_UNLINK_STYLE);
    EXPECT_EQ(a->GetObjectStyle(), nullptr);
    f.doc.Stack().Undo();
    EXPECT_NE(a->GetObjectStyle(), nullptr);
}

TEST(ObStyleCmdTarget, ADropAppliesToTheObjectUnderThePointOnly)
{
    BoundTarget<ObStyleCmdTarget> f;
    Spread* pasteboard = f.doc.doc.GetModeSpread();
    auto* parked = new QuickShape();
    parked->InitialiseInRect(CRect(-500000, 0, -400000, 100000));
    pasteboard->GetTopLayer()->AppendChild(parked);
    QuickShape* selected = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    f.Select({selected});
    Kernel::CPtr<ObStyle> style(new ObStyle());

    EXPECT_FALSE(f.target.DropStyle(style.get(), CPoint(-900000, 50000))) << "empty pasteboard";
    ASSERT_TRUE(f.target.DropStyle(style.get(), CPoint(-450000, 50000)));
    EXPECT_NE(parked->GetObjectStyle(), nullptr);
    EXPECT_EQ(selected->GetObjectStyle(), nullptr) << "the selection is not the target";
}

TEST(ObStyleCmdTarget, ADroppedStyleTheDocumentLacksIsCopiedIntoItsSheetFirst)
{
    BoundTarget<ObStyleCmdTarget> f;
    QuickShape* shape = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    ObStyleSheet* sheet = ObjectStyleSheetCmd::DocumentSheet(&f.doc.doc);
    ASSERT_NE(sheet, nullptr);
    Kernel::CPtr<ObStyleCategory> category(new ObStyleCategory(L"Mine", OCCryptoID::GenerateId(), false));
    sheet->AddCategory(category);
    Kernel::CPtr<ObStyle> library(new ObStyle());
    library->SetStyleItemId(OCCryptoID::GenerateId());
    const CPoint inside = shape->GetBBox().CenterPoint();
    ASSERT_TRUE(f.target.DropStyle(library.get(), inside, {category->GetId()}));
    Kernel::CPtr<ObStyle> own = sheet->FindStyle(library->GetStyleItemId());
    ASSERT_NE(own, nullptr) << "the document holds the style now";
    EXPECT_NE(own.get(), library.get());
    EXPECT_EQ(category->GetStyle(library->GetStyleItemId()), own);
    ASSERT_NE(shape->GetObjectStyle(), nullptr);
    EXPECT_EQ(shape->GetObjectStyle()->GetStyleItemId(), library->GetStyleItemId());

    // A style the document holds already is not copied again.
    ASSERT_TRUE(f.target.DropStyle(own.get(), inside));
    EXPECT_EQ(sheet->FindStyle(library->GetStyleItemId()), own);
    EXPECT_EQ(category->GetStyles().size(), 1u);
}

TEST(GeneralCmdTarget, UpdateObjectDefaultIsUndoable)
{
    BoundTarget<GeneralCmdTarget> f;
    QuickShape* shape = f.doc.AddShape(0, CRect(0, 0, 10000, 10000));
    shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x123456)));
    EXPECT_FALSE(f.Update(GeneralCmdTarget::ID_UPDATE_OBJECT_DEFAULT).enabled) << "nothing selected";
    f.Select({shape});
    ASSERT_TRUE(f.Update(GeneralCmdTarget::ID_UPDATE_OBJECT_DEFAULT).enabled);
    OCAttributesMgr& settings = f.doc.doc.GetDocSettings();
    const bool hadDefault = settings.HasKey(L"DefaultBrushFill");
    f.Run(GeneralCmdTarget::ID_UPDATE_OBJECT_DEFAULT);
    const CObject* stored = nullptr;
    ASSERT_TRUE(settings.GetConst(L"DefaultBrushFill", stored));
    EXPECT_TRUE(*dynamic_cast<const OrvelGDI::CFill*>(stored) == *shape->GetBrushFill());
    f.doc.Stack().Undo();
    EXPECT_EQ(settings.HasKey(L"DefaultBrushFill"), hadDefault);
    if (settings.GetConst(L"DefaultBrushFill", stored)) {
        EXPECT_FALSE(*dynamic_cast<const OrvelGDI::CFill*>(stored) == *shape->GetBrushFill());
    }
    f.doc.Stack().Redo();
    ASSERT_TRUE(settings.GetConst(L"DefaultBrushFill", stored));
    EXPECT_TRUE(*dynamic_cast<const OrvelGDI::CFill*>(stored) == *shape->GetBrushFill());
}

namespace {

struct DeletePageAnswers : vt::test::CancellingPrompt {
    bool ConfirmDeletePage(DeletePageChoice& choice) override
    {
        shown = choice;
        choice.redirect = redirect;
        choice.removeAnchorLinks = false;
        return yes;
    }
    DeletePageChoice shown;
    int redirect = -1;
    bool yes = false;
};

} // namespace

TEST(GeneralCmdTarget, ASitePageIsDeletedThroughTheDeletePageDialog)
{
    BoundTarget<GeneralCmdTarget> f(3);
    WebSiteProperties* site = WebSiteProperties::Ensure(f.doc.doc);
    DeletePageAnswers answers;
    vt::test::PromptScope scope(&answers);
    const std::wstring name0 = f.doc.doc.GetSpread(0)->GetWebPageProperties().GetPageName();
    const std::wstring name1 = f.doc.doc.GetSpread(1)->GetWebPageProperties().GetPageName();

    f.view.engine.SetCurrentPage(1);
    f.Run(GeneralCmdTarget::ID_DELETE_PAGE);
    EXPECT_EQ(answers.shown.pageName, name1);
    ASSERT_EQ(answers.shown.targets.size(), 2u) << "every other page, never the page itself";
    EXPECT_EQ(answers.shown.targets[0], name0);
    EXPECT_TRUE(answers.shown.canRedirect);
    EXPECT_EQ(answers.shown.indexFile, L"");
    EXPECT_EQ(f.doc.model->GetPageCount(), 3) << "No keeps the page";

    answers.yes = true;
    answers.redirect = 0;
    f.Run(GeneralCmdTarget::ID_DELETE_PAGE);
    EXPECT_EQ(f.doc.model->GetPageCount(), 2);
    EXPECT_EQ(site->FindPage(&f.doc.doc.GetSpread(1)->GetWebPageProperties())->GetTitle(),
              f.doc.doc.GetSpread(1)->GetWebPageProperties().GetPageName());
    f.doc.Stack().Undo();
    EXPECT_EQ(f.doc.model->GetPageCount(), 3);
    EXPECT_EQ(f.doc.doc.GetSpread(1)->GetWebPageProperties().GetPageName(), name1);

    // The page that writes the index file (any case, any extension) asks once more.
    f.doc.doc.GetSpread(0)->GetWebPageProperties().SetFileName(L"Index.HTM");
    f.view.engine.SetCurrentPage(0);
    answers.yes = false;
    f.Run(GeneralCmdTarget::ID_DELETE_PAGE);
    EXPECT_EQ(answers.shown.indexFile, L"Index.HTM");
}
