#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/RegisterGraphicsClasses.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphFieldVariable.h"
#include "text/GlyphFieldVariableCmd.h"
#include "text/GlyphFieldVariableStore.h"
#include "text/GlyphFieldWizardString.h"
#include "text/RegisterTextClasses.h"
#include "text/ShowVariableVisitor.h"
#include "text/StoryRoot.h"
#include "text/VariableVisitors.h"
#include "text/VisitorFindVariable.h"
#include "TestTextFrame.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

class SiteDocument : public IStoryRootHost {
public:
    CObject* GetDocumentObject() const override { return nullptr; }
    CObject* GetColourSchemeTable() const override { return nullptr; }
    void* GetResourceManager() const override { return nullptr; }
    void* GetMailMergeProvider() const override { return nullptr; }
    GlyphFieldVariableStore* GetSiteVariables() const override { return &variables; }
    mutable GlyphFieldVariableStore variables;
};

} // namespace

TEST(VariableFieldTest, StoresCompareNamesExactly)
{
    GlyphFieldVariableStore store;
    store.Set(L"Price", L"10");
    store.Set(L"price", L"12");
    EXPECT_EQ(store.GetValues().size(), 2u);
    store.Rename(L"Price", L"Cost");
    std::wstring value;
    EXPECT_TRUE(store.Lookup(L"Cost", value));
    EXPECT_EQ(value, L"10");
    EXPECT_FALSE(store.Contains(L"Price"));
    store.Rename(L"Missing", L"Made");
    EXPECT_TRUE(store.Lookup(L"Made", value));
    EXPECT_EQ(value, L"");
    GlyphFieldVariableStore other;
    other.Set(L"price", L"99");
    store.CopyFrom(other);
    EXPECT_TRUE(store.Lookup(L"price", value));
    EXPECT_EQ(value, L"99");
}

TEST(VariableFieldTest, FieldsShowTheirScopesValueUntilRefreshedAndNamesWhereAsked)
{
    SiteDocument site;
    site.variables.Set(L"Town", L"Leeds");
    GetGlobalVariableStore().Set(L"Town", L"Global town");
    Kernel::CPtr<GlyphFieldVariable> local(new GlyphFieldVariable(&site, L"Town", GlyphFieldVariable::kSite));
    Kernel::CPtr<GlyphFieldVariable> global(new GlyphFieldVariable(&site, L"Town", GlyphFieldVariable::kGlobal));
    Kernel::CPtr<GlyphFieldVariable> orphan(new GlyphFieldVariable(nullptr, L"Town", GlyphFieldVariable::kSite));
    Kernel::CPtr<GlyphFieldVariable> other(new GlyphFieldVariable(&site, L"Town", 7));
    EXPECT_EQ(local->Expand(), L"Leeds");
    EXPECT_EQ(global->Expand(), L"Global town");
    EXPECT_EQ(orphan->Expand(), L"");  // a site field outside a document
    EXPECT_EQ(other->Expand(), L"");
    EXPECT_EQ(other->GetDescription(), L"");

    local->SetPrefix(L"in ");
    local->SetPostfix(L".");
    EXPECT_EQ(local->Expand(), L"in Leeds.");
    site.variables.Set(L"Town", L"York");
    EXPECT_EQ(local->Expand(), L"in Leeds.");  // the cached value until refreshed
    EXPECT_EQ(local->GetValue(), L"York");
    local->RefreshValue();
    EXPECT_EQ(local->Expand(), L"in York.");
    site.variables.Remove(L"Town");
    local->RefreshValue();
    EXPECT_EQ(local->Expand(), L"");  // no prefix or postfix around nothing

    Story::CLayout layout;
    EXPECT_TRUE(local->IsHideTrailingBreak(layout));
    layout.Set(Story::CLayout::kShowFieldDescription, true);
    EXPECT_FALSE(local->IsHideTrailingBreak(layout));
    {
        const Story::CGlyphField::ExpandingScope scope(layout);
        EXPECT_EQ(local->Expand(), L"{Site: Town}");
        EXPECT_EQ(global->Expand(), L"{Global: Town}");
    }
    GetGlobalVariableStore().Remove(L"Town");
}

