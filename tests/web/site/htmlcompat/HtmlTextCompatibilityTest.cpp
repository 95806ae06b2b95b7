#include "web/site/htmlcompat/HtmlTextCompatibility.h"

#include "commands/CommandTestDoc.h"
#include "attributes/Border.h"
#include "objects/tables/CTableProxy.h"
#include "objects/tables/TableObject.h"
#include "objects/text/Frame.h"
#include "platform/table/CCell.h"
#include "platform/geometry/O2DLtRotate.h"
#include "platform/graphics/CFillLinear.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CLineStyleDashed.h"
#include "platform/graphics/CLineStyleSolid.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "objects/shapes/QuickShape.h"
#include "text/ColourAtt.h"
#include "text/GlyphObject.h"
#include "web/objects/forms/WebFormButtonObject.h"
#include "web/objects/forms/WebFormComboboxObject.h"
#include "text/LineStyleAtt.h"
#include "text/TextStoryFactory.h"
#include "platform/graphics/CRGBColour.h"
#include "platform/graphics/CTransparencyFlat.h"
#include "platform/raster/effects/CLayerEffects.h"
#include "platform/raster/effects/CShadowEffect.h"
#include "web/export/engine/HTMLExportVisitor.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Look {
    double angle;
    bool outlined, seeThrough, bordered;
};

Look LookOf(const Frame& frame)
{
    const auto* pen = frame.GetPenFill();
    const auto* brush = frame.GetBrushTransparency();
    return {frame.GetTotalTransform().GetRotation().GetAngle(),
            pen && dynamic_cast<const OrvelGDI::CFillSolid*>(pen) != nullptr,
            brush && dynamic_cast<const OrvelGDI::CTransparencyFlat*>(brush) != nullptr, frame.GetBorder() != nullptr};
}

// A table of two rows and two columns on the first page, each cell
// holding the text.
TableObject* TableOnPage(vt::test::CmdDoc& d, const wchar_t* text)
{
    auto* table = new TableObject;
    table->InitialiseInRect(CRect(150000, 200000, 450000, 300000));
    d.PageSpread(0)->GetTopLayer()->AppendChild(table);
    EXPECT_TRUE(table->CreateTable(&d.doc, 2, 2));
    for (Table::CCell* cell : table->GetTable()->GetCells())
        cell->SetText(text);
    return table;
}

TEST(HtmlTextCompatibility, ATurnedOutlinedSeeThroughFrameBecomesHtmlTextInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    Frame* frame = d.AddFrame(0, CRect(150000, 200000, 450000, 260000), L"published as text");
    frame->Transform(O2DLtRotate(0.3, O2DDblPoint{300000, 230000}));
    frame->SetBrushTransparency(OrvelGDI::CTransparencyFlat(128));
    frame->SetPenFill(OrvelGDI::CFillSolid(OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(0, 0, 0))));
    frame->EditLayerEffects(true)->Edit<CShadowEffect>(LayerEffect::kDropShadow)->distance = 30;
    Border border;
    border.SetWidth(9000);
    frame->SetBorder(&border);
    ASSERT_TRUE(frame->HasEnabledEffects());
    ASSERT_FALSE(HTMLExportVisitor::CanBeHtmlText(*frame));
    const Look before = LookOf(*frame);
    EXPECT_NEAR(before.angle, 0.3, 1e-6);

    ASSERT_TRUE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    EXPECT_TRUE(HTMLExportVisitor::CanBeHtmlText(*frame));
    EXPECT_NEAR(LookOf(*frame).angle, 0.0, 1e-6);
    ASSERT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(d.Stack().GetUndo(0), L"Convert Text to HTML Compatible");

    ASSERT_TRUE(d.Stack().Undo());
    const Look undone = LookOf(*frame);
    EXPECT_NEAR(undone.angle, 0.3, 1e-6);
    EXPECT_TRUE(undone.outlined);
    EXPECT_TRUE(undone.seeThrough);
    EXPECT_TRUE(undone.bordered);
    EXPECT_EQ(frame->GetBorder()->GetWidth(), 9000);
    EXPECT_TRUE(frame->HasEnabledEffects());
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_TRUE(HTMLExportVisitor::CanBeHtmlText(*frame));

    // Nothing left to take off: no step.
    EXPECT_FALSE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    EXPECT_EQ(d.Stack().GetSize(), 1);
}

