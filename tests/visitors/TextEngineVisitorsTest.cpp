#include "../platform/story/ComposeSupport.h"
#include "ModelSite.h"

#include "platform/common/font/OCFontMap.h"
#include "platform/story/CGlyphField.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CStyleSheet.h"
#include "text/FindGlyphs.h"
#include "visitors/HeaderFooterVisitorString.h"
#include "visitors/IFontExportTreatment.h"
#include "visitors/LayoutBBoxVisitor.h"
#include "visitors/PowerFieldVisitor.h"
#include "visitors/StoryFontFaceStrictVisitor.h"
#include "visitors/TypefaceVisitor.h"
#include "visitors/UsedStylesVisitor.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace Story;
using story_test::Flow;

namespace {

class Box : public CGlyphPlaceHolder {
public:
    double GetWidth() const override { return 20; }
    double GetAscent() const override { return 10; }
};

class DateField : public CGlyphField {
public:
    std::wstring Expand() const override { return L"17 December"; }
};

class PageNumberField : public CGlyphField {
public:
    std::wstring Expand() const override { return L"3"; }
};

class CrossReference : public CGlyphField {
public:
    std::wstring Expand() const override { return L"see page 2"; }
};

class MergeField : public CGlyphField {
public:
    std::wstring Expand() const override { return L"<<Name>>"; }
};

void RegisterFieldKinds()
{
    FindGlyphs::RegisterKind(FindGlyphs::kMergeField, [](const CGlyphPlaceHolder& glyph) {
        return dynamic_cast<const MergeField*>(&glyph) != nullptr;
    });
    FindGlyphs::RegisterKind(FindGlyphs::kPageNumberField, [](const CGlyphPlaceHolder& glyph) {
        return dynamic_cast<const PageNumberField*>(&glyph) != nullptr;
    });
    FindGlyphs::RegisterKind(FindGlyphs::kCrossReference, [](const CGlyphPlaceHolder& glyph) {
        return dynamic_cast<const CrossReference*>(&glyph) != nullptr;
    });
}

class FontTreatments : public IFontExportTreatment {
public:
    bool GetTreatment(const std::wstring& face, Treatment& treatment) const override
    {
        auto it = fonts.find(face);
        if (it == fonts.end())
            return false;
        treatment = it->second;
        return true;
    }
    std::map<std::wstring, Treatment> fonts{{L"DejaVu Sans", kWebSafe}, {L"Raster Face", kRasterize},
                                            {L"Checked Face", kResolveInChecker}};
};

class RunRecorder : public StoryAttsVisitor {
public:
    std::vector<std::wstring> faces;
    int items = 0;

protected:
    void OnGlyphAtts(const CGlyphAtts& atts) override { faces.push_back(atts.fontName); }
    void OnRunItem(CGlyphPlaceHolder&) override { ++items; }
};

} // namespace

TEST(StoryAttsVisitor, ReportsEachComposedRunAndItsObject)
{
    Flow flow(L"one two three", {CRect(0, 0, 400, 100), CRect(0, 200, 400, 300)});
    flow.SetGlyph(4, 7, GlyphAttNo::kFontName, CVariant(std::wstring(L"Raster Face")));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(3, new Box));
    flow.Compose();

    RunRecorder recorder;
    EXPECT_EQ(recorder.GetLastAtts(), nullptr);
    recorder.VisitColumns(*flow.layout);
    EXPECT_EQ(recorder.items, 1);
    EXPECT_NE(std::find(recorder.faces.begin(), recorder.faces.end(), L"Raster Face"), recorder.faces.end());
    ASSERT_NE(recorder.GetLastAtts(), nullptr);
    EXPECT_EQ(recorder.GetLastAtts()->fontName, L"DejaVu Sans"); // "three" comes last
}

