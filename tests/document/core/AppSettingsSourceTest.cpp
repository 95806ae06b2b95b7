#include "document/core/AppSettingsSource.h"
#include "platform/common/config/OCAttributesMgr.h"

#include <gtest/gtest.h>

TEST(AppSettingsSource, ReadsTheRegisteredManagerOrAnswerTheDefault)
{
    OCAttributesMgr settings;
    settings.Set(L"Flag", false);
    settings.Set(L"Switch As Number", 0);
    settings.Set(L"Colour", 0x123456);
    settings.Set(L"Ratio", 2.5);
    settings.Set(L"Name", L"Ann");

    struct Reads {
        bool flag, numberSwitch, missingFlag, textAsFlag;
        int colour, missingInt, flagAsInt;
        double ratio;
        std::wstring name, missingName;
    };
    const auto read = [] {
        return Reads{GetAppSettingBool(L"flag", true),      GetAppSettingBool(L"Switch As Number", true),
                     GetAppSettingBool(L"Missing", true),   GetAppSettingBool(L"Name", true),
                     GetAppSettingInt(L"Colour", 7),        GetAppSettingInt(L"Missing", 7),
                     GetAppSettingInt(L"Flag", 7),          GetAppSettingDouble(L"Ratio", 1),
                     GetAppSettingString(L"Name", L"def"), GetAppSettingString(L"Missing", L"def")};
    };

    SetAppSettingsSource(nullptr);
    EXPECT_EQ(GetAppSettingsSource(), nullptr);
    Reads r = read();
    EXPECT_TRUE(r.flag && r.numberSwitch && r.missingFlag && r.textAsFlag);
    EXPECT_EQ(r.colour, 7);
    EXPECT_EQ(r.ratio, 1);
    EXPECT_EQ(r.name, L"def");

    SetAppSettingsSource(&settings);
    EXPECT_EQ(GetAppSettingsSource(), &settings);
    r = read();
    EXPECT_FALSE(r.flag) << "keys ignore case, as the manager's do";
    EXPECT_FALSE(r.numberSwitch) << "a switch stored as 0 is off";
    EXPECT_TRUE(r.missingFlag);
    EXPECT_TRUE(r.textAsFlag) << "text is no switch: the default stands";
    EXPECT_EQ(r.colour, 0x123456);
    EXPECT_EQ(r.missingInt, 7);
    EXPECT_EQ(r.flagAsInt, 7);
    EXPECT_EQ(r.ratio, 2.5);
    EXPECT_EQ(r.name, L"Ann");
    EXPECT_EQ(r.missingName, L"def");

    SetAppSettingsSource(nullptr);
    EXPECT_TRUE(GetAppSettingBool(L"Flag", true)) << "unregistered again";
}
