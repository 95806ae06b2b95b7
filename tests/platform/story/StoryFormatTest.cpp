#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdInsertStory.h"
#include "platform/story/CColorAtt.h"
#include "platform/story/CExporter.h"
#include "platform/story/CFactory.h"
#include "platform/story/CImporter.h"
#include "platform/story/CRoot.h"
#include "platform/story/RegisterStoryClasses.h"
#include "platform/story/CStoryFormats.h"

#include <gtest/gtest.h>

using namespace Story;

namespace {

Kernel::CPtr<CStory> Formatted()
{
    Kernel::CPtr<CStory> story(new CStory);
    story->SetText(L"plain bold red\nsecond paragraph");
    CGlyphAttsDelta bold;
    bold.Add(GlyphAttNo::kBold, CVariant(int32_t(1)));
    story->ApplyDelta(6, 10, bold);
    CGlyphAttsDelta red;
    red.AddAtt(GlyphAttNo::kColour, new CColorRGBAtt(0xFF));
    story->ApplyDelta(11, 14, red);
    CParaAttsDelta centred;
    centred.Add(ParaAttNo::kAlignment, CVariant(int32_t(1)));
    story->ApplyDelta(16, 17, centred);
    return story;
}

} // namespace

TEST(StoryFormats, CopiedRangesPasteWithTheirAttributes)
{
    RegisterStoryClasses();
    CFactory factory;
    CRoot root(&factory, 72000);
    CExporter exporter(&root);
    exporter.AddDefaultFormats(true);
    CImporter importer(&root, nullptr);
    importer.AddDefaultFormats(true);
    ASSERT_EQ(exporter.GetFormats().size(), 3u);

    Kernel::CPtr<CStory> source = Formatted();
    const auto offered = exporter.ExportAll(*source, 6, source->GetLength());
    ASSERT_EQ(offered.size(), 3u);
    for (const auto& [name, data] : offered) {
        const CImportFormat* format = importer.FindFormat(name);
        ASSERT_NE(format, nullptr) << name;
        CStory::Fragment piece;
        ASSERT_TRUE(format->Import(data, piece)) << name;
        EXPECT_EQ(piece.text, source->GetText().substr(6)) << name;
        Kernel::CPtr<CStory> pasted = CStory::FromFragment(piece);
        if (format->IsPlain()) {
            EXPECT_EQ(pasted->GetGlyphRuns().size(), 1u);
            continue;
        }
        // The copy carries what the source has over the same text.
        Kernel::CPtr<CStory> expected = CStory::FromFragment(source->Copy(6, source->GetLength()));
        EXPECT_TRUE(pasted->IsEqual(*expected)) << name;
    }
    // The importer takes the first format it prefers among those offered.
    CStory::Fragment piece;
    ASSERT_TRUE(importer.Import({offered[2], offered[0]}, piece));
    EXPECT_GT(piece.runs.size(), 1u);
    EXPECT_FALSE(importer.Import({{"unknown", "x"}}, piece));
}

TEST(StoryFormats, PastingIsUndoable)
{
    Kernel::CPtr<CStory> source = Formatted();
    Kernel::CPtr<CStory> target(new CStory);
    target->SetText(L"start\nend");
    Kernel::CPtr<CStory> before = target->Clone();
    // Whole paragraphs pasted at a paragraph's start bring their paragraph attributes.
    Kernel::CPtr<CCmd> paste(new CCmdInsertStory(target.get(), nullptr, 6, source->Copy(15, source->GetLength())));
    ASSERT_TRUE(paste->Do());
    EXPECT_EQ(target->GetText(), L"start\nsecond paragraphend");
    ASSERT_TRUE(paste->Undo());
    EXPECT_TRUE(target->IsEqual(*before));

    CStory::Fragment lines = source->Copy(11, 16);  // "red\ns", a paragraph end inside
    Kernel::CPtr<CCmd> atStart(new CCmdInsertStory(target.get(), nullptr, 0, source->Copy(0, 15)));
    ASSERT_TRUE(atStart->Do());
    EXPECT_EQ(target->GetParaAtts(0)->Get(ParaAttNo::kAlignment), nullptr);
    ASSERT_TRUE(atStart->Undo());
    EXPECT_TRUE(target->IsEqual(*before));
    Kernel::CPtr<CCmd> middle(new CCmdInsertStory(target.get(), nullptr, 2, lines));
    ASSERT_TRUE(middle->Do());
    EXPECT_EQ(target->GetText(), L"stred\nsart\nend");
    EXPECT_NE(target->GetGlyphAtts(2)->GetAtt(GlyphAttNo::kColour), nullptr);
    ASSERT_TRUE(middle->Undo());
    EXPECT_TRUE(target->IsEqual(*before));
}

TEST(StoryFormats, ForeignDataIsRefusedOrReadSafely)
{
    RegisterStoryClasses();
    CImportFormatNative native("native", L"", L"");
    CImportFormatIClassProperty properties;
    CStory::Fragment piece;
    EXPECT_FALSE(native.Import("not an archive", piece));
    EXPECT_FALSE(native.Import(std::string("\x02\x00\xff\xff\xff\xff", 6), piece));
    EXPECT_FALSE(properties.Import("<not xml", piece));
    CImportFormatPlain plain;
    ASSERT_TRUE(plain.Import("one\r\ntwo\rthree\nfour \xC3\xA9", piece));
    EXPECT_EQ(piece.text, L"one\ntwo\nthree\nfour \u00E9");
}
