#include "tables/CalendarMgr.h"

#include "platform/common/OCStringConv.h"
#include "platform/system/OCAppRegistry.h"


CalendarMgr& CalendarMgr::Instance()
{
    static CalendarMgr styles(L"CalendarStyles", OCAppRegistry::Instance().GetRegistry(0));
    styles.Load();
    return styles;
}

CalendarMgr::CalendarMgr(std::wstring keyName, OCRegistry* registry)
    : m_keyName(std::move(keyName)), m_registry(registry)
{
}

CalendarMgr::~CalendarMgr() = default;

void CalendarMgr::Load()
{
    if (m_loaded)
        return;
    m_loaded = true;
    if (!m_registry)
        return;
    std::vector<std::wstring> names;
    std::vector<std::wstring> rows;
    if (!m_registry->GetValueNameList(m_keyName, names, &rows)) {
        WriteDefaultStyles();
        names.clear();
        rows.clear();
        if (!m_registry->GetValueNameList(m_keyName, names, &rows))
            return;
    }
    for (size_t i = 0; i < names.size() && i < rows.size(); ++i) {
        auto style = std::make_unique<CalendarData>();
        style->Parse(rows[i]);
        style->styleName = names[i];
        m_styles.push_back(std::move(style));
    }
}

void CalendarMgr::WriteDefaultStyles()
{
    if (!m_registry)
        return;
    OCRegistry::Batch batch(*m_registry);
    for (const auto& [name, row] : DefaultRows())
        m_registry->Set(m_keyName, name, row);
}

const CalendarData* CalendarMgr::FindStyle(const std::wstring& name) const
{
    for (const auto& style : m_styles)
        if (OCAsciiEqualNoCase(style->styleName, name))
            return style.get();
    return nullptr;
}

const std::vector<std::pair<std::wstring, std::wstring>>& CalendarMgr::DefaultRows() const
{
    // Faces of the program's own font set: a heavy face for the month first.
    static const std::vector<std::pair<std::wstring, std::wstring>> rows = {
        {L"Plain White", L"1,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,ffffff,1"},
        {L"Plain Black", L"1,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,ffffff,ffffff,ffffff,ffffff,0,1"},
        {L"Transparent", L"0,-,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,0,0"},
        {L"Block", L"2,block.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ff0000,0,ff0000,0,0,1"},
        {L"Bubbles", L"2,Bubbles.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,808000,c0c0c0,0,0,ffffff,0"},
        {L"Christmas", L"2,Christmas.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,ffff00,ffff00,ffffff,0,008800,1"},
        {L"Color Frame", L"2,Color Frame.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ffffff,ffffff,ffff,0,880000,0"},
        {L"Film", L"2,Film.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ffff00,ffff00,ffffff,0,0,1"},
        {L"Flip Chart", L"2,Flip Chart.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,ffffff,1"},
        {L"Flowers", L"2,Flowers.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,ff0000,0,ff0000,0,ffaaaa,1"},
        {L"Gold Frame", L"2,Gold Frame.wmf,DejaVu Serif,DejaVu Serif,DejaVu Serif,ff0000,0,ff0000,0,ffffff,0"},
        {L"Jigsaw", L"2,Jigsaw.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,0,0,0,0,ffffff,0"},
        {L"Note", L"2,Note.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,8000,8000,0,0,ffffff,0"},
        {L"Post-it", L"2,Post-it.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ff0000,0,ff0000,0,ffff88,1"},
        {L"Rain", L"2,Rain.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,808000,c0c0c0,0,0,cccccc,0"},
        {L"Simple Frame", L"2,Simple Frame.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ffff00,ffff00,ffffff,0,cccccc,1"},
        {L"Snow", L"2,Snow.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,ffffff,ffffff,ffff,0,aaaaaa,0"},
        {L"Steel Frame", L"2,Steel Frame.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,ffff00,ffff00,ffffff,0,cccccc,1"},
        {L"Summer", L"2,Summer.wmf,DejaVu Serif,DejaVu Sans,DejaVu Sans,0,0,0,0,ccccff,1"},
        {L"Sunset", L"2,Sunset.wmf,DejaVu Serif,DejaVu Serif,DejaVu Sans,ff0000,0,ff0000,0,550000,1"},
        {L"Tropical", L"2,Tropical.wmf,DejaVu Sans,DejaVu Sans,DejaVu Sans,ff0000,0,ff0000,0,550000,0"},
        {L"Voucher", L"2,Voucher.wmf,DejaVu Sans Condensed,DejaVu Sans,DejaVu Sans,0,0,0,0,ffffff,0"},
        {L"Wire", L"2,Wire.wmf,DejaVu Sans Mono,DejaVu Sans Mono,DejaVu Sans Mono,ffffff,8000,0,0,aaaaaa,0"},
    };
    return rows;
}
