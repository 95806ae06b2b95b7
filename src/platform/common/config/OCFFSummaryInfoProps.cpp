#include "platform/common/config/OCFFSummaryInfoProps.h"

#include "platform/common/archive/OCFFSummaryInfo.h"
#include "platform/common/props/IClassProperty.h"

namespace {

struct TextField {
    const wchar_t* name;
    std::wstring OCFFSummaryInfo::*member;
};

const TextField kTexts[] = {
    {L"Title", &OCFFSummaryInfo::title},         {L"Subject", &OCFFSummaryInfo::subject},
    {L"Author", &OCFFSummaryInfo::author},       {L"Keywords", &OCFFSummaryInfo::keywords},
    {L"Comments", &OCFFSummaryInfo::comments},   {L"Template", &OCFFSummaryInfo::templateName},
    {L"LastAuthor", &OCFFSummaryInfo::lastAuthor}, {L"AppName", &OCFFSummaryInfo::appName},
};

struct NumberField {
    const wchar_t* name;
    std::int64_t OCFFSummaryInfo::*member;
};

const NumberField kNumbers[] = {
    {L"RevNumber", &OCFFSummaryInfo::revision},
    {L"PageCount", &OCFFSummaryInfo::pageCount},
    {L"WordCount", &OCFFSummaryInfo::wordCount},
    {L"CharCount", &OCFFSummaryInfo::charCount},
};

struct TimeField {
    const wchar_t* name;
    std::time_t OCFFSummaryInfo::*member;
};

const TimeField kTimes[] = {
    {L"Created", &OCFFSummaryInfo::created},
    {L"LastSaved", &OCFFSummaryInfo::modified},
};

const wchar_t kThumbnail[] = L"Thumbnail";

} // namespace

namespace OCFFSummaryInfoProps {

bool GetProperties(const OCFFSummaryInfo& info, IClassProperty* node)
{
    if (!node)
        return false;
    const bool all = node->GetSaveDefaults();
    for (const TextField& f : kTexts)
        if (all || !(info.*f.member).empty())
            node->AddAttribute(f.name, CVariant(info.*f.member));
    for (const NumberField& f : kNumbers)
        if (all || info.*f.member != 0)
            node->AddAttribute(f.name, CVariant(static_cast<long long>(info.*f.member)));
    for (const TimeField& f : kTimes)
        if (all || info.*f.member != 0)
            node->AddAttribute(f.name, CVariant(static_cast<long long>(info.*f.member)));
    if (all || !info.thumbnail.empty())
        node->AddAttribute(kThumbnail, CVariant::FromBytes(info.thumbnail));
    return true;
}

bool SetProperties(OCFFSummaryInfo& info, IClassProperty* node)
{
    if (!node)
        return false;
    const bool defaults = node->GetLoadDefaults();
    CVariant v;
    for (const TextField& f : kTexts) {
        if (node->GetAttribute(f.name, v))
            info.*f.member = v.ToString();
        else if (defaults)
            (info.*f.member).clear();
    }
    for (const NumberField& f : kNumbers) {
        if (node->GetAttribute(f.name, v))
            info.*f.member = v.ToInt64();
        else if (defaults)
            info.*f.member = 0;
    }
    for (const TimeField& f : kTimes) {
        if (node->GetAttribute(f.name, v))
            info.*f.member = static_cast<std::time_t>(v.ToInt64());
        else if (defaults)
            info.*f.member = 0;
    }
    if (node->GetAttribute(kThumbnail, v) && v.GetBytes())
        info.thumbnail = *v.GetBytes();
    else if (defaults)
        info.thumbnail.clear();
    return true;
}

} // namespace OCFFSummaryInfoProps
