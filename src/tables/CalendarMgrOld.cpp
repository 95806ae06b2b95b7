#include "tables/CalendarMgrOld.h"

#include "platform/system/OCAppRegistry.h"

CalendarMgrOld& CalendarMgrOld::Instance()
{
    static CalendarMgrOld styles(OCAppRegistry::Instance().GetRegistry(0),
                                 L"CalendarStylesOld");
    styles.Load();
    return styles;
}

const std::vector<std::pair<std::wstring, std::wstring>>& CalendarMgrOld::DefaultRows() const
{
    static const std::vector<std::pair<std::wstring, std::wstring>> rows = {
        {L"Plain paper", L"2,cal8.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,ff0000,0,ff0000,0,0,1"},
        {L"File Folder", L"2,cal17.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,808000,c0c0c0,0,0,0,0"},
        {L"Modern1", L"2,cal1.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ffff00,ffff00,ffffff,0,0,1"},
        {L"Winter", L"2,cal25.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,ffffff,ffffff,ffff,0,0,0"},
        {L"Modern2", L"2,cal4.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ffff00,ffff00,ffffff,0,0,1"},
        {L"Dreamy", L"2,cal2.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,0,0,0,0,0,1"},
        {L"Newsprint", L"2,cal19.wmf,DejaVu Serif,DejaVu Serif,DejaVu Serif,ff0000,0,ff0000,0,0,1"},
        {L"Blackboard", L"2,cal12.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ff0000,0,ff0000,0,0,0"},
        {L"Note-It", L"2,cal11.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,0,0"},
        {L"Rainforest", L"2,cal18.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,ffffff,8000,0,0,0,0"},
        {L"Varsity", L"2,cal3.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,fdbe60,fdbe60,ffffff,0,0,0"},
        {L"Wild Bill", L"2,cal7.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,808000,0,ff0000,0,0,0"},
        {L"Plain White", L"1,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,ffffff,1"},
        {L"Plain Black", L"1,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,ffffff,ffffff,ffffff,ffffff,0,1"},
        {L"Transparent", L"0,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,0,1"},
        {L"Coupon", L"2,cal13.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,ff0000,0,0,1"},
        {L"Flip Chart", L"2,cal14.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,808080,ff0000,808080,0,0,1"},
        {L"Sunset", L"2,cal15.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,ffff00,ffff00,ffffff,0,0,0"},
        {L"Art Deco", L"2,cal16.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ffff00,0,ffffff,0,0,0"},
        {L"Fall", L"2,cal20.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,ffe1ae,ffffff,0,0,0,0"},
        {L"Spring", L"2,cal21.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,6bc5a4,0,0,0,0,0"},
        {L"Summer", L"2,cal22.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,0,0,0,0,0,0"},
        {L"Lapland", L"2,cal23.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ffffff,ff0000,00ff00,0,0,0"},
        {L"Christmas", L"2,cal24.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,0,ff0000,0,0,0,0"},
    };
    return rows;
}
