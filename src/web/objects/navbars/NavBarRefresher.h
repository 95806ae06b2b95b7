#pragma once
// Keeps the navigation bars on the canvas in step with the site: hints that
// tell of a change in the site's pages (pages added, removed or moved, the
// home page, names and navigation settings) rebuild every bar that no longer
// matches the site, on pages and masters, and the views are told to redraw it.
#include <vector>

class KendrelDoc;
class NavBarObject;

class NavBarRefresher {
public:
    // The hints after which bars may be stale.
    static bool IsSiteHint(int hint);
    // The bars of the document's pages and masters that do not match the site.
    static std::vector<NavBarObject*> FindStaleBars(KendrelDoc& document);
    // Rebuilds the stale bars; answers how many. Nothing while a refresh runs
    // (a rebuild's own hints would start another).
    static int RefreshDocument(KendrelDoc& document);
    // Registers the refresh with every document (at start-up).
    static void Install();
};