TEST(StoryFontFaceStrictVisitor, FindsOnlyFontsPublishedAsPictures)
{
    struct Case {
        const wchar_t* face; // of the middle word; null leaves the default
        bool composed;
        bool found;
    } const cases[] = {
        {nullptr, true, false},
        {L"Raster Face", true, true},
        {L"Checked Face", true, false},
        {L"Not Installed Face", true, false},
        {L"Raster Face", false, false}, // text not laid out is not exported as text either
    };
    const FontTreatments fonts;
    for (const Case& c : cases) {
        Flow flow(L"one two three");
        if (c.face)
            flow.SetGlyph(4, 7, GlyphAttNo::kFontName, CVariant(std::wstring(c.face)));
        if (c.composed)
            flow.Compose();
        StoryFontFaceStrictVisitor strict(fonts);
        strict.VisitColumns(*flow.layout);
        EXPECT_EQ(strict.IsFound(), c.found) << (c.face ? c.face : L"default") << c.composed;
    }
}

TEST(LayoutBBoxVisitor, UnitesTheLinesVisited)
{
    Flow flow(L"first paragraph\nsecond paragraph\nthird", {CRect(10, 20, 110, 36), CRect(200, 300, 300, 1000)});

    LayoutBBoxVisitor none;
    none.Walk(*flow.layout); // nothing composed: no lines
    EXPECT_TRUE(none.GetBoundingBox().IsRectNull());

    flow.Compose();
    ASSERT_FALSE(flow.Lines(0).empty());
    ASSERT_FALSE(flow.Lines(1).empty());
    LayoutBBoxVisitor all;
    all.Walk(*flow.layout);
    const CRect box = all.GetBoundingBox();
    EXPECT_LE(box.left, 10);
    EXPECT_LE(box.top, static_cast<int>(flow.Lines(0).front().top));
    EXPECT_GE(box.right, static_cast<int>(flow.Lines(1).front().right));
    EXPECT_GE(box.bottom, static_cast<int>(flow.Lines(1).back().bottom));
    EXPECT_LT(box.bottom, 1000); // the lines, not the column

    LayoutBBoxVisitor first;
    first.Walk(flow.Column(0));
    EXPECT_LT(first.GetBoundingBox().right, 200);
    EXPECT_LT(first.GetBoundingBox().bottom, box.bottom);
}

TEST(HeaderFooterVisitorString, ShowsPageNumbersByNameAndDropsOtherFields)
{
    RegisterFieldKinds();
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"Page  of site\nnext");
    ASSERT_TRUE(story->InsertPlaceHolder(5, new PageNumberField));
    ASSERT_TRUE(story->InsertPlaceHolder(0, new DateField));
    ASSERT_TRUE(story->InsertPlaceHolder(3, new Box));

    struct Case {
        size_t from, to;
        const wchar_t* text;
    } const cases[] = {
        {0, story->GetLength(), L"Page <Page Number> of sitenext"},
        {0, 1, L""},                        // a date shows nothing
        {1, 8, L"Page <Page Number>"},      // nor does an object
        {8, 8, L""},
    };
    for (const Case& c : cases) {
        HeaderFooterVisitorString text;
        text.VisitRange(*story, c.from, c.to);
        EXPECT_EQ(text.GetText(), c.text) << c.from << ".." << c.to;
    }
}

namespace {

// Normal <- Body <- Heading, Body <- Quote, Strong <- Emphasis, and a
// character style used nowhere.
Kernel::CPtr<CStyleSheet> Sheet()
{
    Kernel::CPtr<CStyleSheet> sheet(new CStyleSheet);
    for (const wchar_t* name : {L"Normal", L"Body", L"Heading", L"Quote"})
        sheet->AddStyle(name, CStyleSheet::Kind::Paragraph);
    for (const wchar_t* name : {L"Strong", L"Emphasis", L"Unused"})
        sheet->AddStyle(name, CStyleSheet::Kind::Character);
    EXPECT_TRUE(sheet->SetBasedOn(L"Body", L"Normal"));
    EXPECT_TRUE(sheet->SetBasedOn(L"Heading", L"Body"));
    EXPECT_TRUE(sheet->SetBasedOn(L"Quote", L"Body"));
    EXPECT_TRUE(sheet->SetBasedOn(L"Emphasis", L"Strong"));
    return sheet;
}

void SetStyles(CStory& story, size_t from, size_t to, const wchar_t* para, const wchar_t* glyph)
{
    if (para) {
        CParaAttsDelta change;
        change.SetStyleName(para);
        story.ApplyDelta(from, to, change);
    }
    if (glyph) {
        CGlyphAttsDelta change;
        change.SetStyleName(glyph);
        story.ApplyDelta(from, to, change);
    }
}

} // namespace

