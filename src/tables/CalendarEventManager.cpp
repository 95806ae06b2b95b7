#include "tables/CalendarEventManager.h"

#include "platform/classlib/CArchive.h"
#include "platform/classlib/CArchiveException.h"
#include "platform/classlib/CMemFile.h"
#include "platform/classlib/OCFF.h"
#include "platform/system/OCAppRegistry.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <cwchar>

namespace {

const wchar_t kDefaultEvents[] = L"Default Events";
const wchar_t kSection[] = L"Calendars";
const wchar_t kValue[] = L"UserEvents";

int LeadingNumber(const std::wstring& text)
{
    int value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        value = value * 10 + (c - L'0');
    }
    return value;
}

struct LanguageName {
    unsigned code;
    const wchar_t* name;
};

// The regions holiday lists name, under the names the program shows.
const LanguageName kLanguages[] = {
    {0x0407, L"German (Germany)"},        {0x0807, L"German (Switzerland)"},    {0x0c07, L"German (Austria)"},
    {0x0409, L"English (United States)"}, {0x0809, L"English (United Kingdom)"}, {0x0c09, L"English (Australia)"},
    {0x1009, L"English (Canada)"},        {0x1409, L"English (New Zealand)"},   {0x1809, L"English (Ireland)"},
    {0x1c09, L"English (South Africa)"},  {0x040c, L"French (France)"},         {0x080c, L"French (Belgium)"},
    {0x0c0c, L"French (Canada)"},         {0x100c, L"French (Switzerland)"},    {0x0410, L"Italian (Italy)"},
    {0x0413, L"Dutch (Netherlands)"},     {0x0813, L"Dutch (Belgium)"},         {0x040a, L"Spanish (Spain)"},
    {0x080a, L"Spanish (Mexico)"},        {0x0416, L"Portuguese (Brazil)"},     {0x0816, L"Portuguese (Portugal)"},
    {0x0406, L"Danish (Denmark)"},        {0x0414, L"Norwegian (Bokmal)"},      {0x041d, L"Swedish (Sweden)"},
    {0x040b, L"Finnish (Finland)"},       {0x0415, L"Polish (Poland)"},         {0x0411, L"Japanese (Japan)"},
};

struct LocaleCode {
    const char* name;
    unsigned code;
};

const LocaleCode kLocales[] = {
    {"de_DE", 0x0407}, {"de_CH", 0x0807}, {"de_AT", 0x0c07}, {"en_US", 0x0409}, {"en_GB", 0x0809},
    {"en_AU", 0x0c09}, {"en_CA", 0x1009}, {"en_NZ", 0x1409}, {"en_IE", 0x1809}, {"en_ZA", 0x1c09},
    {"fr_FR", 0x040c}, {"fr_BE", 0x080c}, {"fr_CA", 0x0c0c}, {"fr_CH", 0x100c}, {"it_IT", 0x0410},
    {"nl_NL", 0x0413}, {"nl_BE", 0x0813}, {"es_ES", 0x040a}, {"es_MX", 0x080a}, {"pt_BR", 0x0416},
    {"pt_PT", 0x0816}, {"da_DK", 0x0406}, {"nb_NO", 0x0414}, {"sv_SE", 0x041d}, {"fi_FI", 0x040b},
    {"pl_PL", 0x0415}, {"ja_JP", 0x0411},
};

const wchar_t* FindLanguage(unsigned code)
{
    for (const LanguageName& language : kLanguages)
        if (language.code == code)
            return language.name;
    return nullptr;
}

} // namespace

CalendarEventManager::CalendarEventManager(OCRegistry* installation, OCRegistry* user) : m_user(user)
{
    if (installation)
        ReadDefaultEvents(*installation);
    LoadUserEvents();
}

CalendarEventManager::~CalendarEventManager()
{
    SaveUserEvents();
}

unsigned CalendarEventManager::GetCountryCode(int index) const
{
    return index >= 0 && index < GetCountryCodeCount() ? m_countryCodes[size_t(index)] : 0;
}

bool CalendarEventManager::HasCountryCode(unsigned code) const
{
    return std::binary_search(m_countryCodes.begin(), m_countryCodes.end(), code);
}

std::wstring CalendarEventManager::GetLanguageName(unsigned code)
{
    if (const wchar_t* name = FindLanguage(code))
        return name;
    const unsigned primary = (code & 0x3FF) | 0x400;
    const wchar_t* name = FindLanguage(primary);
    if (!name)
        return {};
    std::wstring text = name;
    const size_t cut = text.find(L" (");
    if (cut != std::wstring::npos && cut > 0)
        text.resize(cut);
    return text + L" (Unknown)";
}

unsigned CalendarEventManager::GetUserDefaultCountryCode()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        const std::string name(value, std::min<size_t>(5, std::strlen(value)));
        for (const LocaleCode& locale : kLocales)
            if (name == locale.name)
                return locale.code;
        return 0;
    }
    return 0;
}

