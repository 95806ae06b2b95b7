#include "text/commands/TextAnchorLinkUpdate.h"

namespace {

TextAnchorLinkUpdate::Factory& AnchorLinkFactory()
{
    static TextAnchorLinkUpdate::Factory factory;
    return factory;
}

} // namespace

void TextAnchorLinkUpdate::SetFactory(Factory factory)
{
    AnchorLinkFactory() = std::move(factory);
}

std::unique_ptr<TextAnchorLinkUpdate> TextAnchorLinkUpdate::Make(KendrelDoc* document, Story::CStory& story,
                                                         const Change& change)
{
    if (!document || !AnchorLinkFactory())
        return nullptr;
    return AnchorLinkFactory()(*document, story, change);
}
