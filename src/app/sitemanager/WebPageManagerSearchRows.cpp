#include "app/sitemanager/WebPageManagerSearchRows.h"

#include "app/sitemanager/ManagerTransaction.h"
#include "attributes/WebPageProperties.h"
#include "commands/site/WebPagePropertiesCmd.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "web/site/text/WebFormat.h"

#include <cwctype>

void WebPageManagerSearchRows::Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames)
{
    PopulateWith(document, startPages, asFileNames, [&document](Row& row) {
        const WebPageProperties& page = document.GetSpread(row.pageIndex)->GetWebPageProperties();
        row.description = page.GetDescription();
        row.keywords = page.GetSearchWords();
        row.includeSiteKeywords = page.GetIncludeSiteKeywords();
        row.language = page.GetWebLanguage();
        row.languageIndex = FindCode(row.language);
    });
}

std::vector<std::wstring> WebPageManagerSearchRows::Codes()
{
    std::vector<std::wstring> codes;
    for (const wchar_t* const* code = GetSiteLanguageCodes(); *code; ++code)
        codes.emplace_back(*code);
    return codes;
}

int WebPageManagerSearchRows::FindCode(const std::wstring& text)
{
    const std::vector<std::wstring> codes = Codes();
    for (size_t i = 0; i < codes.size(); ++i) {
        const std::wstring& code = codes[i];
        if (text.size() > code.size())
            continue;
        bool prefix = true;
        for (size_t c = 0; c < text.size() && prefix; ++c)
            prefix = std::towlower(static_cast<wint_t>(text[c])) == std::towlower(static_cast<wint_t>(code[c]));
        if (prefix)
            return static_cast<int>(i);
    }
    return -1;
}

void WebPageManagerSearchRows::SetDescription(size_t row, const std::wstring& text)
{
    GetRows().at(row).description = text;
    GetRows()[row].Mark(kDescription);
}

void WebPageManagerSearchRows::SetKeywords(size_t row, const std::wstring& text)
{
    GetRows().at(row).keywords = text;
    GetRows()[row].Mark(kKeywords);
}

void WebPageManagerSearchRows::SetInclude(size_t row, bool include)
{
    GetRows().at(row).includeSiteKeywords = include;
    GetRows()[row].Mark(kInclude);
}

bool WebPageManagerSearchRows::SetLanguage(size_t row, int codeIndex)
{
    const std::vector<std::wstring> codes = Codes();
    if (codeIndex < 0 || codeIndex >= static_cast<int>(codes.size()))
        return false;
    Row& r = GetRows().at(row);
    r.languageIndex = codeIndex;
    r.language = codes[static_cast<size_t>(codeIndex)];
    r.Mark(kLanguage);
    return true;
}

void WebPageManagerSearchRows::SetDescriptionOfTicked(const std::wstring& text)
{
    ForTicked([&](size_t row) { SetDescription(row, text); });
}

void WebPageManagerSearchRows::SetKeywordsOfTicked(const std::wstring& text)
{
    ForTicked([&](size_t row) { SetKeywords(row, text); });
}

void WebPageManagerSearchRows::SetIncludeOfTicked(bool include)
{
    ForTicked([&](size_t row) { SetInclude(row, include); });
}

bool WebPageManagerSearchRows::SetLanguageOfTicked(int codeIndex)
{
    if (codeIndex < 0 || codeIndex >= static_cast<int>(Codes().size()))
        return false;
    ForTicked([&](size_t row) { SetLanguage(row, codeIndex); });
    return true;
}

int WebPageManagerSearchRows::Apply(KendrelDoc& document)
{
    ManagerTransaction transaction(document, kUndoDescription);
    ForEachEdited(document, [&](Row& row, Spread& spread) {
        const WebPageProperties& page = spread.GetWebPageProperties();
        Kernel::CPtr<WebPagePropertiesCmd> command(new WebPagePropertiesCmd(&document, row.pageIndex));
        // The three search values are written together, whichever changed.
        if ((row.IsModified(kDescription) || row.IsModified(kKeywords) || row.IsModified(kInclude)) &&
            (row.description != page.GetDescription() || row.keywords != page.GetSearchWords() ||
             row.includeSiteKeywords != page.GetIncludeSiteKeywords()))
            command->SetSearchInfo(row.description, row.keywords, row.includeSiteKeywords);
        if (row.IsModified(kLanguage) && row.language != page.GetWebLanguage())
            command->SetLanguage(row.language);
        if (command->GetGroups() != 0)
            transaction.Run(std::move(command));
    });
    return transaction.Count();
}
