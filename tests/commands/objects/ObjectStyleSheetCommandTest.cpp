// The document's object-style sheet changed through its one command: styles
// and categories added, renamed, deleted and moved, and a style's content
// replaced, each undone and redone.
#include "../CommandTestDoc.h"
#include "../SameSaved.h"

#include "attributes/ObStyle.h"
#include "attributes/ObStyleAtt_Fill.h"
#include "attributes/ObStyleCategory.h"
#include "attributes/ObStyleSheet.h"
#include "commands/objects/ObjectStyleSheetCmd.h"
#include "platform/graphics/CFillSolid.h"
#include "platform/graphics/CRGBColour.h"
#include "visitors/ObjectStyleVisitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using vt::test::CmdDoc;
using Cmd = ObjectStyleSheetCmd;

namespace {

OCCryptoID Id(uint32_t n)
{
    return OCCryptoID::FromDWORD(n);
}

Kernel::CPtr<ObStyle> Style(const wchar_t* label)
{
    Kernel::CPtr<ObStyle> style(new ObStyle());
    style->SetLabel(label);
    return style;
}

struct SheetScene {
    CmdDoc d{1};
    ObStyleSheet* sheet = Cmd::DocumentSheet(&d.doc);
    ObStyleSheet library{false}; // stands in for the application's library
    Kernel::CPtr<ObStyleCategory> shapes{new ObStyleCategory(L"Shapes", Id(1), false)};
    Kernel::CPtr<ObStyleCategory> lines{new ObStyleCategory(L"Lines", Id(2), false)};
    Kernel::CPtr<ObStyle> red = Style(L"Red");
    Kernel::CPtr<ObStyle> blue = Style(L"Blue");
    Kernel::CPtr<ObStyle> thin = Style(L"Thin");
    std::vector<QuickShape*> shapesOnPage;
    // Shapes holds Red and Blue, Lines holds Thin; three shapes use Red, one
    // Blue, one Thin, one none.
    SheetScene()
    {
        shapes->AddStyle(red);
        shapes->AddStyle(blue);
        lines->AddStyle(thin);
        sheet->AddCategory(shapes);
        sheet->AddCategory(lines);
        for (int i = 0; i < 6; ++i)
            shapesOnPage.push_back(d.AddShape(0, CRect(i * 10000, 0, i * 10000 + 5000, 5000)));
        ObStyle* uses[] = {red.get(), red.get(), blue.get(), red.get(), thin.get(), nullptr};
        for (int i = 0; i < 6; ++i)
            shapesOnPage[i]->SetObjectStyle(uses[i]);
    }
    std::vector<ObStyle*> Uses() const
    {
        std::vector<ObStyle*> all;
        for (QuickShape* s : shapesOnPage)
            all.push_back(s->GetObjectStyle());
        return all;
    }
    static std::vector<std::wstring> Names(const ObStyleCategory& category)
    {
        std::vector<std::wstring> names;
        for (const auto& style : category.GetStyles())
            names.push_back(style->GetLabel());
        return names;
    }
    void Run(Cmd* command) { d.Run(Kernel::CPtr<DocumentCmd>(command)); }
    // Undo and redo twice, checking the undone and the done state each time.
    void UndoRedo(const std::function<void()>& done, const std::function<void()>& undone)
    {
        done();
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(d.Stack().Undo());
            undone();
            ASSERT_TRUE(d.Stack().Redo());
            done();
        }
    }
};

} // namespace

TEST(ObjectStyleSheetCommand, DeletingAStyleTakesItOffItsObjectsAndUndoGivesItBack)
{
    SheetScene s;
    ObStyle* R = s.red.get();
    ObStyle* B = s.blue.get();
    ObStyle* T = s.thin.get();
    auto* command = new Cmd(R, Cmd::kDeleteStyle, &s.d.doc, s.shapes.get());
    s.Run(command);
    EXPECT_EQ(command->GetDescription(0), L"Delete Object Style");
    s.UndoRedo(
        [&] {
            EXPECT_EQ(SheetScene::Names(*s.shapes), (std::vector<std::wstring>{L"Blue"}));
            EXPECT_EQ(s.Uses(), (std::vector<ObStyle*>{nullptr, nullptr, B, nullptr, T, nullptr}));
        },
        [&] {
            EXPECT_TRUE(s.shapes->HasStyle(R->GetStyleItemId()));
            EXPECT_EQ(s.Uses(), (std::vector<ObStyle*>{R, R, B, R, T, nullptr}));
        });
}

