#include "commands/pages/TemplatePages.h"
#include "commands/pages/TextLinks.h"

#include "attributes/Hyperlink.h"
#include "attributes/WebPageProperties.h"
#include "commands/objects/InsertObject.h"
#include "commands/objects/ObjectClones.h"
#include "document/Layer.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "objects/DrawObject.h"
#include "objects/text/TextObject.h"
#include "platform/story/CHyperLinkAtt.h"
#include "platform/story/CStory.h"
#include "platform/system/OCAppRegistry.h"
#include "visitors/ObjectHyperlinkVisitor.h"

#include <algorithm>
#include <cwctype>
#include <cwctype>
#include <memory>
#include <set>
#include <vector>

namespace TemplatePages {

namespace {

std::wstring Key(std::wstring path, const std::wstring& rootToStrip, const std::wstring& prefix)
{
    const bool starts = !rootToStrip.empty() && path.size() >= rootToStrip.size() &&
                        std::equal(rootToStrip.begin(), rootToStrip.end(), path.begin(),
                                   [](wchar_t a, wchar_t b) { return std::towlower(a) == std::towlower(b); });
    if (starts)
        path.erase(0, rootToStrip.size());
    else {
        // Keys travel with shared sites: a path outside the templates' root
        // keeps only its file name, never the user's own folders.
        const size_t slash = path.find_last_of(L"/\\");
        if (slash != std::wstring::npos)
            path.erase(0, slash + 1);
    }
    return prefix + L"%" + path;
}

} // namespace

std::wstring SiteKey(const KendrelDoc& document, const std::wstring& rootToStrip, const std::wstring& prefix)
{
    return Key(document.GetPathName().wstring(), rootToStrip, prefix);
}

std::wstring MasterKey(const KendrelDoc& document, const Spread& spread, const std::wstring& rootToStrip,
                       const std::wstring& prefix)
{
    const bool master = spread.IsMasterSpread();
    const int index = document.IndexOfSpread(&spread, master);
    std::wstring own;
    if (index >= 0)
        own = document.GetPathName().wstring() + L"_" + std::to_wstring(index) + (master ? L"_m" : L"_s");
    return Key(own, rootToStrip, prefix);
}

std::wstring TemplatesFolder()
{
    return OCAppRegistry::Instance().GetString(L"Directories", L"Templates");
}

namespace {

void CollectObjects(const Layer& layer, std::vector<DrawObject*>& objects)
{
    for (Tree* t = layer.GetFirstChild(); t; t = t->GetNextSibling())
        if (DrawObject* o = DrawObject::AsDrawObject(t))
            objects.push_back(o);
}

void InsertCopies(const std::vector<DrawObject*>& objects, Layer& target)
{
    for (std::unique_ptr<DrawObject>& copy : ObjectClones::Clone(objects, target.GetDocument())) {
        InsertObject insert(copy.release(), &target, false);
        insert.Do();
    }
}

} // namespace

namespace {

void CollectStories(DrawObject& object, std::set<Story::CStory*>& stories)
{
    if (auto* text = dynamic_cast<TextObject*>(&object))
        for (int i = 0; i < std::max(1, text->GetColumnCount()); ++i)
            if (Story::CStory* story = text->GetStory(i))
                stories.insert(story);
    for (Tree* t = object.GetFirstChild(); t; t = t->GetNextSibling())
        if (DrawObject* child = DrawObject::AsDrawObject(t))
            CollectStories(*child, stories);
}

// Text links to a page name it by its number: re-aimed as the objects'
// links are.
void ReaimTextLinks(Story::CStory& story, const std::map<int, int>& moved)
{
    TextLinks::Reaim(story, Story::CHyperLinkAtt::kPage, [&moved](const Story::CHyperLinkAtt& link) {
        int page = 0;
        for (wchar_t c : link.GetAddress()) {
            if (!std::iswdigit(c) || page > 100000000)
                break;
            page = page * 10 + (c - L'0');
        }
        auto to = moved.find(page);
        Kernel::CPtr<Story::CHyperLinkAtt> aimed;
        if (to == moved.end())
            return aimed;
        aimed = new Story::CHyperLinkAtt(link);
        if (to->second < 0) {
            aimed->SetType(Story::CHyperLinkAtt::kNone);
            aimed->SetAddress(L"");
        } else {
            aimed->SetAddress(std::to_wstring(to->second));
        }
        return aimed;
    });
}

} // namespace

void CopyPageObjects(const Spread& source, Layer& target)
{
    // Listed first: the target layer may be one of the source's.
    std::vector<DrawObject*> objects;
    for (Layer* layer = source.GetFirstLayer(); layer; layer = source.GetNextLayer(layer))
        CollectObjects(*layer, objects);
    InsertCopies(objects, target);
}

void CopyLayerObjects(const Layer& source, Layer& target)
{
    std::vector<DrawObject*> objects;
    CollectObjects(source, objects);
    InsertCopies(objects, target);
}

void CopySpreadContent(Spread* source, Spread* target, bool fragments)
{
    if (!source || !target || !source->GetDocument() || !target->GetDocument())
        return;
    if (Layer* top = target->GetTopLayer())
        CopyPageObjects(*source, *top);
    if (fragments)
        static_cast<HTMLAnnotationListOwner&>(*target).CopyFrom(*source);
}

void FixTemplateHyperlinks(const KendrelDoc& source, const KendrelDoc& target,
                           const std::map<const Spread*, Spread*>& copied)
{
    std::map<int, std::wstring> names;
    for (int i = 0; i < source.GetSpreadCount(); ++i)
        if (const Spread* spread = source.GetSpread(i))
            names[i] = spread->GetWebPageProperties().GetFileName();
    std::map<std::wstring, int> indexOf;
    for (int j = 0; j < target.GetSpreadCount(); ++j) {
        const Spread* spread = target.GetSpread(j);
        if (!spread)
            return;
        indexOf[spread->GetWebPageProperties().GetFileName()] = j;
    }
    std::map<int, int> moved;
    for (const auto& [i, name] : names) {
        auto found = indexOf.find(name);
        const int n = found == indexOf.end() ? -1 : found->second;
        if (n != i)
            moved[i] = n;
    }
    if (moved.empty())
        return;
    auto reaim = [&moved](Hyperlink& link) {
        if (link.GetType() != Hyperlink::kPage)
            return;
        const int page = link.GetLinkPageId();
        auto to = moved.find(page);
        if (page < 0 || to == moved.end())
            return;
        if (to->second < 0)
            link.Clear();
        else
            link.SetPage(to->second);
    };
    std::set<Story::CStory*> stories;
    for (const auto& [from, copy] : copied) {
        if (!copy)
            continue;
        ObjectHyperlinkVisitor visitor(0);
        visitor.VisitPageContent(copy);
        for (DrawObject* object : visitor.GetObjects())
            if (Hyperlink* link = object->GetHyperlink())
                reaim(*link);
        if (Hyperlink* redirect = copy->GetWebPageProperties().GetRedirectLink())
            reaim(*redirect);
        CollectStories(*copy, stories);
    }
    // Once each: a story may run through frames on several copies.
    for (Story::CStory* story : stories)
        ReaimTextLinks(*story, moved);
}

} // namespace TemplatePages
