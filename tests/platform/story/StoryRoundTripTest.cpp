#include "StoryTestSupport.h"

#include "platform/classlib/OCFF.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CFactory.h"
#include "platform/story/CGlyphAnchor.h"
#include "platform/story/CGlyphIndex.h"
#include "platform/story/CGlyphNote.h"
#include "platform/story/CRoot.h"
#include "platform/story/RegisterStoryClasses.h"

using namespace Story;
using namespace story_test;

namespace {

// A root whose sheet and story use every kind of attribute the engine reads.
void Fill(CRoot& root)
{
    CStyleSheet& sheet = *root.GetStyleSheet();
    CGlyphAttsDelta glyphDefaults;
    glyphDefaults.Add(GlyphAttNo::kFontName, CVariant(std::wstring(L"DejaVu Serif")));
    glyphDefaults.Add(GlyphAttNo::kSize, CVariant(int32_t(1100)));
    CParaAttsDelta paraDefaults;
    paraDefaults.Add(ParaAttNo::kSpaceAfter, CVariant(int32_t(6)));
    sheet.SetDefaults(glyphDefaults, paraDefaults);
    sheet.AddStyle(L"Body", CStyleSheet::Kind::Paragraph);
    sheet.AddStyle(L"Heading", CStyleSheet::Kind::Paragraph);
    sheet.AddStyle(L"Strong", CStyleSheet::Kind::Character);
    CGlyphAttsDelta headingGlyph;
    headingGlyph.Add(GlyphAttNo::kSize, CVariant(int32_t(2400)));
    headingGlyph.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0x336699));
    CParaAttsDelta headingPara;
    headingPara.Add(ParaAttNo::kAlignment, CVariant(int32_t(1)));
    headingPara.Add(ParaAttNo::kTabs, CVariant(std::wstring(L"100:L;200:R")));
    sheet.SetStyleAtts(L"Heading", headingGlyph, headingPara);
    sheet.SetBasedOn(L"Heading", L"Body");
    CGlyphAttsDelta strong;
    strong.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
    sheet.SetStyleAtts(L"Strong", strong, CParaAttsDelta());

    Kernel::CPtr<CStory> story = root.GetFactory()->NewStory();
    root.Append(story.get());
    story->SetText(L"Title\n\u0645\u0631\u062D\u0628\u0627 and \u6F22\u5B57\tend");
    story->ApplyDelta(0, 5, *CParaAttsDelta::ApplyStyle(L"Heading"));
    CGlyphAttsDelta every;
    every.Add(GlyphAttNo::kItalic, CVariant(int32_t(1)));
    every.Add(GlyphAttNo::kUnderline, CVariant(int32_t(1)));
    every.Add(GlyphAttNo::kStrikeOut, CVariant(int32_t(1)));
    every.Add(GlyphAttNo::kHidden, CVariant(int32_t(0)));
    every.Add(GlyphAttNo::kTracking, CVariant(int32_t(50)));
    every.Add(GlyphAttNo::kBaselineShift, CVariant(int32_t(-300)));
    every.Add(GlyphAttNo::kLanguage, CVariant(std::wstring(L"ar")));
    every.Add(GlyphAttNo::kSpellStatus, CVariant(int32_t(2)));
    every.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0x00FF00));
    story->ApplyDelta(6, 11, every);
    CGlyphAttsDelta strongRun;
    strongRun.SetStyleName(L"Strong");
    story->ApplyDelta(12, 15, strongRun);
    CParaAttsDelta para;
    for (int number : {ParaAttNo::kLeftIndent, ParaAttNo::kRightIndent, ParaAttNo::kFirstIndent,
                       ParaAttNo::kSpaceBefore, ParaAttNo::kLineSpacing, ParaAttNo::kTabInterval})
        para.Add(number, CVariant(int32_t(10 + number)));
    para.Add(ParaAttNo::kDirection, CVariant(int32_t(2)));
    for (int number : {ParaAttNo::kListType, ParaAttNo::kListLevel, ParaAttNo::kListRestart, ParaAttNo::kListStart,
                       ParaAttNo::kListNumbers, ParaAttNo::kListIndent})
        para.Add(number, CVariant(int32_t(number % 2 + 1)));
    para.Add(ParaAttNo::kListBullet, CVariant(std::wstring(L"\u25E6")));
    para.Add(ParaAttNo::kListSuffix, CVariant(std::wstring(L")")));
    story->ApplyDelta(6, 7, para);
}

