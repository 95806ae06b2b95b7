#include "TargetTestSupport.h"

#include "attributes/ObStyle.h"
#include "attributes/RegisterAttributeClasses.h"
#include "attributes/styles/RegisterStyleAttributeClasses.h"
#include "objects/merge/MergeArea.h"
#include "objects/merge/RegisterMergeClasses.h"
#include "text/RegisterTextClasses.h"
#include "cmdtargets/ClipboardCmdTarget.h"
#include "cmdtargets/ClipboardFormat.h"
#include "cmdtargets/IClipboard.h"
#include "commands/objects/LinkCmd.h"
#include "objects/Link.h"
#include "objects/shapes/ConnectorObject.h"
#include "platform/geometry/O2DCurve.h"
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

TEST(ClipboardCmdTarget, SeveralObjectsPasteInTheirStackingOrderWhateverOrderTheyWerePicked)
{
    ClipboardFixture f;
    QuickShape* middle = f.doc.AddShape(0, CRect(20000, 30000, 50000, 60000));
    QuickShape* top = f.doc.AddShape(0, CRect(30000, 40000, 60000, 70000));
    const std::vector<DrawObject*> stack{f.shape, middle, top};
    const std::vector<std::vector<DrawObject*>> picks{{top, f.shape, middle}, {middle, top, f.shape}, {top, middle, f.shape}};
    for (const auto& pick : picks) {
        f.view.selection.Clear();
        for (DrawObject* o : pick)
            f.view.selection.Add(o);
        f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
        f.Run(ClipboardCmdTarget::ID_PASTE_IN_PLACE);
        const auto objects = f.OnLayer();
        ASSERT_EQ(objects.size(), 6u);
        for (size_t i = 0; i < stack.size(); ++i)
            EXPECT_EQ(objects[3 + i]->GetBBox(), stack[i]->GetBBox()) << "place " << i;
        f.doc.Stack().Undo();
    }
}

namespace {

// An object that stays when the user clears the selection.
class KeptShape : public QuickShape {
public:
    bool CanDelete() const override { return false; }
};

} // namespace

TEST(ClipboardCmdTarget, ClearLeavesObjectsThatRefuseDeletionInOneStep)
{
    ClipboardFixture f;
    auto* kept = new KeptShape();
    f.doc.PageSpread(0)->GetTopLayer()->AppendChild(kept);
    QuickShape* other = f.doc.AddShape(0, CRect(80000, 20000, 110000, 50000));
    f.Select({f.shape, kept, other});
    f.Run(ClipboardCmdTarget::ID_EDIT_CLEAR);
    EXPECT_EQ(f.OnLayer(), std::vector<DrawObject*>{kept});
    EXPECT_EQ(f.doc.Stack().GetSize(), 1);
    f.Select({kept});
    f.Run(ClipboardCmdTarget::ID_EDIT_CLEAR);
    EXPECT_EQ(f.doc.Stack().GetSize(), 1) << "nothing to delete leaves no step";
    f.doc.Stack().Undo();
    EXPECT_EQ(f.OnLayer().size(), 3u);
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

TEST(ClipboardCmdTarget, APageTakesOneRepeatingAreaAndAMasterPageNone)
{
    RegisterMergeClasses();
    ClipboardFixture f;
    auto* area = new MergeArea;
    f.doc.PageSpread(0)->GetTopLayer()->AppendChild(area);
    area->InitialiseInRect(CRect(36000, 36000, 186000, 136000));
    f.Select({area});
    f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
    f.view.engine.SetCurrentPage(1);
    EXPECT_TRUE(f.target.PasteFromClipboard(true)) << "a page without one takes it";
    EXPECT_TRUE(f.prompt.messages.empty());
    EXPECT_FALSE(f.target.PasteFromClipboard(true));
    ASSERT_EQ(f.prompt.messages.size(), 1u);
    EXPECT_EQ(f.prompt.messages[0], L"Cannot paste clipboard contents. A page can only contain one Repeating Area.");

    const auto objects = ClipboardFormat::DecodeObjects(f.clipboard.GetContent().objects);
    Spread* master = f.doc.doc.GetMasterSpread(0);
    ASSERT_NE(master, nullptr);
    EXPECT_FALSE(ClipboardCmdTarget::RepeatingAreaFits(objects, *master->GetTopLayer()));
    ASSERT_EQ(f.prompt.messages.size(), 2u);
    EXPECT_EQ(f.prompt.messages[1], L"Cannot paste clipboard contents. A master page cannot contain a Repeating Area.");
    f.Select({f.shape});
    f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
    EXPECT_TRUE(ClipboardCmdTarget::RepeatingAreaFits(ClipboardFormat::DecodeObjects(f.clipboard.GetContent().objects),
                                                      *master->GetTopLayer()));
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
    // Object data is no style, nor is a cut-short style.
    const std::string style = ClipboardFormat::EncodeStyle(ObStyle());
    ASSERT_NE(ClipboardFormat::DecodeStyle(style), nullptr);
    for (const std::string& bytes : {good, style.substr(0, style.size() / 2), std::string("VTSTY1")})
        EXPECT_EQ(ClipboardFormat::DecodeStyle(bytes), nullptr) << bytes.size();
}

TEST(ClipboardCmdTarget, PasteFormatGivesTheSelectionTheLookOfWhatWasCopied)
{
    RegisterAttributeClasses();
    RegisterStyleAttributeClasses();
    RegisterTextClasses();
    ClipboardFixture f;
    QuickShape* other = f.doc.AddShape(0, CRect(80000, 20000, 110000, 50000));
    other->SetBrushFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(0xCC3300)));
    f.Select({other});
    EXPECT_FALSE(f.Update(ClipboardCmdTarget::ID_PASTE_FORMAT).enabled) << "no style copied";
    f.Select({f.shape});
    f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
    f.Select({});
    EXPECT_FALSE(f.Update(ClipboardCmdTarget::ID_PASTE_FORMAT).enabled) << "nothing to style";
    f.Select({other});
    EXPECT_TRUE(f.Update(ClipboardCmdTarget::ID_PASTE_FORMAT).enabled);
    const OrvelGDI::CFillSolid red(OrvelGDI::CRGBColour(0xCC3300));
    f.Run(ClipboardCmdTarget::ID_PASTE_FORMAT);
    ASSERT_NE(other->GetBrushFill(), nullptr);
    EXPECT_TRUE(*other->GetBrushFill() == *f.shape->GetBrushFill());
    EXPECT_EQ(f.doc.Stack().GetSize(), 1) << "one undo step";
    f.doc.Stack().Undo();
    ASSERT_NE(other->GetBrushFill(), nullptr);
    EXPECT_TRUE(*other->GetBrushFill() == red);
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

