#include "document/rss/RSSRecordIO.h"

#include "document/core/PropertyBagHelpers.h"

#include <cstdio>
#include <ctime>

std::unique_ptr<Hyperlink> RSSRecordIO::CopyLink(const Hyperlink* link)
{
    return link ? std::make_unique<Hyperlink>(*link) : nullptr;
}

void RSSRecordIO::WriteLink(IClassProperty* bag, const wchar_t* key, const Hyperlink* link)
{
    if (link)
        WritePropertyObject(bag, key, link);
}

void RSSRecordIO::ReadLink(IClassProperty* bag, const wchar_t* key, std::unique_ptr<Hyperlink>& link)
{
    if (!bag->GetChild(key)) {
        if (bag->GetLoadDefaults())
            link.reset();
        return;
    }
    Hyperlink* read = nullptr;
    int error = 0;
    ReadPropertyObject(bag, key, read, nullptr, error);
    link.reset(read);
}

std::wstring RSSRecordIO::FormatUtc(std::optional<int64_t> utcSeconds)
{
    if (!utcSeconds)
        return {};
    const std::time_t t = static_cast<std::time_t>(*utcSeconds);
    std::tm tm{};
    if (!gmtime_r(&t, &tm))
        return {};
    wchar_t text[40];
    std::swprintf(text, 40, L"%04d-%02d-%02dT%02d:%02d:%02dZ", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour,
                  tm.tm_min, tm.tm_sec);
    return text;
}

std::optional<int64_t> RSSRecordIO::ParseUtc(const std::wstring& text)
{
    std::tm tm{};
    wchar_t zone = 0;
    if (std::swscanf(text.c_str(), L"%4d-%2d-%2dT%2d:%2d:%2d%lc", &tm.tm_year, &tm.tm_mon, &tm.tm_mday, &tm.tm_hour,
                     &tm.tm_min, &tm.tm_sec, &zone) != 7 ||
        zone != L'Z')
        return std::nullopt;
    if (tm.tm_mon < 1 || tm.tm_mon > 12 || tm.tm_mday < 1 || tm.tm_mday > 31 || tm.tm_hour > 23 || tm.tm_min > 59 ||
        tm.tm_sec > 60)
        return std::nullopt;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    return static_cast<int64_t>(timegm(&tm));
}
