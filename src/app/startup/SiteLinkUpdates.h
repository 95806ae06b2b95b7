#pragma once
// Gives the anchor and page commands their link rewriting: the commands live
// below the published-site classes, so start-up hands them a maker that
// wraps the site's hyperlink pass.
void InstallSiteLinkUpdates();
