#pragma once
// The link editing's dialogs as the program shows them: the Hyperlink
// dialog for a run of text and for a page object, whose link then changes
// as one undoable step.
#include "web/site/edit/IHyperlinkDialogs.h"

#include <memory>

class Hyperlink;
namespace Story {
class CHyperLinkAtt;
}

class WxHyperlinkDialogs : public IHyperlinkDialogs {
public:
    void EditObjectLink(KendrelDoc& document, DrawObject& object) override;
    bool EditTextLink(KendrelDoc& document, Story::CStory& story, size_t from, size_t to,
                      const HyperLinkAttProxy* current, Kernel::CPtr<HyperLinkAttProxy>& result) override;

    // The object's link as the dialog left it: `before` (may be null) keeps
    // what the dialog does not show (title, pop-up, access key); null when
    // the dialog took the link off.
    static std::unique_ptr<Hyperlink> ObjectLinkFrom(const Hyperlink* before, const Story::CHyperLinkAtt& chosen);
};

// Makes the dialogs the ones every link edit opens, over the program's top
// window of the moment.
void InstallHyperlinkDialogs();
