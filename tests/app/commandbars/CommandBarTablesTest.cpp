#include "app/commandbars/CommandBarRules.h"
#include "app/commandbars/CommandBarTables.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace {

fs::path ShippedFolder()
{
    const char* root = std::getenv("VT_SOURCE_DIR");
    return fs::path(root ? root : ".") / "data" / "commandbars";
}

// The shipped tables with one file replaced.
fs::path CopyWith(const vt::test::TempDir& dir, const std::string& file, const std::string& text)
{
    for (const auto& entry : fs::directory_iterator(ShippedFolder()))
        fs::copy_file(entry.path(), dir / entry.path().filename().string(), fs::copy_options::overwrite_existing);
    std::ofstream(dir / file) << text;
    return dir.Path();
}

} // namespace

TEST(CommandBarTables, TheShippedTablesReadAndDescribeTheBars)
{
    CommandBarTables tables;
    std::wstring error;
    ASSERT_TRUE(tables.Load(ShippedFolder(), error)) << std::string(error.begin(), error.end());

    const FlyoutDef* select = tables.FindBarButtonTable(509);
    ASSERT_NE(select, nullptr);
    EXPECT_EQ(select->caption, L"Select Tool");
    EXPECT_EQ(select->buttons, (std::vector<unsigned>{41175, 40961, 41444, 41091}));
    EXPECT_EQ(tables.FindBarButtonTable(600), nullptr);

    struct Bar {
        unsigned id;
        bool visible, floating, customisable;
    };
    for (const Bar& bar : {Bar{59392, true, false, true}, Bar{59443, false, false, true}, Bar{59404, false, true, true},
                           Bar{59399, false, true, true}, Bar{59441, true, false, false}}) {
        const ToolbarDef* def = tables.FindToolbar(bar.id);
        ASSERT_NE(def, nullptr) << bar.id;
        EXPECT_EQ(def->visible, bar.visible) << bar.id;
        EXPECT_EQ(def->floating, bar.floating) << bar.id;
        EXPECT_EQ(def->customisable, bar.customisable) << bar.id;
    }
    EXPECT_EQ(tables.FindToolbar(59404)->floatX, 80);
    EXPECT_EQ(tables.FindToolbar(59399)->floatY, 200);

    EXPECT_EQ(tables.GetCommandName(57601), L"Open");
    EXPECT_EQ(tables.GetShortcut(57601), L"Ctrl+O");
    ASSERT_FALSE(tables.GetMenuBar().empty());
    const MenuItemDef& file = tables.GetMenuBar().front();
    EXPECT_EQ(file.text, L"&File");
    ASSERT_FALSE(file.items.empty());
    EXPECT_EQ(file.items.front().commandId, 57600u);
    EXPECT_EQ(file.items.front().text, L"&New\tCtrl+N") << "an item takes its command's text";
}

TEST(CommandBarTables, TheFirstRecordOfACommandWinsAndPopupSubclassesAreKnown)
{
    vt::test::TempDir dir;
    CommandBarTables tables;
    std::wstring error;
    ASSERT_TRUE(tables.Load(CopyWith(dir, "controls.txt",
                                     "100 popup type=4 param=509 columns=4\n"
                                     "100 combo\n"
                                     "101 popupcolour type=4 style=2 rect=1,2,30,40\n"),
                            error));
    const CommandBarControlDef* first = tables.FindControlClassForCommand(100);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsPopupClass());
    EXPECT_EQ(first->parameter, 509u);
    EXPECT_EQ(first->flyoutColumns, 4);
    const CommandBarControlDef* colour = tables.FindControlClassForCommand(101);
    ASSERT_NE(colour, nullptr);
    EXPECT_FALSE(colour->IsPopupClass());
    EXPECT_TRUE(colour->DerivesFromPopup());
    EXPECT_EQ(colour->style, ButtonStyle::Icon);
    EXPECT_EQ(colour->width, 30);
    EXPECT_EQ(tables.FindControlClassForCommand(102), nullptr);
}

