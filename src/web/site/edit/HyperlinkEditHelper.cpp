#include "web/site/edit/HyperlinkEditHelper.h"

#include "commands/CmdTransaction.h"
#include "attributes/Hyperlink.h"
#include "commands/objects/HyperlinkCmd.h"
#include "document/Selection.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "platform/story/AttNumbers.h"
#include "platform/story/CCmdApplyDelta.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CRoot.h"
#include "platform/story/CStory.h"
#include "text/GlyphObject.h"
#include "text/HyperLinkAttProxy.h"
#include "text/commands/TextEngineCmd.h"
#include "web/site/edit/IHyperlinkDialogs.h"
#include "web/site/edit/TextLinkStep.h"

#include <atomic>

namespace {

std::atomic<IHyperlinkDialogs*> g_dialogs{nullptr};

const Story::CHyperLinkAtt* LinkAt(const Story::CStory& story, size_t position)
{
    if (position >= story.GetLength())
        return nullptr;
    const Kernel::CPtr<const Story::CGlyphAttsDelta> atts = story.GetGlyphAtts(position);
    const auto* link = atts ? dynamic_cast<const Story::CHyperLinkAtt*>(atts->GetAtt(Story::GlyphAttNo::kHyperlink))
                            : nullptr;
    return link && link->HasLink() ? link : nullptr;
}

// The story and position of the glyph that places the object in a text.
bool FindGlyph(const KendrelDoc& document, const DrawObject* object, Story::CStory*& story, size_t& position)
{
    Story::CRoot* root = document.GetStoryRoot();
    for (size_t i = 0; root && i < root->GetStoryCount(); ++i) {
        Story::CStory* candidate = root->GetStory(i);
        if (!candidate)
            continue;
        for (const auto& [offset, holder] : candidate->GetPlaceHolders())
            if (const auto* glyph = dynamic_cast<const GlyphObject*>(holder.get()); glyph && glyph->GetObject() == object) {
                story = candidate;
                position = offset;
                return true;
            }
    }
    return false;
}

bool SameLink(const Story::CHyperLinkAtt* a, const Story::CHyperLinkAtt* b)
{
    return a && b && (a == b || a->IsEqual(*b));
}

} // namespace

HyperlinkEditHelper::HyperlinkEditHelper(KendrelDoc& document, IHyperlinkDialogs* dialogs)
    : m_document(document), m_dialogs(dialogs ? dialogs : g_dialogs.load())
{
}

void HyperlinkEditHelper::SetDialogs(IHyperlinkDialogs* dialogs)
{
    g_dialogs = dialogs;
}

bool HyperlinkEditHelper::RemoveObjectHyperlink(Selection& selection)
{
    DrawObject* object = selection.GetSingleObject();
    if (!object || !object->CanHaveHyperlink())
        return false;
    CmdTransaction transaction;
    transaction.Open(&m_document, L"Remove Hyperlink");
    transaction.DoSelectionCmd(Kernel::CPtr<SelectionCmd>(new HyperlinkCmd(nullptr)), selection);
    transaction.Close();
    return true;
}

bool HyperlinkEditHelper::EditObjectHyperlink(Selection& selection)
{
    DrawObject* object = selection.GetSingleObject();
    if (!object || !object->CanHaveHyperlink())
        return false;
    Story::CStory* story = nullptr;
    size_t position = 0;
    if (FindGlyph(m_document, object, story, position))
        return EditTextHyperlink(*story, position, position + 1);
    if (m_dialogs)
        m_dialogs->EditObjectLink(m_document, *object);
    return true;
}

bool HyperlinkEditHelper::EditTextHyperlink(Story::CStory& story, size_t from, size_t to)
{
    if (!m_dialogs || from >= to || to > story.GetLength())
        return false;
    const Story::CHyperLinkAtt* before = LinkAt(story, from);
    // One link over the whole run makes this a change of that link.
    for (size_t i = from + 1; before && i < to; ++i)
        if (!SameLink(LinkAt(story, i), before))
            before = nullptr;
    std::wstring description = before ? L"Modify Hyperlink" : L"Insert Hyperlink";
    Kernel::CPtr<HyperLinkAttProxy> chosen;
    if (!m_dialogs->EditTextLink(m_document, story, from, to, dynamic_cast<const HyperLinkAttProxy*>(before), chosen))
        return false;
    if (!chosen || !chosen->HasLink()) {
        if (!before)
            return true;
        description = L"Remove Hyperlink";
        chosen.reset(new HyperLinkAttProxy(nullptr));
    }
    CmdTransaction transaction;
    transaction.Open(&m_document, description.c_str());
    transaction.AddDo(TextLinkStep::Make(&story, from, to, chosen.get()), nullptr);
    transaction.Close();
    return true;
}

void HyperlinkEditHelper::ExtendSelectionToHyperlink(const Story::CStory& story, size_t& from, size_t& to)
{
    const Story::CHyperLinkAtt* link = LinkAt(story, from);
    if (!link)
        return;
    while (from > 0 && SameLink(LinkAt(story, from - 1), link))
        --from;
    while (to < story.GetLength() && SameLink(LinkAt(story, to), link))
        ++to;
}

std::wstring HyperlinkEditHelper::GetNavigationLinkName(int kind, bool placeholder)
{
    switch (kind) {
    case 1: return placeholder ? L"%childname%" : L"Down (child)";
    case 2: return placeholder ? L"%previousname%" : L"Previous (left)";
    case 3: return placeholder ? L"%nextname%" : L"Next (right)";
    case 4: return placeholder ? L"Back" : L"Back (history)";
    case 5: return placeholder ? L"Home" : L"Home page";
    default: return placeholder ? L"%parentname%" : L"Up (parent)";
    }
}

std::wstring HyperlinkEditHelper::GetUserDetailLinkName(int kind)
{
    switch (kind) {
    case 8: return L"(Home) Email";
    case 9: return L"(Home) Web Site URL";
    case 19: return L"(Business) Email";
    case 21: return L"(Business) Web Site URL";
    default: return {};
    }
}
