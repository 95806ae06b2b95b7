// Calendar dates and background look-up, and the page hint's states and records.
#include "TextObjectTestSupport.h"

#include "objects/CPageHint.h"
#include "objects/text/CalendarObject.h"
#include "platform/classlib/CArchive.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/common/props/OCClassPropertySession.h"
#include "platform/graphics/MetafileResource.h"
#include "platform/system/OCAppRegistry.h"
#include "platform/system/OCRegistry.h"
#include "support/TempDir.h"
#include "support/TestData.h"
#include "tables/CalendarDates.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace CalendarDates;

TEST(CalendarDates, LeapYearsFirstColumnsAndWeekRows)
{
    struct Case {
        int year, month, days;
    };
    for (const Case& c : {Case{2000, 1, 29}, Case{2024, 1, 29}, Case{1900, 1, 28}, Case{2023, 1, 28},
                          Case{2023, 0, 31}, Case{2023, 3, 30}, Case{2023, 12, 0}, Case{2023, -1, 0}})
        EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
    // 1 January 2024 was a Monday.
    EXPECT_EQ(GetFirstDayColumn(2024, 0, 0), 0);
    EXPECT_EQ(GetFirstDayColumn(2024, 0, 6), 1);
    // 1 March 2024 (after a leap February) was a Friday.
    EXPECT_EQ(GetFirstDayColumn(2024, 2, 0), 4);
    // The first year's first days stay within the week's columns.
    for (int weekday = 0; weekday < 7; ++weekday) {
        EXPECT_GE(GetFirstDayColumn(1, 0, weekday), 0);
        EXPECT_LT(GetFirstDayColumn(1, 0, weekday), 7);
    }
    // March 2025 starts on a Saturday: in Monday weeks its 31 days take six rows.
    EXPECT_EQ(GetFirstDayColumn(2025, 2, 0), 5);
    EXPECT_EQ(GetWeekRowCount(2025, 2, 0, false), 6);
    EXPECT_EQ(GetWeekRowCount(2025, 2, 0, true), 5);
    EXPECT_EQ(GetWeekRowCount(2021, 1, 0, false), 4);
    EXPECT_EQ(GetMonthName(11), L"December");
    EXPECT_EQ(GetDayName(0), L"Monday");
    EXPECT_EQ(GetDayName(7), L"");
    EXPECT_EQ(DivRoundUp(35, 7), 5);
    EXPECT_EQ(DivRoundUp(36, 7), 6);
}

TEST(CalendarObject, ABackgroundFileIsOnlyEverTakenFromTheImagesFolder)
{
    RegisterTextObjectTestClasses();
    vt::test::TempDir temp;
    const std::filesystem::path images = temp.Path() / "images";
    std::filesystem::create_directories(images);
    // A file beside the images folder that a crafted name would reach.
    std::ofstream(temp.Path() / "secret.wmf") << "not for the calendar";
    OCRegistry* settings = OCAppRegistry::Instance().GetRegistry(0);
    ASSERT_NE(settings, nullptr);
    settings->Set(L"Directories", L"Images", images.wstring());
    ASSERT_EQ(CalendarObject::ImagesFolder(), images);

    CalendarObject calendar;
    CalendarData style;
    for (const wchar_t* name : {L"../secret.wmf", L"..\\secret.wmf", L"/etc/passwd", L"-", L""}) {
        style.backgroundFile = name;
        calendar.ApplyCalendarData(style);
        EXPECT_EQ(calendar.GetBackgroundMetafile(), nullptr) << std::filesystem::path(name);
    }
    // A plain name in the folder is found, whatever folder the document named.
    std::filesystem::copy_file(vt::test::TestDataDir() / "pictures" / "rect.wmf", images / "paper.wmf");
    style.backgroundFile = L"C:\\Old Site\\paper.wmf";
    calendar.ApplyCalendarData(style);
    ASSERT_NE(calendar.GetBackgroundMetafile(), nullptr);
    EXPECT_EQ(calendar.GetBackgroundMetafile()->GetFileName(), images / "paper.wmf");
    EXPECT_NE(calendar.GetBackgroundMetafile()->GetMetafile(), nullptr);
    // Setting a month out of range keeps it in range.
    calendar.SetYearMonth(2024, 14);
    EXPECT_EQ(calendar.GetMonth(), 11);
    calendar.SetStartDay(-3);
    EXPECT_EQ(calendar.GetStartDay(), 0);
    settings->DeleteValue(L"Directories", L"Images");
}

