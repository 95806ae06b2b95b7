#pragma once
// The hyperlink dialogs the link editing opens: the program's windows
// answer, installed at start-up (HyperlinkEditHelper::SetDialogs); tests
// answer as a user would.
#include "platform/kernel/CRefCount.h"

#include <cstddef>

class DrawObject;
class HyperLinkAttProxy;
class KendrelDoc;
namespace Story {
class CStory;
}

class IHyperlinkDialogs {
public:
    virtual ~IHyperlinkDialogs() = default;
    // The object's hyperlink property sheet, which applies its own
    // undoable change.
    virtual void EditObjectLink(KendrelDoc& document, DrawObject& object) = 0;
    // The link of characters from..to of the story (`current`: the one they
    // carry, null for none). True when confirmed; `result` is then the new
    // link, null for none.
    virtual bool EditTextLink(KendrelDoc& document, Story::CStory& story, size_t from, size_t to,
                              const HyperLinkAttProxy* current, Kernel::CPtr<HyperLinkAttProxy>& result) = 0;
};
