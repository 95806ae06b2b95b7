#pragma once
// What the export writes for a drop-down navigation bar: a select element
// with one option per page and, in the page's script, the function that goes
// to the chosen page. Every text from the document is escaped for where it
// lands (element text, attribute, script string) and the bar's HTML id is
// made a plain script name before it names functions and variables.
#include <functional>
#include <string>
#include <vector>

class ComboboxNavBarObject;
class HyperlinkTree;

namespace ComboboxNavBarHtml {

struct Option {
    std::wstring name;   // the page's name, as the user wrote it
    int depth = 0;       // ancestors in the list (indented when so set)
    std::wstring href;   // empty: the option cannot be chosen
    std::wstring target; // empty: this window
    bool selected = false;
};

struct Markup {
    std::wstring script; // for the page's script area; empty without options
    std::wstring body;   // the select element (and button)
};

// An entry's address and target, as the export resolves links.
using Resolver = std::function<std::wstring(const HyperlinkTree& entry, std::wstring& target)>;

// The bar's options for the page list starting at `first`: top-level pages
// without an address stay unresolved, child pages are always resolved; the
// current page is selected (a top-level one only when it has an address).
std::vector<Option> CollectOptions(const HyperlinkTree* first, const HyperlinkTree* current, const Resolver& resolve);

// The HTML id as a script name: letters, digits and "_" only, never starting
// with a digit; "navbar" when nothing is left.
std::wstring ScriptName(const std::wstring& htmlId);

Markup Write(const std::wstring& htmlId, const std::vector<Option>& options, bool includeButton, bool indentChildren,
             const std::wstring& goCaption, int codePage);

} // namespace ComboboxNavBarHtml
