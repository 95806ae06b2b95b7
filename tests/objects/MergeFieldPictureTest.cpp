#include "objects/IMergeFieldSource.h"
#include "objects/MergeFieldPicture.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/pictures/DocResource.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

std::string Header(uint16_t a, uint16_t b, uint16_t c)
{
    std::string h(12, '\0');
    auto put = [&](size_t at, uint16_t v) {
        h[at] = static_cast<char>(v & 0xFF);
        h[at + 1] = static_cast<char>(v >> 8);
    };
    put(0, 0x1C15);
    put(2, a);
    put(8, b);
    put(10, c);
    return h;
}

struct Source : IMergeFieldSource {
    std::string data;
    unsigned type = kTypeBinary;
    std::wstring text;
    fs::path path;
    bool HasCurrentRecord() const override { return true; }
    bool GetFieldData(const std::wstring&, std::string& d, unsigned& t) const override
    {
        d = data;
        t = type;
        return !data.empty();
    }
    std::wstring GetFieldText(const std::wstring&) const override { return text; }
    fs::path GetSourcePath() const override { return path; }
};

std::string SmallPng(const fs::path& folder)
{
    OrvelGDI::CAlphaBitmapRC rc(4, 4);
    rc.Clear(0xFF00FF00);
    const fs::path file = folder / "green.png";
    EXPECT_TRUE(rc.WritePNG(file));
    std::string bytes = vt::test::ReadFileBytes(file);
    fs::remove(file);
    return bytes;
}

} // namespace

TEST(MergeFieldPicture, StoredObjectHeaderIsSkippedWithinTheData)
{
    const std::string body = "PICTURE";
    struct Case {
        std::string data;
        std::optional<std::string> rest;
    } cases[] = {
        {"plain bytes", "plain bytes"},
        {Header(10, 2, 0) + std::string(4, 'x') + body, body}, // 10 + 2 + 0 + 4 = 16
        {Header(0xFFFF, 0xFFFF, 0xFFFF) + body, std::nullopt},  // lengths beyond the data
        {Header(0, 0, 0).substr(0, 6), std::nullopt},           // too short for a header
        {Header(30, 0, 0), std::nullopt},
    };
    for (const Case& c : cases) {
        const auto got = SkipStoredObjectHeader(c.data);
        ASSERT_EQ(got.has_value(), c.rest.has_value()) << c.data.size();
        if (got) {
            EXPECT_EQ(std::string(*got), *c.rest);
        }
    }
}

TEST(MergeFieldPicture, FileNamesStayInsideTheDataSourceFolder)
{
    vt::test::TempDir dir;
    fs::create_directories(dir.Path() / "data" / "pics");
    vt::test::WriteFileBytes(dir.Path() / "data" / "pics" / "a.png", "x");
    vt::test::WriteFileBytes(dir.Path() / "secret.png", "x");
    const fs::path source = dir.Path() / "data" / "list.csv";
    EXPECT_TRUE(ResolveMergePicturePath(source, L"pics/a.png"));
    EXPECT_TRUE(ResolveMergePicturePath(source, (dir.Path() / "data" / "pics" / "a.png").wstring()));
    for (const std::wstring& outside : {std::wstring(L"../secret.png"), (dir.Path() / "secret.png").wstring(),
                                        std::wstring(L"/etc/passwd"), std::wstring(L"pics/missing.png"),
                                        std::wstring(L"pics"), std::wstring()})
        EXPECT_FALSE(ResolveMergePicturePath(source, outside)) << fs::path(outside);
    fs::create_directory_symlink(dir.Path(), dir.Path() / "data" / "up");
    EXPECT_FALSE(ResolveMergePicturePath(source, L"up/secret.png")) << "a link out of the folder";
    EXPECT_FALSE(ResolveMergePicturePath({}, L"pics/a.png")) << "no data source file";
}

TEST(MergeFieldPicture, ResourceFromFieldBytesOrFromAFileNextToTheSource)
{
    vt::test::TempDir dir;
    const std::string png = SmallPng(dir.Path());
    Source s;
    s.data = Header(12, 0, 0) + std::string(4, '\0') + png; // 12 + 0 + 0 + 4 bytes of header
    Source notAPicture;
    notAPicture.data = "just some text";
    EXPECT_FALSE(CreateResourceFromMergeField(&notAPicture, L"Photo"));
    auto fromBytes = CreateResourceFromMergeField(&s, L"Photo");
    ASSERT_TRUE(fromBytes);
    EXPECT_EQ(fromBytes->GetResourceData(), png) << "the filter gets only the bytes after the header";

    vt::test::WriteFileBytes(dir.Path() / "p.png", png);
    Source named;
    named.text = L"p.png";
    named.path = dir.Path() / "list.csv";
    EXPECT_TRUE(CreateResourceFromMergeField(&named, L"Photo"));
    named.text = L"../p.png";
    EXPECT_FALSE(CreateResourceFromMergeField(&named, L"Photo"));
    EXPECT_FALSE(CreateResourceFromMergeField(nullptr, L"Photo"));
}
