#pragma once
// The model site with a text root of the document's own: text objects made
// in it get their stories there.
#include "ModelSite.h"
#include "objects/text/RegisterTextObjectClasses.h"
#include "platform/story/CRoot.h"
#include "text/RegisterTextClasses.h"
#include "text/TextStoryFactory.h"

namespace vt::test {

struct TextModelSite : ModelSite {
    Story::CRoot root{GetTextStoryFactory(), 72000};
    TextModelSite()
    {
        static const bool registered = [] {
            RegisterTextClasses();
            RegisterTextObjectClasses();
            return true;
        }();
        (void)registered;
        doc.SetStoryRoot(&root);
    }
    ~TextModelSite() { doc.SetStoryRoot(nullptr); }
};

} // namespace vt::test
