// Pictures in rich text reach the host's object factory and stand in the
// imported text where they were; without a factory they are left out.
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
