#pragma once
// The choice lists the site, page and form property dialogs share: code
// pages (each entry's client data its code page), sitemap change
// frequencies and sitemap priorities, in the order the stored indexes use.
class wxItemContainer;

void FillCodePageCombo(wxItemContainer& list);
// The code page of the chosen entry; 65001 without a choice.
int GetChosenCodePage(const wxItemContainer& list, int selection);
// The entry of a code page; 0 (UTF-8) for one the list does not offer.
int FindCodePageEntry(const wxItemContainer& list, int codePage);
void FillChangeFrequencyCombo(wxItemContainer& list);
void FillPriorityCombo(wxItemContainer& list);