void ExpectSame(const CRoot& a, const CRoot& b)
{
    EXPECT_TRUE(*a.GetStyleSheet() == *b.GetStyleSheet());
    ASSERT_EQ(a.GetStoryCount(), b.GetStoryCount());
    for (size_t i = 0; i < a.GetStoryCount(); ++i) {
        EXPECT_TRUE(a.GetStory(i)->IsEqual(*b.GetStory(i)));
        // And they resolve alike, through the styles.
        for (size_t offset : {0u, 7u, 13u}) {
            const CStory& sa = *a.GetStory(i);
            const CStory& sb = *b.GetStory(i);
            EXPECT_TRUE(*a.GetStyleSheet()->Flatten(*sa.GetParaAtts(offset), *sa.GetGlyphAtts(offset))
                        == *b.GetStyleSheet()->Flatten(*sb.GetParaAtts(offset), *sb.GetGlyphAtts(offset)))
                << offset;
            EXPECT_TRUE(*a.GetStyleSheet()->Flatten(*sa.GetParaAtts(offset))
                        == *b.GetStyleSheet()->Flatten(*sb.GetParaAtts(offset)));
        }
    }
}

// A style sheet seen as a property handler.
struct SheetHandler : IPropHandler {
    explicit SheetHandler(CStyleSheet& s) : sheet(s) {}
    bool GetProperties(IClassProperty* n) const override { return sheet.GetProperties(n); }
    bool SetProperties(IClassProperty* n) override { return sheet.SetProperties(n); }
    const char* GetRuntimeClassName() const override { return "StyleSheet"; }
    CStyleSheet& sheet;
};

} // namespace

TEST(StoryRoundTrip, EveryAttributeThroughBothForms)
{
    // The archive reads the story's classes by name: run alone, nothing else has registered them.
    static const bool registered = (RegisterStoryClasses(), true);
    (void)registered;
    CFactory factory;
    CRoot source(&factory, 72000);
    Fill(source);
    const auto heading = source.GetStyleSheet()->Flatten(*source.GetStory(0)->GetParaAtts(0),
                                                         *source.GetStory(0)->GetGlyphAtts(0));
    EXPECT_EQ(heading->sizeHundredths, 2400);
    EXPECT_EQ(heading->fontName, L"DejaVu Serif");
    EXPECT_EQ(heading->rgb, 0x336699u);
    const auto strong = source.GetStyleSheet()->Flatten(*source.GetStory(0)->GetParaAtts(13),
                                                        *source.GetStory(0)->GetGlyphAtts(13));
    EXPECT_TRUE(strong->bold);
    EXPECT_EQ(strong->sizeHundredths, 1100);
    const auto listed = source.GetStyleSheet()->Flatten(*source.GetStory(0)->GetParaAtts(7));
    EXPECT_EQ(listed->listType, CParaAtts::kNumberedList);
    EXPECT_EQ(listed->listSuffix, L")");

    CRoot fromArchive(&factory, 72000);
    Load(fromArchive, Store(source));
    ExpectSame(source, fromArchive);

    CRoot fromProperties(&factory, 72000);
    PropertyRoundTrip(source, fromProperties);
    ExpectSame(source, fromProperties);
}

TEST(StoryRoundTrip, StyleSheetsOfTheFirstRecordStillLoad)
{
    RegisterStoryClasses();
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        int schema = 1;
        OCFF::SerializeSchema(ar, schema);
        ar.WriteCount(1);
        ar << std::wstring(L"Body") << uint8_t(1);
        ar.Close();
    }
    CStyleSheet sheet;
    Load(sheet, file.Detach());
    EXPECT_EQ(sheet.GetKind(L"Body"), CStyleSheet::Kind::Paragraph);
    EXPECT_TRUE(sheet.GetParaAtts(L"Body")->IsEmpty());
}

