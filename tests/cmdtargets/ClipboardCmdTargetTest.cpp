#include "TargetTestSupport.h"

#include "cmdtargets/ClipboardCmdTarget.h"
#include "cmdtargets/ClipboardFormat.h"
#include "cmdtargets/IClipboard.h"
#include "document/Layer.h"
#include "document/LayerInfo.h"
#include "document/core/IDocumentPrompt.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <gtest/gtest.h>

using vt::test::BoundTarget;

namespace {

struct ClipboardFixture : BoundTarget<ClipboardCmdTarget> {
    ClipboardFixture()
    {
        ClipboardCmdTarget::SetClipboard(&clipboard);
        SetDocumentPrompt(&prompt);
        shape = doc.AddShape(0, CRect(10000, 20000, 40000, 50000));
        shape->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0x3366CC)));
        view.engine.SetCurrentPage(0);
    }
    ~ClipboardFixture()
    {
        ClipboardCmdTarget::SetClipboard(nullptr);
        SetDocumentPrompt(nullptr);
    }
    std::vector<DrawObject*> OnLayer()
    {
        std::vector<DrawObject*> all;
        for (Tree* t = doc.PageSpread(0)->GetTopLayer()->GetFirstChild(); t; t = t->GetNextSibling())
            all.push_back(DrawObject::AsDrawObject(t));
        return all;
    }
    MemoryClipboard clipboard;
    vt::test::RecordingPrompt prompt;
    QuickShape* shape = nullptr;
};

} // namespace

TEST(ClipboardCmdTarget, CopyPutsAllThreeFormsAndPastesAnEqualObject)
{
    ClipboardFixture f;
    EXPECT_FALSE(f.Update(ClipboardCmdTarget::ID_EDIT_COPY).enabled) << "nothing selected";
    EXPECT_FALSE(f.Update(ClipboardCmdTarget::ID_EDIT_PASTE).enabled) << "nothing copied";
    f.Select({f.shape});
    EXPECT_TRUE(f.Update(ClipboardCmdTarget::ID_EDIT_COPY).enabled);
    f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
    const ClipboardContent& content = f.clipboard.GetContent();
    ASSERT_FALSE(content.objects.empty());
    ASSERT_GE(content.png.size(), 8u);
    EXPECT_EQ(content.png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_TRUE(f.Update(ClipboardCmdTarget::ID_EDIT_PASTE).enabled);

    const auto stepsBefore = f.doc.Stack().GetSize();
    f.Run(ClipboardCmdTarget::ID_EDIT_PASTE);
    auto objects = f.OnLayer();
    ASSERT_EQ(objects.size(), 2u);
    DrawObject* copy = objects[1];
    EXPECT_NE(copy, f.shape);
    ASSERT_NE(copy->GetBrushFill(), nullptr);
    EXPECT_TRUE(*copy->GetBrushFill() == *f.shape->GetBrushFill());
    EXPECT_EQ(copy->GetBBox().Size(), f.shape->GetBBox().Size());
    EXPECT_EQ(f.view.selection.GetSingleObject(), copy) << "the pasted object is selected";
    const O2DLtGeneral expected = f.shape->GetTransform() * O2DLtTranslate(ClipboardCmdTarget::kPasteOffset,
                                                                           ClipboardCmdTarget::kPasteOffset);
    EXPECT_EQ(copy->GetTransform(), expected);
    EXPECT_EQ(f.doc.Stack().GetSize(), stepsBefore + 1) << "one undo step";

    f.Run(ClipboardCmdTarget::ID_PASTE_IN_PLACE);
    objects = f.OnLayer();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[2]->GetTransform(), f.shape->GetTransform());

    f.doc.Stack().Undo();
    f.doc.Stack().Undo();
    EXPECT_EQ(f.OnLayer(), std::vector<DrawObject*>{f.shape});
}

TEST(ClipboardCmdTarget, CutIsOneStepAndClearNeedsASelection)
{
    ClipboardFixture f;
    f.Run(ClipboardCmdTarget::ID_EDIT_CUT);
    EXPECT_EQ(f.doc.Stack().GetSize(), 0) << "cut with nothing selected leaves no step";
    f.Select({f.shape});
    f.Run(ClipboardCmdTarget::ID_EDIT_CUT);
    EXPECT_TRUE(f.OnLayer().empty());
    EXPECT_TRUE(f.view.selection.IsEmpty());
    EXPECT_EQ(f.doc.Stack().GetSize(), 1);
    f.Run(ClipboardCmdTarget::ID_PASTE_IN_PLACE);
    ASSERT_EQ(f.OnLayer().size(), 1u);
    f.doc.Stack().Undo();
    f.doc.Stack().Undo();
    EXPECT_EQ(f.OnLayer(), std::vector<DrawObject*>{f.shape});
}

TEST(ClipboardCmdTarget, PasteOntoAHiddenOrLockedLayerIsRefusedWithAWarning)
{
    ClipboardFixture f;
    f.Select({f.shape});
    f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
    Layer* layer = f.doc.PageSpread(0)->GetPrimaryLayer();
    ASSERT_NE(layer, nullptr);
    for (bool hide : {true, false}) {
        layer->GetInfo()->SetVisible(!hide);
        layer->GetInfo()->SetLocked(!hide);
        f.prompt.messages.clear();
        EXPECT_FALSE(f.target.PasteFromClipboard(true));
        ASSERT_EQ(f.prompt.messages.size(), 1u);
        EXPECT_NE(f.prompt.messages[0].find(L"is not visible."), std::wstring::npos);
    }
    EXPECT_EQ(f.OnLayer().size(), 1u);
}

TEST(ClipboardFormat, ForeignOrDamagedDataPastesNothing)
{
    ClipboardFixture f;
    f.Select({f.shape});
    const std::string good = ClipboardFormat::EncodeObjects(f.view.selection);
    ASSERT_EQ(ClipboardFormat::DecodeObjects(good).size(), 1u);
    const std::string cases[] = {
        "",
        "plain text",
        good.substr(0, good.size() / 2),
        std::string("VTOBJ1") + std::string("\xff\xff\xff\x7f", 4),
    };
    for (const std::string& bytes : cases)
        EXPECT_TRUE(ClipboardFormat::DecodeObjects(bytes).empty()) << bytes.size();
}

namespace {

// Stands for the format painter, a tool of a higher module.
class FormatPainterTool : public BaseCmdTarget {
    VT_DECLARE_DYNAMIC(FormatPainterTool)
};
VT_IMPLEMENT_DYNAMIC(FormatPainterTool, BaseCmdTarget)

} // namespace

TEST(ClipboardCmdTarget, FormatPainterTurnsOnForOneObjectAndOffWhenChosenAgain)
{
    ClipboardFixture f;
    EXPECT_FALSE(f.Update(ClipboardCmdTarget::ID_FORMAT_PAINTER).enabled) << "nothing selected";
    f.Run(ClipboardCmdTarget::ID_FORMAT_PAINTER);
    EXPECT_TRUE(f.view.requestedTool.empty());
    f.Select({f.shape});
    f.Run(ClipboardCmdTarget::ID_FORMAT_PAINTER);
    EXPECT_EQ(f.view.requestedTool, "FormatPainterTool");

    FormatPainterTool painter;
    f.view.tool = &painter;
    EXPECT_EQ(f.Update(ClipboardCmdTarget::ID_FORMAT_PAINTER).check, 1);
    f.Run(ClipboardCmdTarget::ID_FORMAT_PAINTER);
    EXPECT_TRUE(f.view.defaultToolChosen);
}