TEST(HtmlTextCompatibility, TextLosesItsLayoutBreaksAndEffectsHtmlCannotShowInTheSameUndoStep)
{
    vt::test::CmdDoc d(1);
    // A column break, a page break, a frame break and a line break.
    const std::wstring text = L"one\x000C" L"two\x000B" L"three\x001C" L"four\u2028five glow edge";
    Frame* frame = d.AddFrame(0, CRect(150000, 200000, 450000, 300000), text);
    Story::CStory& story = *frame->GetStory(0);
    const size_t glow = text.find(L"glow"), edge = text.find(L"edge");
    Story::CGlyphAttsDelta gradient;
    gradient.AddAtt(Story::GlyphAttNo::kColour, new ColourAtt(OrvelGDI::CFillLinear()));
    story.ApplyDelta(glow, glow + 4, gradient);
    Story::CGlyphAttsDelta outlined;
    outlined.AddAtt(TextStoryFactory::kOutlineStyleAtt, new LineStyleAtt(OrvelGDI::CLineStyleSolid(1000)));
    outlined.AddAtt(TextStoryFactory::kOutlineFillAtt, new ColourAtt(OrvelGDI::COLORREF(0)));
    story.ApplyDelta(edge, edge + 4, outlined);
    const auto colourAt = [&story](size_t at) {
        return dynamic_cast<const ColourAtt*>(story.GetGlyphAtts(at)->GetAtt(Story::GlyphAttNo::kColour));
    };
    const auto outlineShowsAt = [&story](size_t at) {
        const auto* style = dynamic_cast<const LineStyleAtt*>(story.GetGlyphAtts(at)->GetAtt(TextStoryFactory::kOutlineStyleAtt));
        return style && !style->GetLineStyle().IsNone();
    };

    ASSERT_TRUE(MakeTextFrameHtmlCompatible(&d.doc, frame));
    const std::wstring fixed = story.GetText();
    EXPECT_EQ(fixed, L"onetwothreefour\u2028five glow edge");
    EXPECT_TRUE(colourAt(fixed.find(L"glow"))->GetFill()->IsSolid());
    EXPECT_FALSE(outlineShowsAt(fixed.find(L"edge")));
    ASSERT_EQ(d.Stack().GetSize(), 1);

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(story.GetText(), text);
    EXPECT_FALSE(colourAt(glow)->GetFill()->IsSolid());
    EXPECT_TRUE(outlineShowsAt(edge));
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_EQ(story.GetText(), fixed);
}

TEST(HtmlTextCompatibility, FormControlsInTextAreFoundAndTakenOutInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    const std::wstring text = L"Name  and  here";
    Frame* frame = d.AddFrame(0, CRect(150000, 200000, 450000, 300000), text);
    Story::CStory& story = *frame->GetStory(0);
    auto place = [&](size_t at, std::unique_ptr<DrawObject> object) {
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(object), &d.doc));
        ASSERT_TRUE(story.InsertPlaceHolder(at, glyph.get()));
    };
    place(5, std::make_unique<WebFormComboboxObject>());
    place(11, std::make_unique<QuickShape>());
    place(13, std::make_unique<WebFormButtonObject>());
    const std::wstring held = story.GetText();

    EXPECT_TRUE(FindOrRemoveWebObjects(&d.doc, story, true));
    EXPECT_EQ(story.GetText(), held) << "detecting changes nothing";
    EXPECT_EQ(d.Stack().GetSize(), 0);
    ASSERT_TRUE(FindOrRemoveWebObjects(&d.doc, story, false));
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_FALSE(FindOrRemoveWebObjects(&d.doc, story, true));
    // The other object in the text stays.
    ASSERT_EQ(story.GetPlaceHolders().size(), 1u);
    const auto* kept = dynamic_cast<const GlyphObject*>(story.GetPlaceHolders().begin()->second.get());
    ASSERT_NE(kept, nullptr);
    EXPECT_NE(dynamic_cast<QuickShape*>(kept->GetObject()), nullptr);
    EXPECT_EQ(story.GetText().size(), held.size() - 2);

    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(story.GetText(), held);
    EXPECT_TRUE(FindOrRemoveWebObjects(&d.doc, story, true));
    // Nothing to take out: no undo step.
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_FALSE(FindOrRemoveWebObjects(&d.doc, story, false));
    EXPECT_EQ(d.Stack().GetSize(), 1);
}

