#include "app/sitemanager/WebPageManagerNamingRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"

#include <algorithm>
#include <cwctype>

namespace {

std::wstring FoldCase(std::wstring text)
{
    for (wchar_t& c : text)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return text;
}

// A name publishing can write inside the page's folder: no folder parts,
// no control characters.
bool IsPlainFileName(const std::wstring& name)
{
    if (name.empty() || name == L"." || name == L"..")
        return false;
    return std::none_of(name.begin(), name.end(),
                        [](wchar_t c) { return c == L'/' || c == L'\\' || c == L':' || c < 0x20 || c == 0x7F; });
}

} // namespace

void WebPageManagerNamingRows::Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
        const WebPageProperties& properties = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        row.pageName = properties.GetPageName();
        row.ownTitle = properties.GetUseTitle();
        row.htmlTitle = properties.GetEffectiveName();
        row.fileName = document.GetPageFileName(row.pageIndex);
    });
}

bool WebPageManagerNamingRows::SetPageName(size_t row, const std::wstring& name)
{
    if (name.empty())
        return false;
    GetRows().at(row).pageName = name;
    GetRows()[row].Mark(kPageName);
    return true;
}

void WebPageManagerNamingRows::SetTitleOption(size_t row, bool ownTitle)
{
    Row& r = GetRows().at(row);
    r.ownTitle = ownTitle;
    r.Mark(kTitleOption);
    // The title is written with the option, even when only the option changed.
    r.Mark(kTitle);
}

bool WebPageManagerNamingRows::SetTitle(size_t row, const std::wstring& title)
{
    Row& r = GetRows().at(row);
    if (title.empty() || !r.ownTitle)
        return false;
    r.htmlTitle = title;
    r.Mark(kTitle);
    return true;
}

bool WebPageManagerNamingRows::FileNameTaken(size_t row, const std::wstring& name) const
{
    const std::wstring key = FoldCase(name);
    const std::vector<Row>& rows = GetRows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (i != row && FoldCase(rows[i].fileName) == key)
            return true;
    return false;
}

bool WebPageManagerNamingRows::SetFileName(size_t row, const std::wstring& name)
{
    if (!IsPlainFileName(name) || FileNameTaken(row, name))
        return false;
    GetRows().at(row).fileName = name;
    GetRows()[row].Mark(kFileName);
    return true;
}

void WebPageManagerNamingRows::SetTitleOptionOfTicked(bool ownTitle)
{
    ForTicked([&](size_t row) { SetTitleOption(row, ownTitle); });
}

bool WebPageManagerNamingRows::SetTitleOfTicked(const std::wstring& title)
{
    if (title.empty())
        return false;
    ForTicked([&](size_t row) { SetTitle(row, title); }); // rows that follow their page name refuse
    return true;
}

int WebPageManagerNamingRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ForEachEdited(document, [&](Row& row, Spread& spread) {
        const WebPageProperties& page = spread.GetWebPageProperties();
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        if (row.IsModified(kPageName) && row.pageName != page.GetPageName())
            command->SetPageName(row.pageName);
        if ((row.IsModified(kTitleOption) && page.GetUseTitle() != row.ownTitle) || row.IsModified(kTitle))
            command->SetTitle(row.ownTitle, row.ownTitle ? row.htmlTitle : page.GetTitleText());
        if (row.IsModified(kFileName) && row.fileName != document.GetPageFileName(row.pageIndex))
            command->SetFileName(row.fileName);
        if (command->GetGroups() != 0)
            transaction.Run(std::move(command));
    });
    return transaction.Count();
}
