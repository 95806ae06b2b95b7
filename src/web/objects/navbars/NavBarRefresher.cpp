#include "web/objects/navbars/NavBarRefresher.h"

#include "document/Spread.h"
#include "document/core/GeneratedObjectRefresh.h"
#include "document/core/KendrelDoc.h"
#include "web/objects/navbars/NavBarObject.h"
#include "web/objects/navbars/RefreshVisitor.h"

namespace {

// Hint numbers the site's commands send: pages inserted (11) and removed
// (12), the site tree's structure and navigation (57); and those after which
// the views look at the site again (14, 55, 58, 62).
constexpr int kSiteHints[] = {11, 12, 14, 55, 57, 58, 62};
// The views redraw an object after this one.
constexpr int kObjectRedrawn = KendrelDoc::HINT_EFFECTS_RENDERED;

bool& Refreshing()
{
    static bool running = false;
    return running;
}

} // namespace

bool NavBarRefresher::IsSiteHint(int hint)
{
    for (int h : kSiteHints)
        if (h == hint)
            return true;
    return false;
}

std::vector<NavBarObject*> NavBarRefresher::FindStaleBars(KendrelDoc& document)
{
    RefreshVisitor find;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        find.VisitPageContent(document.GetSpread(i));
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        find.VisitPageContent(document.GetMasterSpread(i));
    return find.GetStaleBars();
}

int NavBarRefresher::RefreshDocument(KendrelDoc& document)
{
    if (Refreshing())
        return 0;
    Refreshing() = true;
    const std::vector<NavBarObject*> stale = FindStaleBars(document);
    for (NavBarObject* bar : stale)
        bar->EnsureUpToDate();
    Refreshing() = false;
    for (NavBarObject* bar : stale)
        document.OnHint(kObjectRedrawn, bar);
    return static_cast<int>(stale.size());
}

void NavBarRefresher::Install()
{
    SetGeneratedObjectRefresh([](KendrelDoc& document, int hint) {
        if (IsSiteHint(hint))
            RefreshDocument(document);
    });
}
