#pragma once
// Where the site-tree nodes of some page spreads stand, with their children.
// A spread that leaves the document lifts its node's children into the
// node's place and, coming back, has its node placed anew by page order:
// commands that take pages out and bring them back note the places first
// and put the nodes back after.
#include <memory>
#include <vector>

class KendrelDoc;
class Spread;
class TreeConnection;

class SitePagePlaces {
public:
    SitePagePlaces();
    SitePagePlaces(SitePagePlaces&&) noexcept;
    SitePagePlaces& operator=(SitePagePlaces&&) noexcept;
    ~SitePagePlaces();

    void Note(KendrelDoc& document, const std::vector<Spread*>& spreads);
    // The noted nodes that are in the site tree go back to their places,
    // their children under them again.
    void Restore();

private:
    std::vector<std::unique_ptr<TreeConnection>> m_places;
};
