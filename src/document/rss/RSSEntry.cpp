#include "document/rss/RSSEntry.h"

#include "document/core/PropertyBagHelpers.h"

struct RSSEntry::TextField {
    const wchar_t* key;
    std::wstring RSSEntry::*field;
};

const RSSEntry::TextField RSSEntry::kTexts[] = {
    {L"Title", &RSSEntry::m_title},         {L"Description", &RSSEntry::m_description},
    {L"Category", &RSSEntry::m_category},   {L"AuthorName", &RSSEntry::m_authorName},
    {L"Keywords", &RSSEntry::m_keywords},   {L"Summary", &RSSEntry::m_summary},
    {nullptr, nullptr}};

void RSSEntry::WriteEntry(IClassProperty* bag) const
{
    for (const TextField* t = kTexts; t->key; ++t)
        PropWriteString(bag, t->key, this->*(t->field));
    PropWriteInt(bag, L"Explicit", m_explicit, -1);
    PropWriteBool(bag, L"Block", m_block, false);
}

void RSSEntry::ReadEntry(IClassProperty* bag)
{
    for (const TextField* t = kTexts; t->key; ++t)
        PropReadStringOrEmpty(bag, t->key, this->*(t->field));
    PropReadInt(bag, L"Explicit", m_explicit, -1);
    PropReadBool(bag, L"Block", m_block, false);
}
