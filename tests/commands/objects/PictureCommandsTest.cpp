// Pictures: another resource behind a bitmap keeps its size on the page; a
// linked picture takes web addresses only; transparency attributes swap.
#include "../SameSaved.h"

#include "commands/objects/EditRemotePictureCmd.h"
#include "commands/objects/ReplacePicResourceCmd.h"
#include "commands/objects/TranAttributesCmd.h"
#include "objects/pictures/BitmapObject.h"
#include "objects/pictures/RegisterPictureClasses.h"
#include "objects/pictures/RemotePictureObject.h"
#include "TestBitmap.h"

#include <gtest/gtest.h>

#include <cwchar>

using vt::test::Bitmap;
using vt::test::CmdDoc;

TEST(PictureCommands, AnotherResourceKeepsThePictureSizeOnThePage)
{
    RegisterPictureClasses();
    CmdDoc d(1);
    Kernel::CPtr<OrvelGDI::BitmapResource> first = Bitmap(100, 100);
    auto* picture = new BitmapObject(first.get());
    d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
    picture->RecalcBounds();
    const CRect box = picture->GetSpreadBounds();
    const std::string before = d.Saved();

    Kernel::CPtr<OrvelGDI::BitmapResource> second = Bitmap(200, 50);
    Kernel::CPtr<ReplacePicResourceCmd> replace(new ReplacePicResourceCmd(second.get()));
    Selection selection = d.Select({picture});
    d.Run(replace, selection);
    EXPECT_EQ(picture->GetBitmapResource(), second.get());
    EXPECT_EQ(replace->GetHeldResource(), first.get());
    EXPECT_NEAR(picture->GetSpreadBounds().Width(), box.Width(), 2);
    EXPECT_NEAR(picture->GetSpreadBounds().Height(), box.Height(), 2);
    ASSERT_TRUE(d.Stack().Undo());
    EXPECT_EQ(picture->GetBitmapResource(), first.get());
    EXPECT_TRUE(vt::test::SameSaved(d.Saved(), before));
}

TEST(PictureCommands, ALinkedPictureTakesWebAddressesOnly)
{
    const struct {
        const wchar_t* address;
        bool allowed;
    } rows[] = {
        {L"https://example.org/a.png", true},
        {L"HTTP://Example.org/a.png?x=1", true},
        {L"http://", false},
        {L"javascript:alert(1)", false},
        {L"file:///etc/passwd", false},
        {L"data:image/png;base64,AAAA", false},
        {L"//example.org/a.png", false},
        {L"https://example.org/a\".png", false},
        {L"", false},
    };
    RemotePictureObject picture;
    picture.SetUrl(L"https://example.org/old.png");
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.address, row.address + std::wcslen(row.address)));
        EXPECT_EQ(EditRemotePictureCmd::IsAllowedAddress(row.address), row.allowed);
        EditRemotePictureCmd edit(&picture, row.address);
        edit.Do();
        EXPECT_EQ(picture.GetUrl(), row.allowed ? std::wstring(row.address) : L"https://example.org/old.png");
        edit.Undo();
        EXPECT_EQ(picture.GetUrl(), L"https://example.org/old.png");
    }
}

TEST(PictureCommands, TransparencyAttributesSwapInAndUndoGivesBackNoneOrTheOld)
{
    RegisterPictureClasses();
    // By colour and by palette index, on a picture that had none and on one
    // that had its own.
    const struct {
        uint32_t value;
        bool isColour;
        bool hadOwn;
    } rows[] = {{0x00FF00, true, false}, {7, false, false}, {0x0000FF, true, true}};
    for (const auto& row : rows) {
        CmdDoc d(1);
        Kernel::CPtr<OrvelGDI::BitmapResource> bitmap = Bitmap(20, 20);
        auto* picture = new BitmapObject(bitmap.get());
        d.PageSpread(0)->GetTopLayer()->AppendChild(picture);
        OrvelGDI::CTransparencyAttributes own;
        own.SetTransparencyIndex(3);
        if (row.hadOwn)
            picture->SetTransparencyAttributes(&own);
        const std::string before = d.Saved();
        auto* command = new TranAttributesCmd(row.value, row.isColour);
        EXPECT_EQ(command->GetDescription(0), L"Transparency Attributes");
        Selection one = d.Select({picture});
        d.Run(Kernel::CPtr<SelectionCmd>(command), one);
        auto done = [&] {
            const OrvelGDI::CTransparencyAttributes* now = picture->GetTransparencyAttributes();
            ASSERT_NE(now, nullptr);
            EXPECT_EQ(now->IsTransparencyColourBased(), row.isColour);
            if (row.isColour) {
                EXPECT_EQ(now->GetTransparencyColour(), row.value);
            } else {
                EXPECT_EQ(now->GetTransparencyIndex(), static_cast<int>(row.value));
            }
        };
        done();
        vt::test::UndoRedoTwice(d, before, d.Saved(), done, [&] {
            if (row.hadOwn) {
                EXPECT_TRUE(picture->GetTransparencyAttributes() && *picture->GetTransparencyAttributes() == own);
            } else {
                EXPECT_EQ(picture->GetTransparencyAttributes(), nullptr);
            }
        });
    }
}
