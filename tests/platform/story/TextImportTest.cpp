#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphBreak.h"
#include "platform/story/CNumberFormatter.h"
#include "platform/story/CParaAtts.h"
#include "platform/story/CStyleSheet.h"
#include "platform/story/CTextImport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace Story;

namespace {

// A Word 2007 document made of the parts given (the fixture maker of these tests).
std::string Docx(const std::string& document, const std::string& styles = {})
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    archive.AddFile("[Content_Types].xml", std::string_view("<?xml version=\"1.0\"?><Types/>"));
    if (!document.empty())
        archive.AddFile("word/document.xml", std::string_view(document));
    if (!styles.empty())
        archive.AddFile("word/styles.xml", std::string_view(styles));
    EXPECT_TRUE(archive.CloseArchive());
    return archive.TakeMemory();
}

const char kW[] = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

std::wstring StyleOf(const CStory::Fragment& piece, size_t paragraph)
{
    const auto& atts = paragraph == 0 ? piece.firstParaAtts : piece.paraAtts.at(paragraph - 1);
    return atts ? atts->GetStyleName() : std::wstring();
}

const CGlyphAttsDelta& GlyphAt(const CStory::Fragment& piece, size_t pos)
{
    size_t r = 0;
    while (r + 1 < piece.runs.size() && piece.runs[r + 1].start <= pos)
        ++r;
    return *piece.runs.at(r).atts;
}

int IntAt(const CStory::Fragment& piece, size_t pos, int number)
{
    const CVariant* value = GlyphAt(piece, pos).Get(number);
    return value ? value->ToInt() : 0;
}

} // namespace

TEST(TextImportTest, RichTextComesInWithItsStylesAndCharacterFormats)
{
    const std::string rtf =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Times New Roman;}{\\f1 Arial;}}"
        "{\\stylesheet{\\s0 Normal;}{\\s1\\b\\fs32 Heading 1;}{\\*\\cs10 \\i Emphasis;}}"
        "{\\info{\\title Not text}}"
        "\\pard\\s1\\qc Title\\par"
        "\\pard\\s0 Plain {\\b bold} and {\\cs10\\i em} {\\f1 face}\\u8364? caf\\'e9\\tab x\\line y\\par"
        "{\\*\\objdata 01020304}{\\pict\\pngblip 89504e47}"
        "{\\field{\\*\\fldinst INCLUDEPICTURE \"/etc/passwd\"}{\\fldrslt shown}}\\par}";
    CStyleSheet sheet;
    CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(TextImport::ImportRtf(rtf, piece, &sheet, &error)) << error;
    EXPECT_EQ(piece.text, L"Title\nPlain bold and em face\u20ac caf\u00e9\tx\u2028y\nshown\n");
    EXPECT_EQ(StyleOf(piece, 0), L"Heading 1");
    EXPECT_EQ(StyleOf(piece, 1), L"Normal");
    EXPECT_EQ(piece.firstParaAtts->Get(ParaAttNo::kAlignment)->ToInt(), int(CParaAtts::kCentre));
    EXPECT_EQ(IntAt(piece, 12, GlyphAttNo::kBold), 1);     // "bold"
    EXPECT_EQ(IntAt(piece, 6, GlyphAttNo::kBold), 0);      // "Plain"
    EXPECT_EQ(GlyphAt(piece, 21).GetStyleName(), L"Emphasis");
    EXPECT_EQ(GlyphAt(piece, 24).Get(GlyphAttNo::kFontName)->ToString(), L"Arial");
    EXPECT_EQ(sheet.GetKind(L"Heading 1"), CStyleSheet::Kind::Paragraph);
    EXPECT_EQ(sheet.GetKind(L"Emphasis"), CStyleSheet::Kind::Character);
    ASSERT_NE(sheet.GetGlyphAtts(L"Heading 1"), nullptr);
    EXPECT_EQ(sheet.GetGlyphAtts(L"Heading 1")->Get(GlyphAttNo::kSize)->ToInt(), 1600);
    // The imported piece stands as a story of its own.
    EXPECT_EQ(CStory::FromFragment(piece)->GetParagraphs().size(), 4u);
}

TEST(TextImportTest, EmptyAndOddRichTextStillMakesAStory)
{
    const std::pair<std::string, std::wstring> cases[] = {
        {"{\\rtf1}", L""},
        {"{\\rtf1 \\u-3913?\\u99999999 x}", L"\uf0b7\ufffd\n"},  // the x stands in for the character before it
        {"{\\rtf1 a\\par}trailing", L"a\n"},
    };
    for (const auto& [data, text] : cases) {
        CStory::Fragment piece;
        std::wstring error;
        ASSERT_TRUE(TextImport::ImportRtf(data, piece, nullptr, &error)) << error;
        EXPECT_EQ(piece.text, text);
        EXPECT_EQ(CStory::FromFragment(piece)->GetText(), text);
    }
}

