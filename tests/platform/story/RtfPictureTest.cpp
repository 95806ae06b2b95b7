// Pictures in rich text reach the host's object factory and stand in the
// imported text where they were; without a factory they are left out.
#include "platform/common/archive/OCCompressionArchive.h"
#include "platform/story/CTextImport.h"
#include "platform/story/ObjectFactory.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Story;

namespace {

// A placeholder that only remembers what it was made of.
class MadePicture : public CGlyphPlaceHolder {
public:
    MadePicture(std::string data, const ObjectDescription& made) : bytes(std::move(data)), description(made)
    {
    }
    double GetWidth() const override { return description.width; }
    double GetAscent() const override { return description.height; }
    std::string bytes;
    ObjectDescription description;
};

class RecordingFactory : public ObjectFactory {
public:
    Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromData(const std::string& data, const std::wstring& name,
                                                          const ObjectDescription& description) override
    {
        names.push_back(name);
        return new MadePicture(data, description);
    }
    Kernel::CPtr<CGlyphPlaceHolder> CreatePictureFromFile(const std::filesystem::path&,
                                                          const ObjectDescription&) override
    {
        ADD_FAILURE() << "a document never names a file to read";
        return nullptr;
    }
    Kernel::CPtr<ObjectFactory> Clone() const override { return new RecordingFactory; }
    std::vector<std::wstring> names;
};

struct DefaultFactory {
    explicit DefaultFactory(ObjectFactory* factory) { ObjectFactory::SetDefault(factory); }
    ~DefaultFactory() { ObjectFactory::SetDefault(nullptr); }
};

CStory::Fragment Read(const std::string& rtf)
{
    CStory::Fragment piece;
    std::wstring error;
    EXPECT_TRUE(TextImport::ImportRtf(rtf, piece, nullptr, &error)) << std::string(error.begin(), error.end());
    return piece;
}

} // namespace

TEST(RtfPicture, APictureStandsInTheTextWithItsBytesAndSize)
{
    Kernel::CPtr<RecordingFactory> factory(new RecordingFactory);
    DefaultFactory scope(factory.get());
    // As a common word processor writes it: the picture, then an older stand-in that is not read.
    const CStory::Fragment piece = Read("{\\rtf1\\ansi Before {\\*\\shppict{\\pict\\picw10\\pich5\\picwgoal1440\\pichgoal720"
                                        "\\pngblip 89504e47\r\n0d0a1a0a}}{\\nonshppict{\\pict\\wmetafile8 0100}} after\\par}");
    ASSERT_EQ(piece.objects.size(), 1u);
    const size_t at = piece.objects.front().first;
    EXPECT_EQ(piece.text.substr(0, at), L"Before ");
    EXPECT_EQ(piece.text[at], CGlyphPlaceHolder::kCharacter);
    EXPECT_EQ(piece.text.substr(at + 1, 6), L" after");
    const auto* made = dynamic_cast<const MadePicture*>(piece.objects.front().second.get());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->bytes, std::string("\x89PNG\r\n\x1a\n", 8));
    // An inch by half an inch in twips, in document units.
    EXPECT_EQ(made->description.width, 72000);
    EXPECT_EQ(made->description.height, 36000);
    EXPECT_FALSE(made->description.floating);
    EXPECT_EQ(factory->names, std::vector<std::wstring>{L"picture.png"});

    // A JPEG plain in the text; kinds not read (metafiles, raw binary) are left out.
    const CStory::Fragment more =
        Read("{\\rtf1 a{\\pict\\jpegblip ffd8ffe0}b{\\pict\\wmetafile8 0100}c{\\pict\\pngblip\\bin0 }d\\par}");
    ASSERT_EQ(more.objects.size(), 1u);
    EXPECT_EQ(more.text.substr(0, 5), std::wstring(L"a") + CGlyphPlaceHolder::kCharacter + L"bcd");
    EXPECT_EQ(dynamic_cast<const MadePicture*>(more.objects.front().second.get())->description.width, 0);
}

TEST(RtfPicture, WithoutAFactoryPicturesAreLeftOut)
{
    ObjectFactory::SetDefault(nullptr);
    const CStory::Fragment piece = Read("{\\rtf1 x{\\pict\\pngblip 89504e47}y\\par}");
    EXPECT_TRUE(piece.objects.empty());
    EXPECT_EQ(piece.text.substr(0, 2), L"xy");
}

