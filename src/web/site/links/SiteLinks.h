#pragma once
// What a link means in its document: whether its target exists, where an
// anchor lies, and the text that describes the link to the user.
#include "platform/geometry/CPoint.h"

#include <string>

class Hyperlink;
class IHyperlink;
class KendrelDoc;
class Spread;

// Pages of the site in page order (spread by spread); a page link's id is
// its index here.
int CountSitePages(KendrelDoc* document);
// The spread and position in it of a site page; null when there is none.
Spread* FindSitePage(KendrelDoc* document, int pageIndex, int& position);
// The page's name from its web page properties; "" when none.
std::wstring GetSitePageName(KendrelDoc* document, int pageIndex);

// True without a document; page and anchor links need a page that exists;
// links to HTML pages need an attached HTML page with that id in the site
// structure; every other link is valid.
bool IsHyperlinkTargetValid(KendrelDoc* document, const Hyperlink& link);

// The page that holds the object with that anchor name and the object's
// top-left corner relative to that page; else the page of the text frame
// that shows an anchor of that name in its text, and the anchor's place
// there. False when neither is on a page of the site.
bool FindAnchorLocation(KendrelDoc* document, const std::wstring& anchorName, CPoint& position, int& pageIndex);

// The first "Anchor<n>" (n = 1, 2, ...) that no object of the document
// uses as its anchor name and no anchor in its text bears; empty without a
// document.
std::wstring MakeUniqueAnchorName(KendrelDoc* document);

// "URL: ...", "Page: ...", "No link" and so on; `brief` gives the target's
// name alone; `noLinkText` asks for "No link" where there is none.
std::wstring DescribeHyperlink(KendrelDoc* document, const IHyperlink* link, bool brief, bool noLinkText);