TEST(ObjectStyleSheetCommand, DeletingACategoryGivesEachObjectItsOwnStyleBackOnUndo)
{
    SheetScene s;
    ObStyle* R = s.red.get();
    ObStyle* B = s.blue.get();
    ObStyle* T = s.thin.get();
    s.d.log.Take();
    s.Run(new Cmd(s.shapes.get(), Cmd::kDeleteCategory, &s.d.doc, nullptr));
    EXPECT_EQ(s.d.log.Count(Cmd::kCategoryRemoved), 2);
    EXPECT_EQ(s.d.log.Count(Cmd::kStyleRemoved), 1);
    s.UndoRedo(
        [&] {
            ASSERT_EQ(s.sheet->GetCategories().size(), 1u);
            EXPECT_EQ(s.sheet->GetCategories()[0].get(), s.lines.get());
            EXPECT_EQ(s.Uses(), (std::vector<ObStyle*>{nullptr, nullptr, nullptr, nullptr, T, nullptr}));
        },
        [&] {
            EXPECT_NE(s.sheet->FindChildCategory(Id(1)), nullptr);
            EXPECT_EQ(s.Uses(), (std::vector<ObStyle*>{R, R, B, R, T, nullptr}));
        });
}

TEST(ObjectStyleSheetCommand, ARefusedCategoryRemovalIsAnEmptyStep)
{
    SheetScene s;
    // Lines is not a child of Shapes: the removal is refused.
    auto* command = new Cmd(s.lines.get(), Cmd::kDeleteCategory, &s.d.doc, s.shapes.get());
    s.Run(command);
    EXPECT_EQ(command->GetKind(), Cmd::kNothing);
    EXPECT_EQ(command->GetDescription(0), L"Edit Object Style Palette");
    auto whole = [&] {
        EXPECT_EQ(s.sheet->GetCategories().size(), 2u);
        EXPECT_EQ(s.Uses()[4], s.thin.get());
    };
    s.UndoRedo(whole, whole);
}

TEST(ObjectStyleSheetCommand, HintsFollowTheOverrideAndTheSwitch)
{
    SheetScene s;
    s.d.log.Take();
    auto* rename = new Cmd(s.shapes.get(), L"Solids", Cmd::kRenameCategory, &s.d.doc);
    rename->SetHintOptions(true, 90);
    s.Run(rename);
    ASSERT_TRUE(s.d.Stack().Undo());
    std::vector<int> hints = s.d.log.Take();
    EXPECT_EQ(std::count(hints.begin(), hints.end(), 90), 2);
    EXPECT_EQ(std::count(hints.begin(), hints.end(), int(Cmd::kCategoryRenamed)), 0);
    EXPECT_EQ(s.shapes->GetName(), L"Shapes");

    auto* quiet = new Cmd(s.shapes.get(), L"Solids", Cmd::kRenameCategory, &s.d.doc);
    quiet->SetHintOptions(false, 0);
    s.Run(quiet);
    EXPECT_EQ(s.shapes->GetName(), L"Solids");
    hints = s.d.log.Take();
    for (int h : {90, int(Cmd::kCategoryRenamed)})
        EXPECT_EQ(std::count(hints.begin(), hints.end(), h), 0) << h;
}

TEST(ObjectStyleSheetCommand, AddingAndRenamingStyles)
{
    SheetScene s;
    // A style without an id gets one before it enters the category.
    Kernel::CPtr<ObStyle> fresh = Style(L"Fresh");
    fresh->SetStyleItemId(OCCryptoID());
    s.Run(new Cmd(fresh.get(), Cmd::kAddStyle, &s.d.doc, s.lines.get()));
    EXPECT_FALSE(fresh->GetStyleItemId().IsNull());
    const OCCryptoID given = fresh->GetStyleItemId();
    s.UndoRedo([&] { EXPECT_EQ(SheetScene::Names(*s.lines), (std::vector<std::wstring>{L"Thin", L"Fresh"})); },
               [&] { EXPECT_EQ(SheetScene::Names(*s.lines), (std::vector<std::wstring>{L"Thin"})); });
    EXPECT_EQ(fresh->GetStyleItemId(), given) << "redo keeps the id";

    // Renaming the sheet's style of an id: the same style object is renamed.
    s.Run(new Cmd(*s.blue, {Id(1)}, L"Navy", Cmd::kRenameStyle, &s.d.doc, &s.library));
    s.UndoRedo([&] { EXPECT_EQ(s.blue->GetLabel(), L"Navy"); }, [&] { EXPECT_EQ(s.blue->GetLabel(), L"Blue"); });
}