TEST(VariableFieldTest, ShowingVariablesRecomposesOnlyStoriesThatHoldOne)
{
    SiteDocument site;
    site.variables.Set(L"Name", L"WWWWWWW");
    Story::CRoot root(GetTextStoryFactory(), 72);
    TestFrame withField{0, 1}, without{200, 1};
    Kernel::CPtr<FrameLayout> layouts[2];
    TestFrame* frames[2] = {&withField, &without};
    for (int i = 0; i < 2; ++i) {
        Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
        layouts[i] = GetTextStoryFactory()->NewFrameLayout();
        root.Append(story.get());
        story->AppendLayout(layouts[i].get());
        story->SetText(L".");
        layouts[i]->AppendFrame(frames[i]);
    }
    Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(&site, L"Name", GlyphFieldVariable::kSite));
    root.GetStory(0)->InsertPlaceHolder(0, field.get());
    EXPECT_EQ(VisitorFindVariable().Find(*root.GetStory(0)), field.get());
    EXPECT_EQ(VisitorFindVariable().Find(*root.GetStory(1)), nullptr);
    root.FullUpdate();
    const auto width = [&] {
        const Story::CLine& line = withField.Column(0).GetLines().at(0);
        return line.charRight[0] - line.charLeft[0];
    };
    const double valueWidth = width();
    ASSERT_GT(valueWidth, 0);

    ShowVariableVisitor(true).Visit(root);
    EXPECT_TRUE(layouts[0]->IsShowVariable());
    EXPECT_TRUE(layouts[1]->IsShowVariable());
    EXPECT_FALSE(layouts[0]->IsValid());
    EXPECT_TRUE(layouts[1]->IsValid());
    root.FastUpdate();
    EXPECT_LT(width(), valueWidth);  // "{Site: Name}" is narrower than the value

    ShowVariableVisitor(false).Visit(root);
    root.FastUpdate();
    EXPECT_DOUBLE_EQ(width(), valueWidth);
    layouts[0]->RemoveFrame(&withField);
    layouts[1]->RemoveFrame(&without);
}

TEST(VariableFieldTest, FieldsNotesAndIndexMarksAreStoredWithTheirText)
{
    RegisterTextClasses();
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"See  and .");
    Kernel::CPtr<Story::CStory> body = root.GetFactory()->NewStory();
    body->SetText(L"The note says this.");
    root.Append(body.get());
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(1, body.get()));
    note->SetCustomMark(L"*");
    Kernel::CPtr<Story::CGlyphIndex> mark(new Story::CGlyphIndex(L"St Kilda", L"birds"));
    mark->SetSortKeys(L"Saint Kilda", L"", true);
    mark->SetHasRef(false);
    Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(nullptr, L"Town", GlyphFieldVariable::kGlobal));
    field->SetPrefix(L"in ");
    story->InsertPlaceHolder(4, note.get());
    story->InsertPlaceHolder(0, mark.get());
    story->InsertPlaceHolder(story->GetLength() - 1, field.get());
    // A text that a document wrote with an object this program does not know.
    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->GetFork(L"document", true);
    ASSERT_TRUE(root.GetProperties(node));
    EXPECT_EQ(node->GetChildren(L"Story").size(), 1u);  // the note's body goes with its note
    IClassProperty* unknown = node->GetChildren(L"Story")[0]->AddProperty(L"Object");
    unknown->AddAttribute(L"At", CVariant(int64_t(2)));
    unknown->AddAttribute(L"Class", CVariant(std::wstring(L"SomethingElse")));

    Story::CRoot loaded(GetTextStoryFactory(), 72);
    ASSERT_TRUE(loaded.SetProperties(node));
    ASSERT_EQ(loaded.GetStoryCount(), 2u);
    const Story::CStory& text = *loaded.GetStory(0);
    EXPECT_EQ(text.GetText(), story->GetText());
    EXPECT_EQ(text.GetPlaceHolders().size(), 3u);
    const auto* readMark = dynamic_cast<const Story::CGlyphIndex*>(text.GetPlaceHolder(0));
    ASSERT_NE(readMark, nullptr);
    EXPECT_EQ(readMark->GetEntry(), L"St Kilda");
    EXPECT_EQ(readMark->GetSubEntry(), L"birds");
    EXPECT_EQ(readMark->GetSortKey(), L"Saint Kilda");
    EXPECT_FALSE(readMark->HasRef());
    const auto* readNote = dynamic_cast<const Story::CGlyphNote*>(text.GetPlaceHolder(5));
    ASSERT_NE(readNote, nullptr);
    EXPECT_EQ(readNote->GetExpandText(), L"*");
    EXPECT_EQ(readNote->GetNoteType(), 1);
    EXPECT_EQ(readNote->GetBody()->GetText(), L"The note says this.");
    EXPECT_EQ(loaded.GetStory(1), readNote->GetBody());
    const auto* readField = dynamic_cast<const GlyphFieldVariable*>(text.GetPlaceHolder(text.GetLength() - 2));
    ASSERT_NE(readField, nullptr);
    EXPECT_TRUE(readField->IsEqual(*field));
    EXPECT_EQ(readField->GetScope(), GlyphFieldVariable::kGlobal);
}