TEST(HtmlTextCompatibility, FormControlsInTableCellsAreFoundAndTakenOutInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    TableObject* table = TableOnPage(d, L"cell ");
    CTableProxy& cells = *table->GetTable();
    EXPECT_FALSE(FindOrRemoveWebObjectsInTable(&d.doc, *table, true));
    for (const auto& [x, y] : {std::pair{1, 0}, std::pair{0, 1}}) {
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::make_unique<WebFormComboboxObject>(), &d.doc));
        ASSERT_TRUE(cells.GetCell(x, y)->GetStory()->InsertPlaceHolder(5, glyph.get()));
    }

    EXPECT_TRUE(FindOrRemoveWebObjectsInTable(&d.doc, *table, true));
    EXPECT_EQ(d.Stack().GetSize(), 0);
    ASSERT_TRUE(FindOrRemoveWebObjectsInTable(&d.doc, *table, false));
    EXPECT_EQ(d.Stack().GetSize(), 1);
    for (Table::CCell* cell : cells.GetCells())
        EXPECT_EQ(cell->GetStory()->GetText(), L"cell ");
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(cells.GetCell(1, 0)->GetStory()->GetPlaceHolders().size(), 1u);
    EXPECT_EQ(cells.GetCell(0, 1)->GetStory()->GetPlaceHolders().size(), 1u);
}

TEST(HtmlTextCompatibility, ATurnedTableWithShadedCellsAndDashedLinesLosesWhatHtmlCannotShowInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    TableObject* table = TableOnPage(d, L"one\x000Ctwo");
    CTableProxy& cells = *table->GetTable();
    const OrvelGDI::CFillSolid ink{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(10, 40, 90))};
    const OrvelGDI::CLineStyleDashed dashes(1500);
    cells.SetBorder(cells.GetRange(), Table::CTable::kBorderAll, Table::CCellBorder(&ink, &dashes));
    const OrvelGDI::CFillLinear shade;
    const OrvelGDI::CFillSolid plain{OrvelGDI::CRGBColour(OrvelGDI::MakeRGB(255, 240, 200))};
    cells.GetCell(0, 0)->SetBrushFill(&shade);
    cells.GetCell(1, 0)->SetBrushFill(&plain);
    table->Recompose();
    table->Transform(O2DLtRotate(0.3));

    struct TableLook {
        double angle;
        bool shaded, plainKept, dashed;
        std::wstring text;
    };
    const auto lookOf = [&] {
        bool dashed = false;
        for (int y = 0; y <= cells.GetLimY(); ++y)
            for (int x = 0; x <= cells.GetLimX(); ++x)
                for (int side : {Table::CCell::kLeft, Table::CCell::kTop}) {
                    const Table::CCellBorder& border = cells.GetCell(x, y)->GetLocalBorder(side);
                    if (border.IsVisible()) {
                        dashed = dashed || !border.GetLineStyle()->GetDashLengths().empty();
                        EXPECT_DOUBLE_EQ(border.GetWidth(), 1500) << "the lines keep their width";
                    }
                }
        const OrvelGDI::CFill* kept = cells.GetCell(1, 0)->GetBrushFill();
        return TableLook{table->GetTotalTransform().GetRotation().GetAngle(), cells.GetCell(0, 0)->GetBrushFill() != nullptr,
                    kept && kept->IsSolid(), dashed, cells.GetCell(1, 1)->GetStory()->GetText()};
    };
    const TableLook before = lookOf();
    ASSERT_TRUE(before.shaded && before.dashed && std::abs(before.angle) > 0.1);

    ASSERT_TRUE(MakeTableHtmlCompatible(&d.doc, table));
    ASSERT_EQ(d.Stack().GetSize(), 1);
    const TableLook after = lookOf();
    EXPECT_NEAR(after.angle, 0, 1e-9);
    EXPECT_FALSE(after.shaded);
    EXPECT_TRUE(after.plainKept) << "a plain colour stays";
    EXPECT_FALSE(after.dashed);
    EXPECT_EQ(after.text, L"onetwo");
    EXPECT_FALSE(MakeTableHtmlCompatible(&d.doc, table)) << "nothing is left to take off";

    ASSERT_TRUE(d.Stack().Undo());
    const TableLook undone = lookOf();
    EXPECT_NEAR(undone.angle, before.angle, 1e-9);
    EXPECT_TRUE(undone.shaded);
    EXPECT_TRUE(undone.dashed);
    EXPECT_EQ(undone.text, before.text);
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_FALSE(lookOf().dashed);
    EXPECT_EQ(lookOf().text, L"onetwo");
}

