#pragma once
// What the status bar's page-number edit offers and understands: the names
// of the site's pages for completion, each with its page number, and the
// page a typed text names (a page's name or its number).
#include <string>
#include <utility>
#include <vector>

class KendrelDoc;

namespace PageNumberEntry {

using Completions = std::vector<std::pair<std::wstring, int>>;

// Each named page's name with its number (from 1); a page sharing its spread
// with the page before adds nothing, and a later page of the same name
// takes the name over.
Completions NamedPages(const KendrelDoc& document);

// The page number the text names: a completion's name (case ignored), else
// a number from 1 to `pageCount`; 0 when it names no page.
int PageOf(const std::wstring& text, const Completions& names, int pageCount);

} // namespace PageNumberEntry
