#include "platform/story/AttNumbers.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CStory.h"
#include "text/CmdChangeCaseKd.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

fs::path WriteUtf16(const std::string& name, const std::wstring& text, bool signature = true)
{
    const fs::path file = fs::temp_directory_path() / ("vt-case-" + std::to_string(getpid()) + "-" + name);
    std::ofstream out(file, std::ios::binary);
    if (signature)
        out << '\xFF' << '\xFE';
    for (wchar_t c : text)
        out << char(c & 0xFF) << char((c >> 8) & 0xFF);
    return file;
}

} // namespace

TEST(ChangeCase, EachCaseKeepsTheAttributesAndUndoes)
{
    using C = Story::CCmdChangeCase;
    const struct {
        C::Type type;
        const wchar_t* expected;
    } cases[] = {
        {C::kLower, L"the OLD man. it is here"},
        {C::kUpper, L"the OLD MAN. IT IS HERE"},
        {C::kSentence, L"the OLD Man. It is here"},
        {C::kTitle, L"the OLD Man. It Is Here"},
        {C::kToggle, L"the OLD MAN. IT is HERE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.type));
        Kernel::CPtr<Story::CStory> story(new Story::CStory);
        story->SetText(L"the OLD man. it IS here");
        Story::CGlyphAttsDelta large;
        large.Add(Story::GlyphAttNo::kSize, CVariant(int32_t(2400)));
        ASSERT_TRUE(story->ApplyDelta(8, 11, large));
        Kernel::CPtr<C> change(new C(story.get(), nullptr, 8, story->GetLength(), c.type));
        ASSERT_TRUE(change->Do());
        EXPECT_EQ(story->GetText(), c.expected);
        EXPECT_TRUE(story->GetGlyphAtts(9)->Has(Story::GlyphAttNo::kSize));
        EXPECT_FALSE(story->GetGlyphAtts(12)->Has(Story::GlyphAttNo::kSize));
        ASSERT_TRUE(change->Undo());
        EXPECT_EQ(story->GetText(), L"the OLD man. it IS here");
    }
}

TEST(ChangeCase, TitleCaseLeavesEachLanguagesExceptionsInLowerCase)
{
    EXPECT_EQ(CmdChangeCaseKd::ParseExceptions(L"of The a\n// and but\nor//x y\nz"),
              (std::vector<std::wstring>{L"a", L"of", L"or", L"the", L"z"}));
    EXPECT_EQ(CmdChangeCaseKd::ParseExceptions(std::wstring(300, L'q')).size(), 2u);  // 256 and 44

    const fs::path english = WriteUtf16("en.txt", L"of\nthe // articles\n");
    const fs::path french = WriteUtf16("fr.txt", L"de la");
    const fs::path bad = WriteUtf16("bad.txt", L"of", false);
    {
        std::ofstream odd(bad, std::ios::binary | std::ios::app);
        odd << 'x';  // an odd size is not UTF-16
    }
    EXPECT_TRUE(CmdChangeCaseKd::LoadExceptions(bad).empty());
    EXPECT_EQ(CmdChangeCaseKd::LoadExceptions(WriteUtf16("plain.txt", L"of the", false)).size(), 2u);

    Kernel::CPtr<Story::CStory> story(new Story::CStory);
    story->SetText(L"the king of the hill\nle chemin de la mer\nthe end of it");
    Story::CGlyphAttsDelta en, fr;
    en.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(L"en-GB")));
    fr.Add(Story::GlyphAttNo::kLanguage, CVariant(std::wstring(L"fr-FR")));
    ASSERT_TRUE(story->ApplyDelta(0, 20, en));
    ASSERT_TRUE(story->ApplyDelta(21, 40, fr));
    std::vector<std::wstring> asked;
    Kernel::CPtr<CmdChangeCaseKd> title(new CmdChangeCaseKd(
        story.get(), nullptr, 0, story->GetLength(), Story::CCmdChangeCase::kTitle, [&](const std::wstring& lang) {
            asked.push_back(lang);
            return lang == L"en-GB" ? english : french;
        }));
    ASSERT_TRUE(title->Do());
    // Text without a language (the last line) has no exceptions.
    EXPECT_EQ(story->GetText(), L"The King of the Hill\nLe Chemin de la Mer\nThe End Of It");
    EXPECT_EQ(asked, (std::vector<std::wstring>{L"en-GB", L"fr-FR"}));
    for (const fs::path& f : {english, french, bad})
        fs::remove(f);
    fs::remove(fs::temp_directory_path() / ("vt-case-" + std::to_string(getpid()) + "-plain.txt"));
}