TEST(UsedStylesVisitor, CollectsUsedStylesWithTheirBasesOnce)
{
    auto sheet = Sheet();
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"Title\nQuoted words\nplain");
    SetStyles(*story, 0, 5, L"Heading", nullptr);
    SetStyles(*story, 6, 18, L"Quote", nullptr);
    SetStyles(*story, 13, 18, nullptr, L"Emphasis");

    using Set = std::set<std::wstring>;
    struct Case {
        bool follow, para, glyph;
        Set expected;
    } const cases[] = {
        {true, true, true, {L"Heading", L"Body", L"Normal", L"Quote", L"Emphasis", L"Strong"}},
        {false, true, true, {L"Heading", L"Quote", L"Emphasis"}},
        {true, true, false, {L"Heading", L"Body", L"Normal", L"Quote"}},
        {true, false, true, {L"Emphasis", L"Strong"}},
    };
    for (const Case& c : cases) {
        UsedStylesVisitor used(sheet.get(), c.follow, c.para, c.glyph);
        used.Walk(*story);
        EXPECT_EQ(used.GetStyles(), c.expected) << c.follow << c.para << c.glyph;
    }

    // A name the sheet does not hold is kept and ends its chain.
    UsedStylesVisitor loose(sheet.get(), true, true, true);
    loose.AddStyle(L"Imported");
    EXPECT_EQ(loose.GetStyles(), Set{L"Imported"});
}

TEST(UsedStylesVisitor, AddsTheDefaultsOfTheSheetAndOfTheSettings)
{
    auto sheet = Sheet();
    CGlyphAttsDelta glyph;
    glyph.SetStyleName(L"Strong");
    CParaAttsDelta para;
    para.SetStyleName(L"Normal");
    sheet->SetDefaults(glyph, para);

    CParaAttsDelta frame, table;
    frame.SetStyleName(L"Body");
    table.SetStyleName(L"Quote");
    CGlyphAttsDelta art;
    art.SetStyleName(L"Emphasis");
    const std::vector<UsedStylesVisitor::TextDefaults> settings{{nullptr, &frame}, {&art, nullptr}, {nullptr, &table}};

    UsedStylesVisitor paragraphs(sheet.get(), false, true, false);
    paragraphs.AddDefaultStyles(settings);
    EXPECT_EQ(paragraphs.GetStyles(), (std::set<std::wstring>{L"Normal", L"Body", L"Quote"}));

    UsedStylesVisitor characters(sheet.get(), true, false, true);
    characters.AddDefaultStyles(settings);
    EXPECT_EQ(characters.GetStyles(), (std::set<std::wstring>{L"Strong", L"Emphasis"}));
}