TEST(CalendarObject, OlderRecordsTakeDefaultsAndBadDatesAreRefused)
{
    RegisterTextObjectTestClasses();
    CalendarObject source;
    source.InitialiseInRect(CRect(0, 0, 100000, 80000));
    source.SetYearMonth(1999, 11);
    const std::string bytes = ArchiveBytes(source);
    std::unique_ptr<CObject> read = ReadArchivedObject(bytes);
    auto* calendar = dynamic_cast<CalendarObject*>(read.get());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetYear(), 1999);
    EXPECT_EQ(calendar->GetMonth(), 11);
    // A month of 12 in the record (the last five integers are month, year,
    // first weekday, day-name length and background style).
    std::string damaged = bytes;
    const size_t monthAt = damaged.size() - 5 * 4;
    damaged[monthAt] = 12;
    EXPECT_THROW(ReadArchivedObject(damaged), CArchiveException);
}

TEST(PageHint, StatesEditorAndTheWindowsSmallestSize)
{
    CPageHint hint;
    EXPECT_EQ(hint.GetWindowState(), CPageHint::kInactive);
    hint.SetWindowSize(CSize(40, 200));
    EXPECT_EQ(hint.GetWindowSize(), CSize(75, 200));
    CPoint at(10, 20);
    CSize size(30, 90);
    hint.SetWindowLocation(CPoint(500, 600));
    hint.ClampWindowSize(at, size);
    EXPECT_EQ(size, CSize(75, 90));
    EXPECT_EQ(at, CPoint(500, 20));

    struct Editor : IPageHintEditor {
        std::wstring text;
        std::wstring GetText() const override { return text; }
    };
    auto editor = std::make_shared<Editor>();
    editor->text = L"typed in place";
    hint.Activate(true);
    hint.SetEditor(editor);
    const CTime before(12345);
    hint.SetContents(L"old");
    EXPECT_TRUE(hint.SetWindowState(CPageHint::kClosed));
    EXPECT_EQ(hint.GetContents(), L"typed in place");
    EXPECT_EQ(hint.GetEditor(), nullptr);
    EXPECT_FALSE(hint.SetWindowState(CPageHint::kClosed));
    hint.ToggleWindow();
    EXPECT_EQ(hint.GetWindowState(), CPageHint::kInactive);
    hint.ToggleWindow();
    EXPECT_EQ(hint.GetWindowState(), CPageHint::kClosed);
    (void)before;

    EXPECT_EQ(CPageHint::GetIconText(2), L"Post It");
    EXPECT_EQ(CPageHint::GetIconText(9), L"");
    EXPECT_EQ(CPageHint::GetIconResource(-1), 21153);
}