TEST(CommandBarTables, AWrongLineIsReportedWithItsFileAndLine)
{
    struct Case {
        const char* file;
        const char* text;
        const char* where;
    };
    const Case cases[] = {
        {"controls.txt", "100 popup\n100 popup type=3\n", "controls.txt:2"},
        {"flyouts.txt", "509 \"Select Tool\n", "flyouts.txt:1"},
        {"toolbars.txt", "1 \"Bar\" top 5 6\n", "toolbars.txt:1"},
        {"toolbars.txt", "1 \"Bar\" bottom : 5\n", "toolbars.txt:1"},
        {"menus.txt", "menu \"&File\"\n  99999\nend\n", "menus.txt:2"},
        {"menus.txt", "57600\n", "menus.txt:1"},
        {"menus.txt", "menu \"&File\"\n", "menus.txt"},
        {"popupmenus.txt", "menu \"ShapeObjectPopupMenu\"\n  99999\nend\n", "popupmenus.txt:2"},
    };
    for (const Case& c : cases) {
        vt::test::TempDir dir;
        CommandBarTables tables;
        std::wstring error;
        EXPECT_FALSE(tables.Load(CopyWith(dir, c.file, c.text), error)) << c.text;
        EXPECT_NE(error.find(std::wstring(c.where, c.where + std::strlen(c.where))), std::wstring::npos)
            << std::string(error.begin(), error.end());
    }
}

TEST(CommandBarTables, ThePageViewsPopupMenusAreReadByName)
{
    CommandBarTables tables;
    std::wstring error;
    ASSERT_TRUE(tables.Load(ShippedFolder(), error));
    for (const wchar_t* name : {L"ShapeObjectPopupMenu", L"GroupObjectPopupMenu", L"PictureObjectPopupMenu",
                                L"MasterProxyPopupMenu", L"TableObjectPopupMenu", L"TableRowPopupMenu",
                                L"TableColumnPopupMenu"}) {
        const MenuItemDef* menu = tables.FindPopupMenu(name);
        ASSERT_NE(menu, nullptr) << std::wstring(name).size();
        EXPECT_FALSE(menu->items.empty());
        for (const MenuItemDef& item : menu->items)
            EXPECT_TRUE(item.kind == MenuItemDef::Kind::Separator || !item.text.empty());
    }
    EXPECT_EQ(tables.FindPopupMenu(L"&File"), nullptr) << "the menu bar's menus are not popup menus";
    // Without the file the program still reads its bars.
    vt::test::TempDir dir;
    for (const auto& entry : fs::directory_iterator(ShippedFolder()))
        if (entry.path().filename() != "popupmenus.txt")
            fs::copy_file(entry.path(), dir / entry.path().filename().string());
    ASSERT_TRUE(tables.Load(dir.Path(), error));
    EXPECT_EQ(tables.FindPopupMenu(L"ShapeObjectPopupMenu"), nullptr);
}

TEST(CommandBarRules, IconSizeFollowsTheSettingAndTheScreen)
{
    struct Case {
        int setting, width, height, dpi, expected;
    };
    const Case cases[] = {
        {0, 2560, 1440, 144, 16}, {1, 800, 600, 96, 18}, {2, 800, 600, 96, 24}, {3, 1024, 768, 96, 16},
        {3, 1280, 1024, 96, 18},  {3, 1024, 1280, 96, 18}, {3, 1280, 1024, 120, 24}, {3, 800, 600, 120, 24},
        {7, 2560, 1440, 144, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CommandBarRules::GetToolbarIconSize(c.setting, c.width, c.height, c.dpi, c.dpi), c.expected)
            << c.setting << " " << c.width << "x" << c.height << " " << c.dpi;
}

TEST(CommandBarRules, OptionalFeaturesHideTheirControls)
{
    using CommandBarRules::Hidden;
    CommandBarRules::Installation off;
    off.glimmoraType = 0;
    off.smartObjectType = 0;
    off.ecommEnableType = 0;
    CommandBarRules::Installation on;
    on.resourceImages = L"/media/resources";
    struct Case {
        unsigned id;
        const wchar_t* caption;
        Hidden whenOff, whenOn;
    };
    const Case cases[] = {
        {40416, L"Edit in", Hidden::Yes, Hidden::No},       {41456, L"", Hidden::Yes, Hidden::No},
        {40352, L"", Hidden::Yes, Hidden::No},              {41020, L"", Hidden::Yes, Hidden::No},
        {0, L"&E-Commerce", Hidden::Yes, Hidden::No},       {40868, L"", Hidden::Yes, Hidden::No},
        {57600, L"&New", Hidden::AskToolkit, Hidden::AskToolkit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CommandBarRules::IsControlHidden(c.id, c.caption, off), c.whenOff) << c.id;
        EXPECT_EQ(CommandBarRules::IsControlHidden(c.id, c.caption, on), c.whenOn) << c.id;
    }
}
