#include "platform/common/OCTranslate.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

class Translate : public ::testing::Test {
protected:
    void SetUp() override { OCTranslate::Reset(); }
    void TearDown() override { OCTranslate::Reset(); }
    vt::test::TempDir dir;
};

TEST_F(Translate, WithoutATranslationTextsStayAsTheyAre)
{
    std::wstring text = L"Layers";
    EXPECT_FALSE(OCTranslate::Translate(4, text));
    EXPECT_EQ(text, L"Layers");
    EXPECT_FALSE(OCTranslate::InitTranslation(dir.Path())); // no file
}

TEST_F(Translate, CollectedTextsRoundTripThroughTheFolder)
{
    OCTranslate::InitTranslationExport(dir.Path());
    const std::vector<std::pair<int, std::wstring>> texts = {
        {4, L"Heading 1"}, {4, L"Heading 1"}, {8, L"Heading 1"}, {9, L"tab\there\nline\\slash"}, {9, L"Größe €"},
    };
    for (auto [category, text] : texts)
        OCTranslate::Translate(category, text);
    ASSERT_TRUE(OCTranslate::ExportTranslation(dir.Path()));

    const std::string file = vt::test::ReadFileBytes(OCTranslate::FileIn(dir.Path()));
    EXPECT_EQ(file,
              "4\tHeading 1\tHeading 1\n"
              "8\tHeading 1\tHeading 1\n"
              "9\tGr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC\tGr\xC3\xB6\xC3\x9F" "e \xE2\x82\xAC\n"
              "9\ttab\\there\\nline\\\\slash\ttab\\there\\nline\\\\slash\n");

    // A translator edits one line; escapes decode, categories stay apart.
    vt::test::WriteFileBytes(OCTranslate::FileIn(dir.Path()),
                             "4\tHeading 1\tTitre 1\r\n"
                             "9\ttab\\there\\nline\\\\slash\tT\\tL\n"
                             "broken line\n"
                             "x\tHeading 1\tbad category\n"
                             "9\tbad\\q escape\tx\n");
    OCTranslate::Reset();
    ASSERT_TRUE(OCTranslate::InitTranslation(dir.Path()));
    struct Case {
        int category;
        std::wstring in, out;
        bool replaced;
    };
    const Case cases[] = {
        {4, L"Heading 1", L"Titre 1", true},
        {8, L"Heading 1", L"Heading 1", false},
        {9, L"tab\there\nline\\slash", L"T\tL", true},
        {9, L"bad\\q escape", L"bad\\q escape", false},
    };
    for (const Case& c : cases) {
        std::wstring text = c.in;
        EXPECT_EQ(OCTranslate::Translate(c.category, text), c.replaced);
        EXPECT_EQ(text, c.out);
    }
}

TEST_F(Translate, FailedExportKeepsThePreviousFile)
{
    vt::test::WriteFileBytes(OCTranslate::FileIn(dir.Path()), "1\ta\tb\n");
    // A folder where the file should be: the write cannot replace it.
    const auto blocked = dir.Path() / "blocked";
    std::filesystem::create_directories(OCTranslate::FileIn(blocked));
    OCTranslate::InitTranslationExport(blocked);
    std::wstring text = L"x";
    OCTranslate::Translate(1, text);
    EXPECT_FALSE(OCTranslate::ExportTranslation(blocked));
    EXPECT_EQ(vt::test::ReadFileBytes(OCTranslate::FileIn(dir.Path())), "1\ta\tb\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(blocked), {}), 1); // no temporary left
}

TEST_F(Translate, ThreadsMayTranslateWhileCollecting)
{
    OCTranslate::InitTranslationExport(dir.Path());
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 500; ++i) {
                std::wstring text = L"text " + std::to_wstring(i % 50);
                OCTranslate::Translate(t % 2, text);
            }
        });
    for (auto& th : threads)
        th.join();
    ASSERT_TRUE(OCTranslate::ExportTranslation(dir.Path()));
    const std::string file = vt::test::ReadFileBytes(OCTranslate::FileIn(dir.Path()));
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 100);
}

} // namespace
