#pragma once
// After the site's feeds changed: every link to a feed that no longer
// exists (an object's link, a link in text) is removed, each change a
// command of the given open transaction, so the repair undoes with the
// edit that caused it.
class CmdTransaction;
class KendrelDoc;

// The number of links removed.
int RepairFeedReferences(KendrelDoc& document, CmdTransaction& transaction);