TEST(PowerFieldVisitor, CollectsPageFieldsFromTheFirstChangedPageOn)
{
    RegisterFieldKinds();
    vt::test::ModelSite site;
    const int pages = site.doc.GetPageCount();
    ASSERT_GE(pages, 3);
    // One line per column: "one" on page 1, "two" on page 2.
    Flow flow(L"one\ntwo", {CRect(0, 0, 400, 20), CRect(0, 100, 400, 120)});
    ASSERT_TRUE(flow.story->InsertPlaceHolder(3, new PageNumberField));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(8, new PageNumberField));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(0, new DateField));
    flow.Column(0).SetPageNumber(1);
    flow.Column(1).SetPageNumber(2);
    flow.Compose();
    ASSERT_EQ(flow.Column(1).GetStart(), 6u);
    Kernel::CPtr<CStory> plain = flow.factory.NewStory();
    plain->SetText(L"no fields");
    flow.root.Append(plain.get());
    Kernel::CPtr<CStory> unplaced = flow.factory.NewStory();
    unplaced->SetText(L"page ");
    ASSERT_TRUE(unplaced->InsertPlaceHolder(5, new PageNumberField));
    flow.root.Append(unplaced.get());
    site.doc.SetStoryRoot(&flow.root);

    struct Case {
        int threshold;
        std::vector<size_t> offsets; // of the first story's fields
        int allFields;
    } const cases[] = {
        {-1, {0, 4, 9}, 4}, // every field of any kind, laid out or not
        {0, {4, 9}, 2},
        {1, {9}, 1},
        {pages - 1, {}, 0}, // no page after the last one can change
    };
    for (const Case& c : cases) {
        PowerFieldVisitor fields(c.threshold);
        fields.Collect(site.doc);
        EXPECT_EQ(static_cast<int>(fields.GetAllFields().size()), c.allFields) << c.threshold;
        if (c.allFields == 0) {
            EXPECT_EQ(fields.GetStoryCount(), 0);
            continue;
        }
        ASSERT_EQ(fields.GetStoryCount(), 3) << c.threshold; // a list for every story, empty or not
        ASSERT_EQ(fields.GetFieldCount(0), static_cast<int>(c.offsets.size())) << c.threshold;
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            const PowerFieldVisitor::Entry* entry = fields.GetField(0, static_cast<int>(i));
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->story, flow.story.get());
            EXPECT_EQ(entry->field.offset, c.offsets[i]);
            EXPECT_EQ(entry->field.glyph, flow.story->GetPlaceHolder(c.offsets[i]));
            EXPECT_EQ(entry->paragraph, c.offsets[i] < 5 ? 0u : 1u);
        }
        EXPECT_EQ(fields.GetFieldCount(1), 0);
        EXPECT_EQ(fields.GetFieldCount(2), c.threshold < 0 ? 1 : 0);
        EXPECT_EQ(fields.GetFieldCount(3), 0);
        EXPECT_EQ(fields.GetField(0, -1), nullptr);
        EXPECT_EQ(fields.GetField(7, 0), nullptr);
    }
    site.doc.SetStoryRoot(nullptr);
}

TEST(PowerFieldVisitor, IndexMarksAndPageOrMergeFieldTests)
{
    RegisterFieldKinds();
    Flow flow(L"entry and more");
    ASSERT_TRUE(flow.story->InsertPlaceHolder(5, new CGlyphIndex(L"entry")));
    ASSERT_TRUE(flow.story->InsertPlaceHolder(0, new PageNumberField));
    MarkIndexVisitor marks;
    marks.CollectStory(*flow.story);
    ASSERT_EQ(marks.GetFieldCount(0), 1);
    EXPECT_EQ(marks.GetField(0, 0)->field.offset, 6u);

    Kernel::CPtr<CStory> body(new CStory);
    body->SetText(L"see ");
    ASSERT_TRUE(body->InsertPlaceHolder(4, new CrossReference));
    Kernel::CPtr<CStory> text(new CStory);
    text->SetText(L"noted");
    ASSERT_TRUE(text->InsertPlaceHolder(5, new CGlyphNote(0, body.get())));
    EXPECT_TRUE(StoryHasPageFields(*flow.story, false));
    EXPECT_TRUE(StoryHasPageFields(*body, false)); // a cross-reference counts
    EXPECT_FALSE(StoryHasPageFields(*text, false));
    EXPECT_TRUE(StoryHasPageFields(*text, true)); // through the note
    EXPECT_FALSE(StoryHasMergeFields(*flow.story));
    ASSERT_TRUE(text->InsertPlaceHolder(2, new MergeField));
    EXPECT_TRUE(StoryHasMergeFields(*text));
    EXPECT_FALSE(StoryHasPageFields(*text, false)); // a merge field shows no page
}

namespace {

void SetFace(Flow& flow, size_t from, size_t to, const wchar_t* face, bool bold = false, bool italic = false)
{
    flow.SetGlyph(from, to, GlyphAttNo::kFontName, CVariant(std::wstring(face)));
    flow.SetGlyph(from, to, GlyphAttNo::kBold, CVariant(bold ? 1 : 0));
    flow.SetGlyph(from, to, GlyphAttNo::kItalic, CVariant(italic ? 1 : 0));
}

} // namespace

