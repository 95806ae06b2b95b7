#include "web/site/edit/RepairFeedReferences.h"

#include "attributes/Hyperlink.h"
#include "commands/CmdTransaction.h"
#include "commands/objects/HyperlinkCmd.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "document/rss/CRSSFeeds.h"
#include "objects/DrawObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "text/HyperLinkAttProxy.h"
#include "text/commands/TextEngineCmd.h"
#include "web/visitors/TextLinkWalk.h"

#include <vector>

namespace {

bool FeedExists(const KendrelDoc& document, const std::wstring& reference)
{
    const auto* feeds = dynamic_cast<const CRSSFeeds*>(document.GetRSSFeeds());
    return feeds && feeds->FindFeed(reference);
}

void CollectBrokenObjects(const KendrelDoc& document, Tree* node, std::vector<DrawObject*>& broken)
{
    for (Tree* child = node ? node->GetFirstChild() : nullptr; child; child = child->GetNextSibling()) {
        auto* object = dynamic_cast<DrawObject*>(child);
        const Hyperlink* link = object ? object->GetHyperlink() : nullptr;
        if (link && link->GetType() == Hyperlink::kFeed && !FeedExists(document, link->GetLinkString()))
            broken.push_back(object);
        CollectBrokenObjects(document, child, broken);
    }
}

struct BrokenRun {
    Story::CStory* story;
    size_t from, to;
};

} // namespace

int RepairFeedReferences(KendrelDoc& document, CmdTransaction& transaction)
{
    std::vector<DrawObject*> objects;
    for (int i = 0; i < document.GetSpreadCount(); ++i)
        CollectBrokenObjects(document, document.GetSpread(i), objects);
    for (int i = 0; i < document.GetMasterSpreadCount(); ++i)
        CollectBrokenObjects(document, document.GetMasterSpread(i), objects);
    for (DrawObject* object : objects) {
        Selection one(&document, object);
        transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), one);
    }

    // Text runs are changed after the walk: changing text under its own walk
    // would move it.
    std::vector<BrokenRun> runs;
    TextLinkWalk walk([&](Story::CStory& story, size_t from, size_t to, const Story::CHyperLinkAtt& att) {
        if (att.GetType() == HyperLinkAttProxy::kLinkFeed && !FeedExists(document, att.GetAddress()))
            runs.push_back({&story, from, to});
        return 0;
    });
    if (Story::CRoot* root = document.GetStoryRoot())
        for (size_t i = 0; i < root->GetStoryCount(); ++i)
            if (Story::CStory* story = root->GetStory(i))
                walk.Run(*story);
    for (const BrokenRun& run : runs) {
        Kernel::CPtr<HyperLinkAttProxy> none(new HyperLinkAttProxy(nullptr));
        Story::CGlyphAttsDelta delta;
        delta.AddAtt(Story::GlyphAttNo::kHyperlink, none.get());
        transaction.AddDo(Kernel::CPtr<TextEngineCmd>(new TextEngineCmd(Kernel::CPtr<Story::CCmd>(
                              new Story::CCmdApplyGlyphDelta(run.story, nullptr, run.from, run.to, delta)))),
                          nullptr);
    }
    return static_cast<int>(objects.size() + runs.size());
}