TEST(PageHint, AnActiveHintIsKeptInactiveAndOldRecordsRenumberTheirIcons)
{
    RegisterTextObjectTestClasses();
    CPageHint hint;
    hint.SetContents(L"Check the prices");
    hint.SetAuthorName(L"Ann");
    hint.SetIcon(CPageHint::kKey);
    hint.SetLocation(CPoint(1000, 2000));
    hint.SetWindowLocation(CPoint(3000, 4000));
    hint.Activate(true);
    std::unique_ptr<CObject> read = ReadArchivedObject(ArchiveBytes(hint));
    auto* copy = dynamic_cast<CPageHint*>(read.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetWindowState(), CPageHint::kInactive);
    EXPECT_EQ(copy->GetContents(), L"Check the prices");
    EXPECT_EQ(copy->GetAuthorName(), L"Ann");
    EXPECT_EQ(copy->GetIcon(), CPageHint::kKey);
    EXPECT_EQ(copy->GetWindowLocation(), CPoint(3000, 4000));
    EXPECT_EQ(copy->GetModifiedTime(), hint.GetModifiedTime());

    auto session = OCClassPropertySession::Create();
    IClassProperty* node = session->CreateProperty(L"Hint");
    hint.GetProperties(node);
    EXPECT_EQ(node->GetAttributeStr(L"Icon"), L"Key");
    EXPECT_FALSE(node->HasAttribute(L"WindowState")) << "active is written as the default inactive";
    CPageHint fromBag;
    fromBag.SetProperties(node);
    EXPECT_EQ(fromBag.GetWindowState(), CPageHint::kInactive);
    EXPECT_EQ(fromBag.GetIcon(), CPageHint::kKey);
    EXPECT_EQ(fromBag.GetLocation(), CPoint(1000, 2000));
    CPageHint noIcon;
    IClassProperty* plain = session->CreateProperty(L"Plain");
    noIcon.GetProperties(plain);
    EXPECT_FALSE(plain->HasAttribute(L"Icon"));

    // A version-0 record: kind 3 is now kind 1; the window closed at the icon.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CPageHint blank;
        ar.WriteObject(&blank);
        ar.Close();
    }
    std::string bytes = file.Detach();
    // Rebuild the body as version 0: schema, contents, location, two points, icon, a flag.
    CMemFile old;
    {
        CArchive ar(&old, CArchive::store);
        int schema = 0;
        OCFF::SerializeSchema(ar, schema);
        ar << std::wstring(L"old note") << int32_t(70) << int32_t(80) << int32_t(0) << int32_t(0) << int32_t(0)
           << int32_t(0) << int32_t(3);
        bool flag = true;
        OCFF::SerializeAsBool(ar, flag);
        ar.Close();
    }
    CPageHint legacy;
    {
        CMemFile in(old.Detach());
        CArchive ar(&in, CArchive::load);
        legacy.Serialize(ar);
    }
    EXPECT_EQ(legacy.GetIcon(), CPageHint::kLightning);
    EXPECT_EQ(legacy.GetWindowState(), CPageHint::kClosed);
    EXPECT_EQ(legacy.GetWindowLocation(), CPoint(70, 80));
    EXPECT_EQ(legacy.GetWindowSize(), CSize(150, 150));
    EXPECT_EQ(legacy.GetContents(), L"old note");
}

TEST(PageHint, LayoutKeepsTheCaptionOnTopAndHitsNameTheResizeZones)
{
    CPageHint hint;
    hint.SetWindowLocation(CPoint(0, 0));
    hint.SetWindowSize(CSize(150, 100));
    hint.SetCaptionHeight(20);
    const double pixel = 10; // page units per screen pixel
    hint.LayoutWindow(pixel, std::nullopt);
    EXPECT_EQ(hint.GetCaptionRect(), CRect(0, 0, 1500, 200));
    EXPECT_EQ(hint.GetBodyRect(), CRect(0, 200, 1500, 1000));
    int zone = -1;
    EXPECT_EQ(hint.HitTest(CPoint(700, 5), pixel, &zone), CPageHint::kCaptionPart);
    EXPECT_EQ(zone, 8);
    EXPECT_EQ(hint.HitTest(CPoint(5, 5), pixel, &zone), CPageHint::kCaptionPart);
    EXPECT_EQ(zone, 7);
    EXPECT_EQ(hint.HitTest(CPoint(700, 600), pixel, &zone), CPageHint::kBodyPart);
    EXPECT_EQ(zone, 0);
    EXPECT_EQ(hint.HitTest(CPoint(1495, 995), pixel, &zone), CPageHint::kBodyPart);
    EXPECT_EQ(zone, 3);
    EXPECT_EQ(hint.HitTest(CPoint(700, 995), pixel, &zone), CPageHint::kBodyPart);
    EXPECT_EQ(zone, 2);
    // Half out of sight, the caption stays at the top of the part that shows.
    hint.LayoutWindow(pixel, CRect(0, 500, 5000, 5000));
    EXPECT_EQ(hint.GetCaptionRect().top, 500);
    EXPECT_EQ(hint.GetBodyRect().bottom, 1000);
    // Closed, only the icon answers.
    hint.SetWindowState(CPageHint::kClosed);
    hint.SetLocation(CPoint(5000, 5000));
    EXPECT_EQ(hint.HitTest(CPoint(700, 600), pixel, nullptr), CPageHint::kMissed);
    EXPECT_EQ(hint.HitTest(CPoint(5100, 5100), pixel, nullptr), CPageHint::kIconPart);
}