namespace {

// A Word 2007 package of the given parts.
std::string Package(const std::vector<std::pair<std::string, std::string>>& parts)
{
    OCCompressionArchive archive;
    EXPECT_TRUE(archive.NewArchive());
    for (const auto& [name, bytes] : parts)
        archive.AddFile(name, std::string_view(bytes));
    EXPECT_TRUE(archive.CloseArchive());
    return archive.TakeMemory();
}

std::string Drawing(const std::string& frame, const std::string& id, const std::string& more = {})
{
    return "<w:r><w:drawing><wp:" + frame + ">" + more
           + "<wp:extent cx=\"914400\" cy=\"457200\"/><a:graphic><a:graphicData><pic:pic><pic:blipFill>"
             "<a:blip r:embed=\"" + id + "\"/></pic:blipFill><pic:spPr><a:xfrm rot=\"5400000\"/></pic:spPr>"
             "</pic:pic></a:graphicData></a:graphic></wp:" + frame + "></w:drawing></w:r>";
}

} // namespace

TEST(DocxPicture, PicturesComeFromTheirPartsWithSizeTurnAndPlace)
{
    Kernel::CPtr<RecordingFactory> factory(new RecordingFactory);
    DefaultFactory scope(factory.get());
    const std::string ns = "xmlns:w=\"w\" xmlns:wp=\"wp\" xmlns:a=\"a\" xmlns:pic=\"pic\" xmlns:r=\"r\"";
    const std::string document =
        "<w:document " + ns + "><w:body><w:p><w:r><w:t>A</w:t></w:r>" + Drawing("inline", "rId1")
        + "<w:r><w:t>B</w:t></w:r>"
        + Drawing("anchor", "rId2",
                  "<wp:positionH><wp:posOffset>127000</wp:posOffset></wp:positionH>"
                  "<wp:positionV><wp:posOffset>-254000</wp:posOffset></wp:positionV>")
        // Neither a link out of the package nor a part outside the document's folder is read.
        + Drawing("inline", "rId3") + Drawing("inline", "rId4") + Drawing("inline", "rId9")
        + "</w:p></w:body></w:document>";
    const std::string relations =
        "<Relationships>"
        "<Relationship Id=\"rId1\" Target=\"media/image1.png\"/>"
        "<Relationship Id=\"rId2\" Target=\"/word/media/photo.jpg\"/>"
        "<Relationship Id=\"rId3\" Target=\"file:///etc/passwd\" TargetMode=\"External\"/>"
        "<Relationship Id=\"rId4\" Target=\"../../secret.png\"/>"
        "</Relationships>";
    const std::string docx = Package({{"word/document.xml", document},
                                      {"word/_rels/document.xml.rels", relations},
                                      {"word/media/image1.png", "\x89PNG first"},
                                      {"word/media/photo.jpg", "\xFF\xD8 second"},
                                      {"secret.png", "\x89PNG secret"}});
    CStory::Fragment piece;
    std::wstring error;
    ASSERT_TRUE(TextImport::ImportDocx(docx, piece, nullptr, &error));
    EXPECT_EQ(piece.text.substr(0, 4), L"A\uFFFCB\uFFFC");
    EXPECT_EQ(piece.text.find(L'\uFFFC', 4), std::wstring::npos);
    ASSERT_EQ(factory->names, (std::vector<std::wstring>{L"image1.png", L"photo.jpg"}));
    ASSERT_EQ(piece.objects.size(), 2u);
    EXPECT_EQ(piece.objects[0].first, 1u);
    EXPECT_EQ(piece.objects[1].first, 3u);
    const auto* first = dynamic_cast<const MadePicture*>(piece.objects[0].second.get());
    const auto* second = dynamic_cast<const MadePicture*>(piece.objects[1].second.get());
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->bytes, "\x89PNG first");
    EXPECT_EQ(first->description.width, 72000);
    EXPECT_EQ(first->description.height, 36000);
    EXPECT_DOUBLE_EQ(first->description.angle, -90.0);
    EXPECT_FALSE(first->description.floating);
    EXPECT_TRUE(second->description.floating);
    EXPECT_EQ(second->description.horizontalOffset, 10000);
    EXPECT_EQ(second->description.verticalOffset, -20000);

    // Without a factory the pictures are left out.
    ObjectFactory::SetDefault(nullptr);
    ASSERT_TRUE(TextImport::ImportDocx(docx, piece, nullptr, &error));
    EXPECT_EQ(piece.text.substr(0, 2), L"AB");
    EXPECT_TRUE(piece.objects.empty());
}