TEST(TypefaceVisitor, OneRecordPerFaceAndStyleWithItsState)
{
    vt::test::ModelSite site;
    // One line on page 1; the last word's paragraph does not fit.
    Flow flow(L"aa bb cc dd ee\nff", {CRect(0, 0, 400, 20)});
    SetFace(flow, 0, 2, L"DejaVu Sans");
    SetFace(flow, 3, 5, L"dejavu sans");
    SetFace(flow, 6, 8, L"DejaVu Sans", false, true);
    SetFace(flow, 9, 11, L"No Such Face Here", true);
    SetFace(flow, 12, 14, L"Carried Face");
    SetFace(flow, 15, 17, L"Unplaced Face");
    flow.Column(0).SetPageNumber(1);
    flow.Compose();
    ASSERT_EQ(flow.Column(0).GetEnd(), 15u);
    site.doc.SetStoryRoot(&flow.root);
    site.doc.GetFontMap().Embed({L"Carried Face", "font bytes", true});

    for (bool unplaced : {false, true}) {
        TypefaceVisitor faces(unplaced, 0);
        faces.VisitDocument(&site.doc);
        std::vector<std::wstring> descriptions;
        for (const auto& f : faces.GetTypefaces())
            descriptions.push_back(f.GetDescription());
        std::vector<std::wstring> expected{L"DejaVu Sans", L"DejaVu Sans Italic", L"No Such Face Here Semibold",
                                           L"Carried Face"};
        if (unplaced)
            expected.push_back(L"Unplaced Face");
        EXPECT_EQ(descriptions, expected) << unplaced;
        ASSERT_GE(faces.GetTypefaces().size(), 4u);
        const auto& regular = faces.GetTypefaces()[0];
        EXPECT_EQ(regular.start, 0u); // the first run met
        EXPECT_TRUE(regular.IsAvailable());
        EXPECT_EQ(regular.GetStatusText(), L"Linked");
        const auto& missing = faces.GetTypefaces()[2];
        EXPECT_EQ(missing.kind, TypefaceVisitor::UsedTypeface::kMissing);
        EXPECT_FALSE(missing.IsAvailable());
        EXPECT_EQ(missing.GetStatusText(), L"");
        const auto& carried = faces.GetTypefaces()[3];
        EXPECT_TRUE(carried.embedded);
        EXPECT_TRUE(carried.IsAvailable());
        EXPECT_EQ(carried.GetStatusText(), L"Protected");
        EXPECT_FALSE(faces.AllAvailable());
        std::vector<std::wstring> names{L"Carried Face"};
        faces.GetNames(names);
        EXPECT_EQ(names.front(), L"Carried Face");
        EXPECT_EQ(std::count(names.begin(), names.end(), L"DejaVu Sans"), 1);
    }

    PageTypefaceVisitor page(true);
    page.CollectPage(site.doc, 1); // nothing is laid out on the second page
    EXPECT_TRUE(page.GetTypefaces().empty());
    page.CollectPage(site.doc, 0);
    EXPECT_EQ(page.GetTypefaces().size(), 4u);
    site.doc.SetStoryRoot(nullptr);
}

TEST(TypefaceVisitor, AKnownFaceTakesARunWithAFallback)
{
    TypefaceVisitor faces(true, 0);
    TypefaceVisitor::UsedTypeface plain;
    plain.name = L"DejaVu Sans";
    plain.start = 4;
    faces.AddTypeface(plain);
    TypefaceVisitor::UsedTypeface underlined = plain;
    underlined.name = L"DEJAVU SANS";
    underlined.underline = true; // underline does not make a style of its own
    underlined.start = 9;
    faces.AddTypeface(underlined);
    ASSERT_EQ(faces.GetTypefaces().size(), 1u);
    EXPECT_EQ(faces.GetTypefaces()[0].start, 4u);
    EXPECT_TRUE(faces.NoFallbacks());

    TypefaceVisitor::UsedTypeface fallback = plain;
    fallback.start = 20;
    fallback.hasFallback = true;
    fallback.fallback = 22;
    faces.AddTypeface(fallback);
    ASSERT_EQ(faces.GetTypefaces().size(), 1u);
    EXPECT_EQ(faces.GetTypefaces()[0].start, 20u);
    EXPECT_FALSE(faces.NoFallbacks());
    EXPECT_EQ(faces.GetTypefaces()[0].kind, TypefaceVisitor::UsedTypeface::kUsable);
}
