#include "web/objects/navbars/NavBarRefresher.h"

#include "document/Spread.h"
#include "document/core/GeneratedObjectRefresh.h"
#include "document/core/KendrelDoc.h"
#include "web/objects/navbars/NavBarObject.h"

namespace {

// Hint numbers the site's commands send: pages inserted (11) and removed
// (12), the site tree's structure and navigation (57); and those after which
// the views look at the site again (14, 55, 58, 62).
constexpr int kSiteHints[] = {11, 12, 14, 55, 57, 58, 62};
// The views redraw an object after this one.
constexpr int kObjectRedrawn = KendrelDoc::HINT_EFFECTS_RENDERED;

void CollectStale(Tree* node, std::vector<NavBarObject*>& found)
{
    for (Tree* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        // A bar's own content is generated: never walked.
        if (auto* bar = DynamicDowncast<NavBarObject>(child)) {
            if (!bar->IsUpToDate())
                found.push_back(bar);
            continue;
        }
        CollectStale(child, found);
    }
}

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
    std::vector<NavBarObject*> found;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        if (Spread* spread = document.GetSpread(i))
            CollectStale(spread, found);
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        if (Spread* spread = document.GetMasterSpread(i))
            CollectStale(spread, found);
    return found;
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
