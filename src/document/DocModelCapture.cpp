// Re-pagination: the content of every page taken off page-relative, the
// spreads of that kind removed, and put back page by page once the new
// arrangement has made its pages.
#include "attributes/DetachedPageNumberFmtsArray.h"
#include "attributes/PageNumberFormat.h"
#include "document/DocModel.h"
#include "document/Layer.h"
#include "document/ObjectPositions.h"
#include "document/Page.h"
#include "document/PagePosition.h"
#include "document/Selection.h"
#include "document/Spread.h"
#include "document/core/KendrelDoc.h"
#include "platform/geometry/O2DLtTranslate.h"

#include <algorithm>

namespace {
constexpr int kHintLayerRemoved = 66;
constexpr int kHintObjectsMoved = 17;
constexpr int kHintPagesRemoved = 12;
} // namespace

std::vector<DrawObject*> DocModel::CollectObjectsOnPage(Spread& spread, int pagePosition)
{
    std::vector<DrawObject*> objects;
    for (Layer* l = spread.GetFirstLayer(); l; l = spread.GetNextLayer(l))
        for (Tree* c = l->GetFirstChild(); c; c = c->GetNextSibling())
            if (auto* object = dynamic_cast<DrawObject*>(c);
                object && spread.GetPageIndexOfObject(object, true) == pagePosition)
                objects.push_back(object);
    return objects;
}

DocModel::PageCapture DocModel::CapturePages(bool withNumberings, bool masters)
{
    PageCapture capture;
    if (withNumberings && !masters)
        capture.numberings = std::make_unique<DetachedPageNumberFmtsArray>();
    const int spreads = masters ? (m_document ? m_document->GetMasterSpreadCount() : 0) : GetSpreadCount();
    for (int s = 0; s < spreads; ++s) {
        Spread* spread = masters ? m_document->GetMasterSpread(s) : GetSpread(s);
        if (!spread)
            continue;
        for (int p = 0; p < spread->GetPageCount(); ++p) {
            if (capture.numberings)
                capture.numberings->Append(spread->GetPage(p)->GetNumbering());
            std::vector<LayerRecord> layers;
            for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l)) {
                Spread* master = l->GetPageItem(p);
                layers.push_back({l->GetInfo(), master && m_document ? m_document->IndexOfMasterSpread(master) : -1});
            }
            capture.layers.push_back(std::move(layers));

            const CPoint corner = spread->GetPageRect(p).TopLeft();
            Selection selection(m_document);
            std::vector<std::shared_ptr<LayerInfo>> infos;
            for (DrawObject* object : CollectObjectsOnPage(*spread, p)) {
                object->Transform(O2DLtTranslate(-corner.x, -corner.y));
                auto* layer = dynamic_cast<Layer*>(object->GetLayer());
                infos.push_back(layer ? layer->GetInfo() : nullptr);
                selection.Add(object);
            }
            auto positions = std::make_unique<ObjectPositions>();
            positions->Capture(selection, false, false);
            capture.objects.push_back(std::move(positions));
            capture.objectLayers.push_back(std::move(infos));
        }
    }
    if (m_document) {
        if (masters)
            m_document->RemoveAllMasterSpreads();
        else
            m_document->RemoveAllSpreads();
    }
    return capture;
}

