#include "document/core/AppSettingsSource.h"
#include "objects/RegisterObjectClasses.h"
#include "objects/web/AnimatedMarqueeObject.h"
#include "objects/web/RegisterWebObjectClasses.h"
#include "platform/common/OCAppPaths.h"
#include "platform/common/config/OCAttributesMgr.h"
#include "platform/graphics/CAlphaBitmapRC.h"
#include "platform/graphics/CRGBColour.h"
#include "web/export/resources/ResourceManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace OrvelGDI;

namespace {

std::unique_ptr<AnimatedMarqueeParam> Message(const wchar_t* text)
{
    auto m = std::make_unique<AnimatedMarqueeParam>();
    m->SetText(text);
    return m;
}

} // namespace

TEST(AnimatedMarqueeObject, ANewMarqueeIsBlackWithoutMessagesOrAppletAndCopiesAreTheSame)
{
    RegisterObjectClasses();
    RegisterWebObjectClasses();
    AnimatedMarqueeObject m;
    EXPECT_EQ(m.GetColour().GetRGB(), 0x000000u);
    EXPECT_TRUE(m.GetMessages().empty());
    EXPECT_EQ(m.GetClassResource(), nullptr);
    EXPECT_EQ(m.GetNaturalSize(), CSize(216000, 72000));
    EXPECT_FALSE(m.CanRotate());
    EXPECT_FALSE(m.IsGraphicExportSafe());

    m.AddMessage(Message(L"one"));
    m.AddMessage(Message(L"two"));
    const std::unique_ptr<DrawObject> copy = m.Duplicate();
    EXPECT_TRUE(copy->IsSameAs(m, 0));
    // The copy's messages are its own.
    static_cast<AnimatedMarqueeObject&>(*copy).GetMessages()[1]->SetText(L"changed");
    EXPECT_FALSE(copy->IsSameAs(m, 0));
    EXPECT_EQ(m.GetMessages()[1]->GetText(), L"two");
}

TEST(AnimatedMarqueeObject, ParametersAreGlobalThenOneEventPerMessageReplacingTheOldOnes)
{
    AnimatedMarqueeObject m;
    m.SetColour(std::make_unique<CRGBColour>(0x030201));
    auto bold = Message(L"Hi");
    bold->SetStyle(AnimatedMarqueeParam::kBold | AnimatedMarqueeParam::kItalic);
    bold->SetDirection(AnimatedMarqueeParam::kLeftToRight);
    bold->SetPosition(AnimatedMarqueeParam::kBottom);
    m.AddMessage(std::move(bold));
    m.AddMessage(Message(L"Second"));
    m.AddParam(L"stale", L"from an earlier export");
    ASSERT_TRUE(m.WriteAppletParameters({L"", L"https://example.com/a;b"}, 65001));
    const auto& params = m.GetParams();
    ASSERT_EQ(params.size(), 3u);
    EXPECT_EQ(params[0]->GetName(), L"Global");
    EXPECT_EQ(params[0]->GetValue(), L"FPS:60;BACKGROUND:1,2,3;");
    EXPECT_EQ(params[1]->GetName(), L"Event1");
    const std::wstring first = params[1]->GetValue();
    EXPECT_NE(first.find(L"STYLE:BOLDITALIC;"), std::wstring::npos);
    EXPECT_NE(first.find(L"POSITION:BOTTOM;"), std::wstring::npos);
    EXPECT_NE(first.find(L"DIRECTION:RIGHTWARDS;"), std::wstring::npos);
    EXPECT_EQ(first.find(L"URL:"), std::wstring::npos) << "no link, no URL field";
    EXPECT_EQ(params[2]->GetName(), L"Event2");
    EXPECT_NE(params[2]->GetValue().find(L"URL:"), std::wstring::npos);
    EXPECT_EQ(params[2]->GetValue().find(L"a;b"), std::wstring::npos) << "a semicolon cannot end the value early";
}

TEST(AnimatedMarqueeObject, LinksByIndexAreTheMessagesOwn)
{
    AnimatedMarqueeObject m;
    m.AddMessage(Message(L"a"));
    m.AddMessage(Message(L"b"));
    EXPECT_EQ(m.GetHyperlinkCount(), 2);
    EXPECT_EQ(m.GetHyperlinkAt(1), m.GetMessages()[1]->GetHyperlink());
    EXPECT_EQ(m.GetHyperlinkAt(2), nullptr);
    EXPECT_EQ(m.GetHyperlinkAt(-1), nullptr);
    Hyperlink* set = m.SetHyperlinkAt(0, nullptr);
    ASSERT_NE(set, nullptr) << "no link given: a new empty one";
    EXPECT_EQ(m.GetHyperlinkAt(0), set);
}

TEST(AnimatedMarqueeObject, TheInstalledAppletIsAttachedAndAMissingOneLeavesTheObjectAsItWas)
{
    OCAttributesMgr settings;
    SetAppSettingsSource(&settings);
    const std::filesystem::path folder = OCAppPaths::GetDataHome() / "marquee";
    std::filesystem::create_directories(folder);
    settings.Set(L"AnimatedMarqueeDir", folder.wstring());
    ResourceManager resources;

    AnimatedMarqueeObject missing(&resources);
    EXPECT_EQ(missing.GetClassResource(), nullptr);
    std::ofstream(folder / "OrvelMarquee.jar"); // empty: still refused
    EXPECT_FALSE(missing.AttachMarqueeApplet(&resources));

    std::ofstream(folder / "OrvelMarquee.jar") << "PK\x03\x04 applet bytes";
    AnimatedMarqueeObject installed(&resources);
    ASSERT_NE(installed.GetClassResource(), nullptr);
    EXPECT_TRUE(installed.IsArchive());
    EXPECT_EQ(installed.GetClassName(), L"OrvelMarquee.class");
    SetAppSettingsSource(nullptr);
}

TEST(AnimatedMarqueeObject, ThePreviewFillsTheBoxWithTheBackground)
{
    AnimatedMarqueeObject m;
    m.InitialiseInRect(CRect(0, 0, 72000, 36000));
    m.SetColour(std::make_unique<CRGBColour>(0x00FF00));
    auto message = Message(L"Hello");
    message->SetColour(std::make_unique<CRGBColour>(0x0000FF));
    message->SetSize(20);
    m.AddMessage(std::move(message));
    CAlphaBitmapRC rc(96, 48);
    rc.SetViewTransform(O2DLtScale(96.0 / 72000, 96.0 / 72000));
    rc.PushWorldTransform(m.GetTotalTransform());
    m.Render(rc);
    rc.PopWorldTransform();
    rc.Flush();
    const uint32_t corner = rc.GetPixel(1, 1) & 0xFFFFFF;
    EXPECT_EQ(corner, 0x00FF00u) << std::hex << corner;
    // Some of the text's own colour in the middle band.
    bool text = false;
    for (int x = 0; x < 96 && !text; ++x)
        for (int y = 16; y < 32 && !text; ++y)
            text = (rc.GetPixel(x, y) & 0xFFFFFF) != 0x00FF00u;
    EXPECT_TRUE(text);
}
