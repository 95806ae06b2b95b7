#pragma once
// The background a page publishes with. A page whose background says "as
// the master" takes the background of its first master below the primary
// layer (its own when it has none); a background of the site's kind, or
// none, leaves the page to the site's background.
class Spread;
class WebBackgroundInfo;

// The background record that applies to the page, or null; `from` (when
// given) gets the spread that holds it.
const WebBackgroundInfo* ResolvePageBackground(const Spread& spread, const Spread** from = nullptr);
// The page's own pictures and colours replace the site's: the resolved
// background is of the page's own kind.
const WebBackgroundInfo* PageOwnBackground(const Spread& spread, const Spread** from = nullptr);
