// The site's pages as the document names them: file names, titles and the
// keys that identify a page.
#include "document/core/KendrelDoc.h"

#include "document/core/ISpread.h"
#include "platform/common/OCFormatString.h"
#include "platform/common/OCResString.h"
#include "platform/common/OCStringConv.h"

#include <set>

namespace {

// Page file names compare without regard to case: two that differ only in
// case are one file on many servers.
std::wstring NameKey(const std::wstring& name)
{
    return OCAsciiLower(name);
}

void SplitExtension(const std::wstring& name, std::wstring& stem, std::wstring& extension)
{
    const size_t dot = name.rfind(L'.');
    if (dot == std::wstring::npos) {
        stem = name;
        extension.clear();
    } else {
        stem = name.substr(0, dot);
        extension = name.substr(dot + 1);
    }
}

} // namespace

bool KendrelDoc::IsWebPageExtension(const std::wstring& extension)
{
    if (extension.empty())
        return false;
    const std::wstring list = OCResString(25079).AsCString();
    const std::wstring wanted = NameKey(extension);
    size_t start = 0;
    while (start <= list.size()) {
        size_t end = list.find(L',', start);
        if (end == std::wstring::npos)
            end = list.size();
        if (NameKey(list.substr(start, end - start)) == wanted)
            return true;
        start = end + 1;
    }
    return false;
}

std::wstring KendrelDoc::GetDefaultPageName(int pageIndex) const
{
    if (pageIndex == 0)
        return OCResString(3429).AsCString();
    return OCFormatString(OCResString(7148).AsCString(), pageIndex + 1);
}

std::wstring KendrelDoc::GetDefaultPageFileName(int pageIndex) const
{
    const std::wstring& extension = m_site.pageFileExt.empty() ? std::wstring(L"html") : m_site.pageFileExt;
    std::set<std::wstring> stored;
    for (int i = 0; i < m_spreads.GetSize(); ++i)
        if (ISpread* s = m_spreads.GetAt(i); s && i != pageIndex)
            stored.insert(NameKey(s->GetSitePageFileName()));
    // A name another page already has moves on to the next index's name.
    for (int index = std::max(pageIndex, 0);; ++index) {
        const std::wstring name = index == 0 ? L"index." + extension
                                             : OCFormatString(OCResString(7145).AsCString(), index + 1, extension);
        if (!stored.count(NameKey(name)))
            return name;
    }
}

std::vector<std::wstring> KendrelDoc::EffectivePageFileNames() const
{
    const int count = m_spreads.GetSize();
    std::vector<std::wstring> names(static_cast<size_t>(count));
    std::set<std::wstring> taken;
    for (int i = 0; i < count; ++i)
        if (ISpread* s = m_spreads.GetAt(i)) {
            names[static_cast<size_t>(i)] = s->GetSitePageFileName();
            if (!names[static_cast<size_t>(i)].empty())
                taken.insert(NameKey(names[static_cast<size_t>(i)]));
        }
    // Pages without a stored name get one in page order, each unique against
    // every stored name and every name given before it.
    for (int i = 0; i < count; ++i) {
        std::wstring& name = names[static_cast<size_t>(i)];
        if (!name.empty())
            continue;
        name = GetDefaultPageFileName(i);
        std::wstring stem, extension;
        SplitExtension(name, stem, extension);
        if (!IsWebPageExtension(extension)) {
            stem = name;
            extension = m_site.pageFileExt.empty() ? std::wstring(L"html") : m_site.pageFileExt;
        }
        name = stem + L"." + extension;
        while (taken.count(NameKey(name))) {
            stem += L'a';
            name = stem + L"." + extension;
        }
        taken.insert(NameKey(name));
    }
    return names;
}

std::wstring KendrelDoc::GetPageFileName(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= m_spreads.GetSize())
        return {};
    if (ISpread* s = m_spreads.GetAt(pageIndex)) {
        std::wstring stored = s->GetSitePageFileName();
        if (!stored.empty())
            return stored;
    }
    return EffectivePageFileNames()[static_cast<size_t>(pageIndex)];
}

std::wstring KendrelDoc::GetPageFileTitle(int pageIndex) const
{
    std::wstring name = GetPageFileName(pageIndex), stem, extension;
    SplitExtension(name, stem, extension);
    return stem;
}

std::wstring KendrelDoc::GetPageTitle(int pageIndex) const
{
    if (pageIndex < 0 || pageIndex >= m_spreads.GetSize())
        return {};
    ISpread* s = m_spreads.GetAt(pageIndex);
    std::wstring title = s ? s->GetSitePageTitle() : std::wstring();
    return title.empty() ? GetDefaultPageName(pageIndex) : title;
}

void KendrelDoc::FillMissingPageNames()
{
    if (m_kind == 2 || m_spreads.GetSize() == 0)
        return;
    const std::vector<std::wstring> files = EffectivePageFileNames();
    for (int i = 0; i < m_spreads.GetSize() && i < static_cast<int>(files.size()); ++i) {
        ISpread* s = m_spreads.GetAt(i);
        if (!s)
            continue;
        if (s->GetSitePageFileName().empty())
            s->SetSitePageFileName(files[static_cast<size_t>(i)]);
        if (s->GetSitePageTitle().empty())
            s->SetSitePageTitle(GetPageTitle(i));
        if (s->GetSitePageName().empty())
            s->SetSitePageName(GetPageTitle(i));
    }
}

std::wstring KendrelDoc::GetPageKeyName(int index, bool master) const
{
    const SpreadArray& list = master ? m_masterSpreads : m_spreads;
    if (index < 0 || index >= list.GetSize())
        return {};
    return m_title + L"_" + std::to_wstring(index) + (master ? L"_m" : L"_s");
}
