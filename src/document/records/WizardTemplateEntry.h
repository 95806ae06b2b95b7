#pragma once
// What the start-up wizard's catalogue keeps of one design template, and the
// order in which catalogues of several versions are merged (lowest first,
// the lowest being the base).
#include <cstdint>
#include <string>

struct WizardTemplateEntry {
    std::wstring name;
    std::wstring packs;        // comma-separated, variables expanded
    std::wstring file;         // variables expanded
    std::wstring fileId;
    std::wstring variableName; // of the last value expanded
    std::wstring variableFolder;
    std::wstring webText;
    bool schemed = false;
    int32_t selection = 0;
    bool showIfEmpty = true;
};

// A catalogue's "version" attribute; 0 when missing or not a number.
float ParseCatalogueVersion(const wchar_t* text);
// Missing or empty: true; otherwise only "true" in any case.
bool ParseShowIfEmpty(const wchar_t* text);

// The merge order: true when the first catalogue's version is lower.
template <class Catalogue>
bool CompareCatalogueVersion(const Catalogue* first, const Catalogue* second)
{
    return first->GetVersion() < second->GetVersion();
}