TEST(HtmlTextCompatibility, PastedObjectsWithTakenIdsAreRenamedInOneUndoStep)
{
    vt::test::CmdDoc d(1);
    Frame* frame = d.AddFrame(0, CRect(150000, 200000, 450000, 300000), L"a b c d");
    Story::CStory& story = *frame->GetStory(0);
    std::vector<DrawObject*> objects;
    for (const auto& [at, id] : {std::pair<size_t, const wchar_t*>{1, L"shape_1"}, {3, L"shape_1"}, {5, L"free"}, {7, L""}}) {
        auto shape = std::make_unique<QuickShape>();
        shape->SetObjectID(id);
        objects.push_back(shape.get());
        Kernel::CPtr<GlyphObject> glyph(new GlyphObject(std::move(shape), &d.doc));
        ASSERT_TRUE(story.InsertPlaceHolder(at, glyph.get()));
    }
    std::set<std::wstring> none = {L"other"};
    // Two pasted objects of one id are kept apart too.
    EXPECT_EQ(RenameClashingIds(&d.doc, none, story), 1);
    EXPECT_EQ(d.Stack().GetSize(), 1);
    EXPECT_EQ(objects[0]->GetObjectID(), L"shape_1");
    EXPECT_NE(objects[1]->GetObjectID(), L"shape_1");
    EXPECT_FALSE(objects[1]->GetObjectID().empty());
    EXPECT_EQ(none.count(objects[1]->GetObjectID()), 1u);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(objects[1]->GetObjectID(), L"shape_1");

    std::set<std::wstring> taken = {L"shape_1", L"free"};
    EXPECT_EQ(RenameClashingIds(&d.doc, taken, story), 3);
    std::set<std::wstring> ids;
    for (DrawObject* object : objects)
        ids.insert(object->GetObjectID());
    EXPECT_EQ(ids.size(), 4u) << "every id apart";
    EXPECT_EQ(ids.count(L"shape_1") + ids.count(L"free"), 0u);
    EXPECT_EQ(objects[3]->GetObjectID(), L"") << "an object without an id is left so";
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(objects[0]->GetObjectID(), L"shape_1");
    EXPECT_EQ(objects[2]->GetObjectID(), L"free");
    ASSERT_TRUE(d.Stack().Redo());
    EXPECT_NE(objects[2]->GetObjectID(), L"free");

    std::set<std::wstring> clear;
    const size_t steps = d.Stack().GetSize();
    EXPECT_EQ(RenameClashingIds(&d.doc, clear, story), 0);
    EXPECT_EQ(d.Stack().GetSize(), steps) << "no clash, no undo step";
}

} // namespace
