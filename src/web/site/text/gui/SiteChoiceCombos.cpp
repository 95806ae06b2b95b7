#include "web/site/text/gui/SiteChoiceCombos.h"

#include "web/site/text/HtmlText.h"
#include "web/site/urls/WebUrls.h"

#include <wx/ctrlsub.h>

#include <cstdint>

void FillCodePageCombo(wxItemContainer& list)
{
    list.Clear();
    for (const CodePageChoice& choice : GetCodePageChoices())
        list.Append(choice.label, reinterpret_cast<void*>(static_cast<intptr_t>(choice.codePage)));
}

int GetChosenCodePage(const wxItemContainer& list, int selection)
{
    if (selection < 0 || selection >= static_cast<int>(list.GetCount()))
        return 65001;
    return static_cast<int>(reinterpret_cast<intptr_t>(list.GetClientData(static_cast<unsigned>(selection))));
}

int FindCodePageEntry(const wxItemContainer& list, int codePage)
{
    for (unsigned i = 0; i < list.GetCount(); ++i)
        if (GetChosenCodePage(list, static_cast<int>(i)) == codePage)
            return static_cast<int>(i);
    return 0;
}

void FillChangeFrequencyCombo(wxItemContainer& list)
{
    list.Clear();
    for (const std::wstring& choice : GetChangeFrequencyChoices())
        list.Append(choice);
}

void FillPriorityCombo(wxItemContainer& list)
{
    list.Clear();
    for (const std::wstring& choice : GetPriorityChoices())
        list.Append(choice);
}
