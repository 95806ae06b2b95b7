#pragma once
// Told of the document's page spreads coming and going after loading, so
// that a structure kept beside the spreads (the site's page tree) follows
// page commands and their undo. The document asks its site structure for
// this interface; nothing else registers.
class ISpread;
class KendrelDoc;

class ISpreadListObserver {
public:
    virtual ~ISpreadListObserver() = default;
    // The spread is in the list at `index` already.
    virtual void OnPageSpreadInserted(KendrelDoc& document, ISpread& spread, int index) = 0;
    // The spread is still in the list.
    virtual void OnPageSpreadRemoving(KendrelDoc& document, ISpread& spread) = 0;
};