TEST(ClipboardCmdTarget, PastedConnectorsJoinThePastedCopiesOfWhatTheyJoined)
{
    ClipboardFixture f;
    QuickShape* other = f.doc.AddShape(0, CRect(80000, 20000, 110000, 50000));
    f.shape->UpdateFixedPorts();
    other->UpdateFixedPorts();
    auto* connector = new ConnectorObject();
    O2DCurve line;
    line.StartCurve(CPoint(40000, 35000));
    line.AddLine(CPoint(80000, 35000));
    connector->SetConnectorCurve(line);
    f.doc.PageSpread(0)->GetTopLayer()->AppendChild(connector);
    auto portOf = [](DrawObject* o) { return o->GetTotalTransform().Applied(o->GetPort(0)->GetPosition()); };
    LinkCmd::Attach(*connector, 0, *f.shape, portOf(f.shape));
    LinkCmd::Attach(*connector, 1, *other, portOf(other));
    ASSERT_EQ(connector->GetLinkCount(), 2);

    for (bool withEnds : {true, false}) {
        if (withEnds)
            f.Select({f.shape, connector, other});
        else
            f.Select({connector});
        f.Run(ClipboardCmdTarget::ID_EDIT_COPY);
        const size_t before = f.OnLayer().size();
        f.Run(ClipboardCmdTarget::ID_EDIT_PASTE);
        const auto objects = f.OnLayer();
        ASSERT_EQ(objects.size(), before + (withEnds ? 3 : 1));
        // The connector was drawn last, so it pastes on top of both boxes.
        auto* pasted = dynamic_cast<ConnectorObject*>(objects[before + (withEnds ? 2 : 0)]);
        ASSERT_NE(pasted, nullptr);
        if (!withEnds) {
            EXPECT_EQ(pasted->GetLinkCount(), 0) << "a connector pasted alone is free";
            continue;
        }
        ASSERT_EQ(pasted->GetLinkCount(), 2);
        EXPECT_EQ(pasted->GetLink(0)->GetToObject(), objects[before]);
        EXPECT_EQ(pasted->GetLink(1)->GetToObject(), objects[before + 1]);
        const CPoint offset(ClipboardCmdTarget::kPasteOffset, ClipboardCmdTarget::kPasteOffset);
        EXPECT_EQ(pasted->GetLink(0)->GetPosition(), connector->GetLink(0)->GetPosition() + offset)
            << "the ends moved with the pasted objects";
        EXPECT_EQ(objects[before]->GetLinkCount(), 1) << "the pasted box links back";
        EXPECT_EQ(f.shape->GetLinkCount(), 1) << "the original keeps only its own connector";
    }
}