TEST(TextImportTest, DamagedRichTextIsRefusedWithAReason)
{
    struct Case {
        std::string data;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"plain words", L"The file is not a Rich Text Format document."},
        {"{\\rtf1 never closed", L"The document is damaged: it ends before its last group is closed."},
        {"{\\rtf1" + std::string(2000, '{'), L"The document nests its groups too deeply."},
    };
    for (const Case& c : cases) {
        CStory::Fragment piece;
        piece.text = L"kept";
        std::wstring error;
        EXPECT_FALSE(TextImport::ImportRtf(c.data, piece, nullptr, &error));
        EXPECT_EQ(error, c.reason);
        EXPECT_EQ(piece.text, L"kept");
    }
}

TEST(TextImportTest, WordDocumentsComeInWithTheirStylesAndTheirTablesAsParagraphs)
{
    const std::string styles = std::string("<?xml version=\"1.0\"?><w:styles ") + kW + ">"
        "<w:style w:type=\"paragraph\" w:styleId=\"Heading1\"><w:name w:val=\"heading 1\"/>"
        "<w:rPr><w:b/><w:sz w:val=\"32\"/></w:rPr></w:style>"
        "<w:style w:type=\"character\" w:styleId=\"Strong\"><w:name w:val=\"Strong\"/><w:basedOn w:val=\"Heading1\"/></w:style>"
        "<w:style w:type=\"table\" w:styleId=\"Grid\"><w:name w:val=\"Table Grid\"/></w:style></w:styles>";
    const std::string document = std::string("<?xml version=\"1.0\"?><w:document ") + kW + "><w:body>"
        "<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/><w:jc w:val=\"right\"/></w:pPr><w:r><w:t>Report</w:t></w:r></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Plain </w:t></w:r>"
        "<w:r><w:rPr><w:rStyle w:val=\"Strong\"/><w:i/></w:rPr><w:t>strong</w:t></w:r>"
        "<w:del><w:r><w:t>deleted</w:t></w:r></w:del>"
        "<w:hyperlink><w:r><w:tab/><w:t>link</w:t><w:br/><w:t>next</w:t></w:r></w:hyperlink></w:p>"
        "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell 1</w:t></w:r></w:p></w:tc>"
        "<w:tc><w:p><w:r><w:t>cell 2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
        "<w:sectPr/></w:body></w:document>";
    CStyleSheet sheet;
    CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(TextImport::ImportDocx(Docx(document, styles), piece, &sheet, &error)) << error;
    EXPECT_EQ(piece.text, L"Report\nPlain strong\tlink\u2028next\ncell 1\ncell 2\n");
    EXPECT_EQ(StyleOf(piece, 0), L"heading 1");
    EXPECT_EQ(piece.firstParaAtts->Get(ParaAttNo::kAlignment)->ToInt(), int(CParaAtts::kEnd));
    EXPECT_EQ(GlyphAt(piece, 13).GetStyleName(), L"Strong");
    EXPECT_EQ(IntAt(piece, 13, GlyphAttNo::kItalic), 1);
    EXPECT_EQ(sheet.GetKind(L"heading 1"), CStyleSheet::Kind::Paragraph);
    EXPECT_EQ(sheet.GetKind(L"Strong"), CStyleSheet::Kind::Character);
    EXPECT_EQ(sheet.GetKind(L"Table Grid"), CStyleSheet::Kind::None);
    EXPECT_EQ(sheet.GetGlyphAtts(L"heading 1")->Get(GlyphAttNo::kBold)->ToInt(), 1);
}