TEST(ObjectStyleSheetCommand, MovingStylesAndCategories)
{
    SheetScene s;
    // The library knows a category "Bold" below "Lines", which the document
    // lacks: the move makes it at construction.
    Kernel::CPtr<ObStyleCategory> libLines(new ObStyleCategory(L"Lines", Id(2), true));
    libLines->AddCategory(Kernel::CPtr<ObStyleCategory>(new ObStyleCategory(L"Bold", Id(3), true)));
    s.library.AddCategory(libLines);
    auto* move = new Cmd(*s.red, {Id(1)}, {Id(2), Id(3)}, &s.d.doc, &s.library);
    ObStyleCategory* bold = s.sheet->FindByIdPath({Id(2), Id(3)});
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->GetName(), L"Bold");
    s.Run(move);
    s.UndoRedo(
        [&] {
            EXPECT_EQ(SheetScene::Names(*s.shapes), (std::vector<std::wstring>{L"Blue"}));
            EXPECT_EQ(SheetScene::Names(*bold), (std::vector<std::wstring>{L"Red"}));
            EXPECT_EQ(s.Uses()[0], s.red.get()) << "objects keep the moved style";
        },
        [&] {
            EXPECT_TRUE(s.shapes->HasStyle(s.red->GetStyleItemId()));
            EXPECT_TRUE(bold->GetStyles().empty());
        });

    // A style moved onto its own category, and a category moved into its own
    // child or its own parent, change nothing (and lose nothing).
    std::vector<Cmd*> refused = {new Cmd(*s.thin, {Id(2)}, {Id(2)}, &s.d.doc, &s.library),
                                 new Cmd({Id(2)}, {Id(2), Id(3)}, &s.d.doc, &s.library),
                                 new Cmd({Id(2)}, {Id(2)}, &s.d.doc, &s.library),
                                 new Cmd({Id(2), Id(3)}, {Id(2)}, &s.d.doc, &s.library)};
    for (Cmd* command : refused) {
        s.Run(command);
        EXPECT_EQ(command->GetKind(), Cmd::kNothing);
        EXPECT_EQ(SheetScene::Names(*s.lines), (std::vector<std::wstring>{L"Thin"}));
        EXPECT_EQ(s.sheet->FindByIdPath({Id(2), Id(3)}), bold);
        EXPECT_EQ(s.sheet->GetCategories().size(), 2u);
    }

    // Bold moved to the top of the sheet.
    s.Run(new Cmd({Id(2), Id(3)}, {}, &s.d.doc, &s.library));
    s.UndoRedo(
        [&] {
            EXPECT_EQ(s.sheet->FindChildCategory(Id(3)), bold);
            EXPECT_EQ(s.lines->FindChildCategory(Id(3)), nullptr);
        },
        [&] {
            EXPECT_EQ(s.sheet->FindChildCategory(Id(3)), nullptr);
            EXPECT_EQ(s.lines->FindChildCategory(Id(3)), bold);
        });
}

TEST(ObjectStyleSheetCommand, HiddenIdsAndAddedCategories)
{
    SheetScene s;
    s.Run(new Cmd(Id(7), Cmd::kHideStyleId, &s.d.doc));
    s.UndoRedo([&] { EXPECT_TRUE(s.sheet->IsStyleHidden(Id(7))); },
               [&] { EXPECT_FALSE(s.sheet->IsStyleHidden(Id(7))); });
    s.Run(new Cmd(Id(8), Cmd::kHideCategoryId, &s.d.doc));
    s.UndoRedo([&] { EXPECT_TRUE(s.sheet->IsCategoryHidden(Id(8))); },
               [&] { EXPECT_FALSE(s.sheet->IsCategoryHidden(Id(8))); });

    Kernel::CPtr<ObStyleCategory> sub(new ObStyleCategory(L"Sub", OCCryptoID(), false));
    s.Run(new Cmd(sub.get(), Cmd::kAddCategory, &s.d.doc, s.shapes.get()));
    EXPECT_FALSE(sub->GetId().IsNull());
    s.UndoRedo([&] { EXPECT_EQ(s.shapes->FindChildCategory(sub->GetId()), sub.get()); },
               [&] { EXPECT_TRUE(s.shapes->GetCategories().empty()); });
}

TEST(ObjectStyleSheetCommand, ReplacedContentIsGivenAgainToTheStylesObjectsInTheSameStep)
{
    SheetScene s;
    Kernel::CPtr<ObStyle> content(new ObStyle(*s.red));
    content->SetLabel(L"Red, edited");
    const OrvelGDI::CFillSolid green{OrvelGDI::CRGBColour(0x00FF00)};
    content->SetAtt(std::make_unique<ObStyleAtt_BrushFill>(&green), true);
    // A document walk makes the typed spreads (a known fault of the walk):
    // walk once first, so the saved forms differ only by the edit.
    ObjectStyleVisitor(nullptr, nullptr, nullptr, false).VisitDocument(&s.d.doc);
    const std::string before = s.d.Saved();
    CmdTransaction transaction;
    transaction.Open(&s.d.doc);
    auto* edit = new Cmd(s.red.get(), *content, &s.d.doc, &transaction);
    edit->SetReapply(true);
    transaction.DoDocumentCmd(Kernel::CPtr<DocumentCmd>(edit));
    transaction.Close();
    EXPECT_EQ(edit->GetDescription(0), L"Edit Object Style Palette");
    EXPECT_EQ(s.d.Stack().GetSize(), 1) << "one undo step";
    const std::string after = s.d.Saved();
    vt::test::UndoRedoTwice(
        s.d, before, after,
        [&] {
            EXPECT_EQ(s.red->GetLabel(), L"Red, edited");
            for (int i : {0, 1, 3})
                EXPECT_TRUE(*s.shapesOnPage[i]->GetBrushFill() == green) << i;
            EXPECT_FALSE(*s.shapesOnPage[2]->GetBrushFill() == green);
        },
        [&] {
            EXPECT_EQ(s.red->GetLabel(), L"Red");
            EXPECT_FALSE(s.red->HasAtt(ObStyle::kObjectFill));
        });
}