void DocModel::RestorePages(PageCapture& capture, bool masters)
{
    if (!m_document)
        return;
    const int n = capture.GetPageCount();
    Spread* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        int last = GetLastPageIndex(masters);
        if (masters) {
            if (last < 0)
                InsertMasterPages(i, std::wstring(), IsDoubleMasterPage());
            else if (last < i)
                InsertMasterPages(IsDoubleMasterPage() ? i / 2 : i, std::wstring(), IsDoubleMasterPage());
        } else if (last < 0 && HasFixedPageSet()) {
            AddDefaultPage();
        } else if (!HasFixedPageSet() && last < i) {
            InsertPages(i, nullptr, nullptr);
        }
        last = GetLastPageIndex(masters);
        if (last < 0)
            break;
        // A model that cannot make the page folds its content onto the pages it has.
        const int k = i % (last + 1);
        if (capture.numberings)
            if (Page* page = GetPage(k, false))
                page->SetNumbering(capture.numberings->GetItem(i));

        Spread* spread = GetSpreadOfPage(k, masters);
        if (!spread)
            continue;
        const int first = masters ? GetFirstPageOfSpreadIndex(m_document->IndexOfMasterSpread(spread), true)
                                  : GetFirstPageOfSpreadIndex(spread->GetIndex(), false);
        const int pos = k - first;
        if (spread != previous) {
            for (Layer* l = spread->GetFirstLayer(); l;) {
                Layer* next = spread->GetNextLayer(l);
                if (!l->GetFirstChild()) {
                    m_document->OnHint(kHintLayerRemoved, l->GetInfo().get());
                    Tree::RemoveFromTree(l);
                }
                l = next;
            }
            previous = spread;
        }

        // Layers follow the captured order: each reused or made, unless it
        // would be empty and show no master here.
        const std::vector<LayerRecord>& records = capture.layers[i];
        const auto& objectInfos = capture.objectLayers[i];
        Layer* previousLayer = nullptr;
        for (const LayerRecord& r : records) {
            Layer* layer = spread->FindLayerByInfo(r.info.get());
            if (!layer) {
                const bool holdsObject = std::find(objectInfos.begin(), objectInfos.end(), r.info) != objectInfos.end();
                if (r.masterIndex < 0 && !holdsObject)
                    continue;
                layer = new Layer(r.info, spread->GetPageCount());
            } else {
                layer->Unlink();
            }
            if (previousLayer)
                previousLayer->InsertAfter(layer);
            else
                spread->PrependChild(layer);
            previousLayer = layer;
        }
        if (!spread->GetFirstLayer())
            spread->AppendChild(new Layer(std::make_shared<LayerInfo>(L"Layer 1"), spread->GetPageCount()));

        // Masters under this page.
        for (Layer* l = spread->GetFirstLayer(); l; l = spread->GetNextLayer(l))
            l->SetPageItem(pos, nullptr);
        for (const LayerRecord& r : records)
            if (Layer* l = spread->FindLayerByInfo(r.info.get()))
                l->SetPageItem(pos, r.masterIndex >= 0 ? m_document->GetMasterSpread(r.masterIndex) : nullptr);

        // Objects, back page-relative onto page k.
        const CPoint corner = spread->GetPageRect(pos).TopLeft();
        ObjectPositions& positions = *capture.objects[i];
        for (int o = 0; o < positions.GetCount(); ++o) {
            DrawObject* object = positions.GetAt(o)->GetObject();
            Layer* layer = spread->FindLayerByInfo(o < static_cast<int>(objectInfos.size()) ? objectInfos[o].get() : nullptr);
            if (!layer)
                layer = spread->GetTopLayer();
            if (!layer)
                continue;
            layer->AppendChild(object);
            object->Transform(O2DLtTranslate(corner.x, corner.y));
        }
        positions.ReleaseTakenObjects();
        capture.objects[i].reset();
    }
    // Once for all pages: the text of every spread flows around what moved.
    m_document->OnHint(kHintObjectsMoved, nullptr);
    capture.objects.clear();
    m_document->OnHint(kHintPagesRemoved, nullptr);
}

namespace {
// What a model keeps of the document's pages while the document changes model.
struct DocModelPageContent : IPageContent {
    DocModel::PageCapture pages;
    DocModel::PageCapture masters;
};
} // namespace

std::unique_ptr<IPageContent> DocModel::CapturePageContent()
{
    auto content = std::make_unique<DocModelPageContent>();
    content->pages = CapturePages(true, false);
    content->masters = CapturePages(false, true);
    return content;
}

void DocModel::RebuildPages(const PageSize* size, bool portrait, IPageContent* content)
{
    if (size && size->GetSize().cx != 0 && size->GetSize().cy != 0) {
        AssignPageSize(*size);
        SetPortrait(portrait);
    }
    CreateDefaultPages();
    if (Page* first = GetPage(0, false)) {
        const PageNumberFormat standard;
        first->SetNumbering(&standard);
    }
    if (auto* captured = dynamic_cast<DocModelPageContent*>(content)) {
        RestorePages(captured->masters, true);
        RestorePages(captured->pages, false);
    }
}