TEST(TextImportTest, DamagedOrHostileWordDocumentsAreRefusedOrReadAsText)
{
    struct Case {
        std::string data;
        const wchar_t* reason;
    };
    const Case cases[] = {
        {"PK\x03\x04 not really a zip", L"The file is not a Word 2007 document."},
        {Docx(""), L"The file is not a Word 2007 document: it holds no document part."},
        {Docx("<w:document><w:body><w:p>"), L"The document is damaged: its text is not well-formed."},
        {Docx(std::string("<w:document ") + kW + "/>"), L"The document is damaged: it has no body."},
    };
    for (const Case& c : cases) {
        CStory::Fragment piece;
        std::wstring error;
        EXPECT_FALSE(TextImport::ImportDocx(c.data, piece, nullptr, &error));
        EXPECT_EQ(error, c.reason);
    }
    // An external entity is never fetched: the file's text does not come in.
    const std::string hostile = std::string("<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                                            "<w:document ") + kW + "><w:body><w:p><w:r><w:t>a&x;b</w:t></w:r></w:p></w:body></w:document>";
    CStory::Fragment piece;
    std::wstring error;
    if (TextImport::ImportDocx(Docx(hostile), piece, nullptr, &error)) {
        EXPECT_EQ(piece.text.find(L"root:"), std::wstring::npos);
    }
}

TEST(TextImportTest, PlainTextIsReadInTheEncodingItsMarkNames)
{
    const std::pair<std::string, std::wstring> cases[] = {
        {"caf\xC3\xA9", L"caf\u00e9"},
        {"\xEF\xBB\xBFmark", L"mark"},
        {std::string("\xFF\xFE" "h\0i\0", 6), L"hi"},
        {std::string("\xFE\xFF\0h\0i", 6), L"hi"},
        {std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), L"\U0001F600"},
        {std::string("\xFF\xFE\x3D\xD8", 4), L"\uFFFD"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(TextImport::DecodePlain(bytes), text);
}

TEST(TextImportTest, FilesAreReadByWhatTheyHold)
{
    const auto folder = std::filesystem::temp_directory_path() / ("vt-import-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto write = [&](const char* name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
        return folder / name;
    };
    struct Case {
        std::filesystem::path path;
        const wchar_t* text;
    };
    const Case cases[] = {
        {write("styled.txt", "{\\rtf1 {\\b Bold}\\par}"), L"Bold\n"},  // the extension does not decide
        {write("word.bin", Docx(std::string("<w:document ") + kW + "><w:body><w:p><w:r><w:t>Hi</w:t></w:r></w:p></w:body></w:document>")), L"Hi\n"},
        {write("plain.rtf", "one\r\ntwo"), L"one\ntwo\n"},
    };
    for (const Case& c : cases) {
        CStory::Fragment piece;
        std::wstring error;
        ASSERT_TRUE(TextImport::ImportFile(c.path, piece, nullptr, &error)) << error;
        EXPECT_EQ(piece.text, c.text);
    }
    CStory::Fragment piece;
    std::wstring error;
    EXPECT_FALSE(TextImport::ImportFile(folder / "missing.rtf", piece, nullptr, &error));
    EXPECT_EQ(error, L"Failed to open file.");
    std::filesystem::remove_all(folder);
}

TEST(TextImportTest, WordListsComeInAsTheEnginesListsWithTheirLevelsAndNumbers)
{
    const std::string p = "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"%L\"/><w:numId w:val=\"%N\"/></w:numPr></w:pPr>"
                          "<w:r><w:t>x</w:t></w:r></w:p>";
    auto item = [&](const char* level, const char* id) {
        std::string text = p;
        text.replace(text.find("%L"), 2, level);
        text.replace(text.find("%N"), 2, id);
        return text;
    };
    const std::string document = std::string("<w:document ") + kW + "><w:body>" + item("0", "1") + item("1", "1")
                                 + item("0", "2") + item("0", "0") + item("7", "1") + "</w:body></w:document>";
    const std::string numbering = std::string("<w:numbering ") + kW + ">"
        "<w:abstractNum w:abstractNumId=\"10\">"
        "<w:lvl w:ilvl=\"0\"><w:start w:val=\"3\"/><w:numFmt w:val=\"upperRoman\"/><w:lvlText w:val=\"%1)\"/></w:lvl>"
        "<w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"bullet\"/><w:lvlText w:val=\"-\"/></w:lvl>"
        "</w:abstractNum>"
        "<w:abstractNum w:abstractNumId=\"20\"><w:lvl w:ilvl=\"0\"><w:numFmt w:val=\"lowerLetter\"/>"
        "<w:lvlText w:val=\"%1.\"/></w:lvl></w:abstractNum>"
        "<w:num w:numId=\"1\"><w:abstractNumId w:val=\"10\"/></w:num>"
        "<w:num w:numId=\"2\"><w:abstractNumId w:val=\"20\"/></w:num>"
        "</w:numbering>";
    OCCompressionArchive archive;
    ASSERT_TRUE(archive.NewArchive());
    archive.AddFile("word/document.xml", std::string_view(document));
    archive.AddFile("word/numbering.xml", std::string_view(numbering));
    ASSERT_TRUE(archive.CloseArchive());
    CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(TextImport::ImportDocx(archive.TakeMemory(), piece, nullptr, &error));
    const Kernel::CPtr<CStory> story = CStory::FromFragment(piece);
    Kernel::CPtr<CStyleSheet> sheet(new CStyleSheet);
    auto para = [&](size_t n) { return sheet->Flatten(*story->GetParaAtts(story->GetParagraphs().at(n).start)); };
    ASSERT_GE(story->GetParagraphs().size(), 5u);
    EXPECT_EQ(para(0)->listType, CParaAtts::kNumberedList);
    EXPECT_EQ(para(0)->listNumbers, NumberFormat::kUpperRoman);
    EXPECT_EQ(para(0)->listStart, 3);
    EXPECT_EQ(para(0)->listSuffix, L")");
    EXPECT_EQ(para(1)->listType, CParaAtts::kBulletList);
    EXPECT_EQ(para(1)->listLevel, 1);
    EXPECT_EQ(para(1)->listBullet, L"-");
    EXPECT_EQ(para(2)->listNumbers, NumberFormat::kLowerLetter);
    EXPECT_EQ(para(3)->listType, CParaAtts::kNoList) << "numbering 0 is no list";
    EXPECT_EQ(para(4)->listType, CParaAtts::kNoList) << "a level the list does not define";
}
