#pragma once
// The rows of the Site Manager's Security tab: whether each page asks its
// visitors to log in, and the user group that lets them in. Each row edits
// its own copy of the page's security settings; Apply writes one command
// per changed page, all in one undo step.
#include "app/sitemanager/SitePageRow.h"
#include "attributes/SpreadSecurityAttributes.h"

#include <string>
#include <vector>

class KendrelDoc;

struct WebPageManagerSecurityRow : SitePageRow {
    SpreadSecurityAttributes attributes; // a page without settings starts from the defaults
    // The group column's text.
    std::wstring GroupText() const { return attributes.GetName().empty() ? L"None" : attributes.GetName(); }
};

class WebPageManagerSecurityRows : public SitePageRows<WebPageManagerSecurityRow> {
public:
    using Row = WebPageManagerSecurityRow;
    enum Column { kPage = 0, kProtected = 1, kGroup = 2 };

    void Populate(KendrelDoc& document, const std::vector<int>& startPages, bool asFileNames);

    void SetProtected(size_t row, bool on);
    // A chosen group (identifier, name, the service's data); an empty
    // identifier means none was chosen and keeps the row's group. Only a
    // protected row takes a group.
    bool SetGroup(size_t row, const std::wstring& id, const std::wstring& name, const std::string& data);
    void SetProtectedOfTicked(bool on);
    // The group of every ticked row that is protected.
    void SetGroupOfTicked(const std::wstring& id, const std::wstring& name, const std::string& data);
    // Whether the footer's group choice can change any row.
    bool AnyProtected() const;

    int Apply(KendrelDoc& document);

    static constexpr const wchar_t* kUndoDescription = L"Set Site Manager - Page Security";
};