TEST(StoryRoundTrip, StyleChainsCannotLoop)
{
    CStyleSheet sheet;
    sheet.AddStyle(L"A", CStyleSheet::Kind::Paragraph);
    sheet.AddStyle(L"B", CStyleSheet::Kind::Paragraph);
    EXPECT_TRUE(sheet.SetBasedOn(L"B", L"A"));
    EXPECT_FALSE(sheet.SetBasedOn(L"A", L"B"));
    EXPECT_FALSE(sheet.SetBasedOn(L"A", L"A"));
    // A loop read from a file still resolves.
    SheetHandler out(sheet);
    std::string looped = ToXml(out);
    const size_t at = looped.find("Name=\"A\"");
    ASSERT_NE(at, std::string::npos);
    looped.insert(at, "BasedOn=\"B\" ");
    CStyleSheet read;
    SheetHandler into(read);
    ASSERT_TRUE(FromXml(looped, into));
    EXPECT_EQ(read.GetKind(L"A"), CStyleSheet::Kind::Paragraph);
    CParaAttsDelta para;
    para.SetStyleName(L"A");
    EXPECT_EQ(read.Flatten(para)->styleName, L"A");
}

TEST(StoryRoundTrip, TheArchiveKeepsNotesIndexMarksAndAnchors)
{
    static const bool registered = (RegisterStoryClasses(), true);
    (void)registered;
    Kernel::CPtr<CStory> source(new CStory);
    source->SetText(L"Cliffs and birds.");
    Kernel::CPtr<CStory> body(new CStory);
    body->SetText(L"Seen in June.");
    Kernel::CPtr<CGlyphNote> note(new CGlyphNote(1, body.get()));
    note->SetCustomMark(L"*");
    ASSERT_TRUE(source->InsertPlaceHolder(6, note.get()));
    ASSERT_TRUE(source->InsertPlaceHolder(12, new CGlyphIndex(L"Saint Kilda", L"birds")));
    ASSERT_TRUE(source->InsertPlaceHolder(0, new CGlyphAnchor(L"top")));

    Kernel::CPtr<CStory> loaded(new CStory);
    Load(*loaded, Store(*source));
    EXPECT_EQ(loaded->GetText(), source->GetText());
    const auto& objects = loaded->GetPlaceHolders();
    ASSERT_EQ(objects.size(), 3u);
    auto* anchor = dynamic_cast<CGlyphAnchor*>(loaded->GetPlaceHolder(0));
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->GetName(), L"top");
    auto* loadedNote = dynamic_cast<CGlyphNote*>(loaded->GetPlaceHolder(7));
    ASSERT_NE(loadedNote, nullptr);
    EXPECT_EQ(loadedNote->GetNoteType(), 1);
    EXPECT_EQ(loadedNote->Expand(), L"*");
    EXPECT_EQ(loadedNote->GetBody()->GetText(), body->GetText());
    auto* mark = dynamic_cast<CGlyphIndex*>(loaded->GetPlaceHolder(13));
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->GetSortKey(), L"Saint Kilda");
    EXPECT_EQ(mark->GetSubSortKey(), L"birds");
}

TEST(StoryRoundTrip, AStyleChangeLateInALongTextStillLoads)
{
    static const bool registered = (RegisterStoryClasses(), true);
    (void)registered;
    Kernel::CPtr<CStory> source(new CStory);
    source->SetText(std::wstring(70000, L'a'));
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(true));
    ASSERT_TRUE(source->ApplyDelta(69990, 69995, bold));
    Kernel::CPtr<CStory> loaded(new CStory);
    Load(*loaded, Store(*source));
    EXPECT_TRUE(loaded->IsEqual(*source));
}
