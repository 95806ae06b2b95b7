#include "app/startup/SiteLinkUpdates.h"

#include "document/Spread.h"
#include "objects/DrawObject.h"
#include "platform/story/CStory.h"
#include "text/FrameLayout.h"
#include "text/ITextFrame.h"
#include "text/commands/TextAnchorLinkUpdate.h"
#include "web/visitors/SiteLinkUpdates.h"

namespace {

// The spread of the frame that shows the story's text: an anchor there is
// what the page links to it mean.
Spread* SpreadOfStory(Story::CStory& story)
{
    const auto* layout = dynamic_cast<const FrameLayout*>(story.GetFirstLayout());
    const ITextFrame* frame = layout ? layout->GetFrame(0) : nullptr;
    // A frame's spread is the page object it lies on.
    const void* spread = frame ? frame->GetSpread() : nullptr;
    return spread ? dynamic_cast<Spread*>(static_cast<DrawObject*>(const_cast<void*>(spread))) : nullptr;
}

// The site's link pass for an anchor in text: recorded when made, prepared
// by its first application.
class TextAnchorLinks : public TextAnchorLinkUpdate {
public:
    TextAnchorLinks(KendrelDoc& document, Story::CStory& story, const Change& change)
        : m_update(MakeAnchorLinkUpdate(&document))
    {
        if (change.newName.empty())
            m_update->RecordAnchorRemoval(SpreadOfStory(story), change.oldName, change.clearLinks, change.keepPage);
        else
            m_update->RecordAnchorRename(SpreadOfStory(story), change.oldName, change.newName);
    }
    void Apply() override
    {
        if (!m_prepared) {
            m_update->Prepare();
            m_prepared = true;
        } else {
            m_update->Apply();
        }
    }
    void Revert() override { m_update->Revert(); }

private:
    std::unique_ptr<ObjectAnchorCmd::LinkUpdate> m_update;
    bool m_prepared = false;
};

} // namespace

void InstallSiteLinkUpdates()
{
    ObjectAnchorCmd::SetLinkUpdateMaker(&MakeAnchorLinkUpdate);
    DeleteWebPageCmd::SetPageLinkUpdateMaker(&MakePageLinkUpdate);
    TextAnchorLinkUpdate::SetFactory([](KendrelDoc& document, Story::CStory& story,
                                        const TextAnchorLinkUpdate::Change& change) -> std::unique_ptr<TextAnchorLinkUpdate> {
        return std::make_unique<TextAnchorLinks>(document, story, change);
    });
}