TEST(VariableFieldTest, EditingAStoreCarriesIntoTheTextAndUndoes)
{
    SiteDocument site;
    site.variables.Set(L"Price", L"10");
    site.variables.Set(L"price", L"lower");
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"a b c d");
    Kernel::CPtr<GlyphFieldVariable> upper(new GlyphFieldVariable(&site, L"Price", GlyphFieldVariable::kSite));
    Kernel::CPtr<GlyphFieldVariable> lower(new GlyphFieldVariable(&site, L"price", GlyphFieldVariable::kSite));
    Kernel::CPtr<GlyphFieldVariable> global(new GlyphFieldVariable(&site, L"Price", GlyphFieldVariable::kGlobal));
    story->InsertPlaceHolder(6, global.get());
    story->InsertPlaceHolder(4, lower.get());
    story->InsertPlaceHolder(2, upper.get());
    EXPECT_EQ(VariableVisitors::FindAll(root, L"PRICE", GlyphFieldVariable::kSite).size(), 2u);  // case aside
    EXPECT_EQ(VariableVisitors::Find(root, L"price", GlyphFieldVariable::kSite), lower.get());
    EXPECT_EQ(VariableVisitors::FindAll(root, L"", 0).size(), 3u);

    // A new value reaches the fields of its scope only.
    std::vector<Kernel::CPtr<Story::CCmd>> steps;
    const auto sink = [&](Story::CCmd* step) { steps.emplace_back(step); };
    GlyphFieldVariableCmd change(&root, site.variables, GlyphFieldVariable::kSite);
    change.ChangeVariable(L"Price", L"12");
    change.Do(sink);
    EXPECT_EQ(upper->Expand(), L"12");
    EXPECT_EQ(global->Expand(), L"");
    change.Undo();
    std::wstring value;
    ASSERT_TRUE(site.variables.Lookup(L"Price", value));
    EXPECT_EQ(value, L"10");
    EXPECT_EQ(upper->Expand(), L"10");

    // Renaming renames the fields that match without regard to case.
    GlyphFieldVariableCmd rename(&root, site.variables, GlyphFieldVariable::kSite);
    rename.RenameVariable(L"Price", L"Cost");
    rename.Do(sink);
    EXPECT_EQ(upper->GetName(), L"Cost");
    EXPECT_EQ(lower->GetName(), L"Cost");
    EXPECT_EQ(global->GetName(), L"Price");
    rename.Undo();
    EXPECT_EQ(upper->GetName(), L"Price");
    EXPECT_TRUE(site.variables.Contains(L"Price"));

    // Removing deletes the fields through a text step of its own.
    GlyphFieldVariableCmd removal(&root, site.variables, GlyphFieldVariable::kSite);
    removal.RemoveVariable(L"Price");
    removal.Do(sink);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(story->GetText(), L"a b c \uFFFCd");
    EXPECT_FALSE(site.variables.Contains(L"Price"));
    steps[0]->Undo();
    removal.Undo();
    EXPECT_EQ(story->GetText().size(), 10u);
    EXPECT_TRUE(site.variables.Lookup(L"Price", value));
    EXPECT_EQ(value, L"10");
    EXPECT_EQ(story->GetPlaceHolder(2), upper.get());
}