void CalendarEventManager::ReadDefaultEvents(const OCRegistry& installation)
{
    std::vector<std::wstring> entries;
    if (!installation.GetKeyList(kDefaultEvents, entries))
        return;
    for (const std::wstring& entry : entries) {
        const std::wstring key = std::wstring(kDefaultEvents) + L"\\" + entry;
        const std::wstring name = installation.GetString(key, L"Display Name");
        const std::wstring codes = installation.GetString(key, L"Country Code");
        const std::wstring dates = installation.GetString(key, L"Date");
        const int literal = installation.GetInt(key, L"Literal", 0);
        const bool repeat = installation.GetInt(key, L"Repeat", 0) != 0;
        for (size_t group = 0; group + 8 <= dates.size(); group += 8) {
            auto event = std::make_unique<CalendarEvent>();
            event->SetDate(LeadingNumber(dates.substr(group + 4, 4)), LeadingNumber(dates.substr(group + 2, 2)),
                           LeadingNumber(dates.substr(group, 2)));
            event->SetText(name);
            event->SetYearly(repeat);
            event->SetLiteral(literal);
            event->SetCountryCodes(codes);
            for (int code : event->GetCountryList())
                m_countryCodes.push_back(unsigned(code));
            m_defaultEvents.push_back(std::move(event));
        }
    }
    std::sort(m_countryCodes.begin(), m_countryCodes.end());
    m_countryCodes.erase(std::unique(m_countryCodes.begin(), m_countryCodes.end()), m_countryCodes.end());
}

bool CalendarEventManager::AddEvent(std::unique_ptr<CalendarEvent>& event)
{
    if (!event)
        return false;
    for (const auto& existing : m_userEvents)
        if (existing->GetText() == event->GetText() && existing->OccursOn(event->GetDayNumber()))
            return false;
    m_userEvents.push_back(std::move(event));
    m_modified = true;
    return true;
}

std::unique_ptr<CalendarEvent> CalendarEventManager::ReplaceEvent(const CalendarEvent* old,
                                                                  std::unique_ptr<CalendarEvent> replacement)
{
    m_modified = true;
    for (auto& slot : m_userEvents)
        if (slot.get() == old) {
            std::swap(slot, replacement);
            return replacement;
        }
    m_userEvents.push_back(std::move(replacement));
    return nullptr;
}

std::unique_ptr<CalendarEvent> CalendarEventManager::RemoveEvent(const CalendarEvent* event)
{
    m_modified = true;
    std::unique_ptr<CalendarEvent> removed;
    for (auto it = m_userEvents.begin(); it != m_userEvents.end();) {
        if (it->get() == event) {
            // The list owns each event once; a repeated pointer cannot occur.
            removed = std::move(*it);
            it = m_userEvents.erase(it);
        } else {
            ++it;
        }
    }
    return removed;
}

std::vector<CalendarEvent*> CalendarEventManager::GetUserEvents() const
{
    std::vector<CalendarEvent*> events;
    for (const auto& event : m_userEvents)
        events.push_back(event.get());
    return events;
}

void CalendarEventManager::SelectUserEvents(int day, unsigned region, std::vector<CalendarEvent*>& out) const
{
    const CalendarEventDateFilter matches{day, int(region)};
    for (const auto& event : m_userEvents)
        if (matches(*event))
            out.push_back(event.get());
}

void CalendarEventManager::SelectDefaultEvents(int day, unsigned region, std::vector<CalendarEvent*>& out) const
{
    const CalendarEventDateFilter matches{day, int(region)};
    for (const auto& event : m_defaultEvents)
        if (matches(*event))
            out.push_back(event.get());
}

void CalendarEventManager::SelectDefaultEventsForRegion(unsigned region, std::vector<CalendarEvent*>& out) const
{
    const CalendarEventCountryFilter applies{int(region)};
    for (const auto& event : m_defaultEvents)
        if (applies(*event))
            out.push_back(event.get());
}

void CalendarEventManager::ImportEvents(std::vector<std::unique_ptr<CalendarEvent>> events)
{
    for (auto& event : events)
        AddEvent(event);
}

void CalendarEventManager::Serialize(CArchive& ar)
{
    int schema = kSchema;
    OCFF::SerializeSchema(ar, schema);
    if (ar.IsStoring()) {
        uint32_t count = 0;
        for (const auto& event : m_userEvents)
            count += IsWritten(*event) ? 1 : 0;
        OCFF::Serialize(ar, count);
        for (const auto& event : m_userEvents)
            if (IsWritten(*event))
                event->Serialize(ar);
        return;
    }
    uint32_t count = 0;
    OCFF::Serialize(ar, count);
    for (uint32_t i = 0; i < count; ++i) {
        auto event = std::make_unique<CalendarEvent>();
        event->Serialize(ar);
        m_userEvents.push_back(std::move(event));
    }
}

std::string CalendarEventManager::ArchivedEvents()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    Serialize(ar);
    ar.Close();
    return file.Detach();
}

bool CalendarEventManager::ReadEvents(const std::string& bytes)
{
    try {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        Serialize(ar);
        return true;
    } catch (const CArchiveException&) {
        return false;
    }
}

bool CalendarEventManager::TakeSnapshot()
{
    m_snapshotMode = true;
    m_snapshot = ArchivedEvents();
    m_modified = false;
    return true;
}

bool CalendarEventManager::RestoreSnapshot()
{
    m_userEvents.clear();
    m_modified = false;
    return !m_snapshot || ReadEvents(*m_snapshot);
}

void CalendarEventManager::ReloadUserEvents()
{
    RestoreSnapshot();
    LoadUserEvents();
}

void CalendarEventManager::LoadUserEvents()
{
    std::vector<std::uint8_t> bytes;
    if (m_user && m_user->Get(kSection, kValue, bytes))
        ReadEvents(std::string(bytes.begin(), bytes.end()));
}

void CalendarEventManager::SaveUserEvents()
{
    // Events of documents never reach the settings.
    m_snapshotMode = false;
    if (!m_user || m_user->IsReadOnly())
        return;
    const std::string bytes = ArchivedEvents();
    m_user->SetBinary(kSection, kValue, bytes.data(), bytes.size());
}

CalendarEventManager& GetCalendarEventManager()
{
    static CalendarEventManager manager(OCAppRegistry::Instance().GetRegistry(2),
                                        OCAppRegistry::Instance().GetRegistry(0));
    return manager;
}