TEST(VariableFieldTest, GlobalVariablesKeepToTheirFile)
{
    const auto file = std::filesystem::temp_directory_path() / ("vt-variables-" + std::to_string(::getpid()) + ".zip");
    GetGlobalVariableStore().Clear();
    GetGlobalVariableStore().Set(L"Company", L"Veltora Ltd");
    ASSERT_TRUE(SaveGlobalVariables(file));
    GetGlobalVariableStore().Clear();
    LoadGlobalVariables(file);
    std::wstring value;
    ASSERT_TRUE(GetGlobalVariableStore().Lookup(L"Company", value));
    EXPECT_EQ(value, L"Veltora Ltd");
    {
        std::ofstream(file, std::ios::trunc) << "not a package";
    }
    LoadGlobalVariables(file);
    EXPECT_TRUE(GetGlobalVariableStore().GetValues().empty());
    std::filesystem::remove(file);
}

TEST(VariableFieldTest, TheArchiveKeepsFieldsAndNoteBodiesOnce)
{
    // The text factory's default attributes hold fills of the graphics library.
    OrvelGDI::RegisterGraphicsClasses();
    RegisterTextClasses();
    Story::CRoot root(GetTextStoryFactory(), 72);
    Kernel::CPtr<Story::CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"Year .");
    Kernel::CPtr<Story::CStory> body = root.GetFactory()->NewStory();
    body->SetText(L"Noted.");
    root.Append(body.get());
    Kernel::CPtr<Story::CGlyphNote> note(new Story::CGlyphNote(0, body.get()));
    Kernel::CPtr<GlyphFieldWizardString> year(new GlyphFieldWizardString(L"Calendar Year", L"2027"));
    year->SetPrefix(L"(");
    story->InsertPlaceHolder(5, year.get());
    story->InsertPlaceHolder(0, note.get());

    Story::CRoot loaded(GetTextStoryFactory(), 72);
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        root.Serialize(ar);
        ar.Close();
    }
    CMemFile in(file.Detach());
    CArchive ar(&in, CArchive::load);
    loaded.Serialize(ar);
    ASSERT_EQ(loaded.GetStoryCount(), 2u);  // the body once, after its note's story
    const Story::CStory& text = *loaded.GetStory(0);
    const auto* readNote = dynamic_cast<const Story::CGlyphNote*>(text.GetPlaceHolder(0));
    ASSERT_NE(readNote, nullptr);
    EXPECT_EQ(readNote->GetBody(), loaded.GetStory(1));
    EXPECT_EQ(readNote->GetBody()->GetText(), body->GetText());
    const auto* readYear = dynamic_cast<const GlyphFieldWizardString*>(text.GetPlaceHolder(6));
    ASSERT_NE(readYear, nullptr);
    EXPECT_TRUE(readYear->IsEqual(*year));
}

TEST(VariableFieldClone, ACopiedStoryHasItsOwnCopyOfEachField)
{
    RegisterTextClasses();
    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"ab");
    Kernel::CPtr<GlyphFieldVariable> field(new GlyphFieldVariable(nullptr, L"Phone", GlyphFieldVariable::kGlobal));
    field->SetPrefix(L"Tel. ");
    ASSERT_TRUE(story->InsertPlaceHolder(1, field.get()));

    Kernel::CPtr<Story::CStory> copy = story->Clone();
    ASSERT_EQ(copy->GetText(), story->GetText());
    ASSERT_EQ(copy->GetPlaceHolders().size(), 1u);
    const auto& [offset, object] = *copy->GetPlaceHolders().begin();
    EXPECT_EQ(offset, 1u);
    EXPECT_NE(object.get(), field.get()) << "two stories never share one field";
    const auto* copied = dynamic_cast<const GlyphFieldVariable*>(object.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->IsEqual(*field));
}
