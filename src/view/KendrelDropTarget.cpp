#include "view/KendrelDropTarget.h"

#include "document/Spread.h"
#include "document/core/AppSettingsSource.h"
#include "document/core/KendrelDoc.h"
#include "document/tile/TileEngine.h"
#include "objects/DrawObject.h"
#include "platform/common/OCVersionString.h"
#include "platform/graphics/pictures/FilterManager.h"
#include "view/IViewHost.h"
#include "view/IViewTool.h"
#include "view/KendrelView.h"
#include "view/ViewEvents.h"

#include <algorithm>
#include <cwctype>
#include <system_error>

namespace {

KendrelDropTarget::MediaBarFactory& Factory()
{
    static KendrelDropTarget::MediaBarFactory factory;
    return factory;
}

bool HasDocumentExtension(const std::filesystem::path& path)
{
    std::wstring ext = path.extension().wstring();
    std::wstring want = L"." + OCVersionString(25026).Str();
    auto lower = [](std::wstring s) {
        for (wchar_t& c : s)
            c = static_cast<wchar_t>(std::towlower(c));
        return s;
    };
    return !ext.empty() && lower(ext) == lower(want);
}

// Pictures first, and among them those labelled as photos or images.
int DropRank(DrawObject* object)
{
    const CRuntimeClass* picture = CRuntimeClass::FromName("BitmapObject");
    if (!picture || !object->IsKindOf(picture))
        return 2;
    std::wstring label = object->GetLabel();
    for (wchar_t& c : label)
        c = static_cast<wchar_t>(std::towlower(c));
    return label == L"photo" || label == L"image" ? 0 : 1;
}

} // namespace

void KendrelDropTarget::SetMediaBarFactory(MediaBarFactory factory)
{
    Factory() = std::move(factory);
}

KendrelDropTarget::Services& KendrelDropTarget::GetServices()
{
    static Services services;
    return services;
}

void KendrelDropTarget::SetServices(Services services)
{
    GetServices() = std::move(services);
}

KendrelDropTarget::KendrelDropTarget()
{
    if (Factory())
        m_mediaTargets = Factory()();
}

KendrelDropTarget::~KendrelDropTarget() = default;

void KendrelDropTarget::AttachView(KendrelView& view)
{
    m_view = &view;
    for (auto& target : m_mediaTargets)
        if (view.GetDocument())
            target->Attach(view, *view.GetDocument());
}

void KendrelDropTarget::Revoke()
{
    for (auto& target : m_mediaTargets)
        target->Revoke();
    m_view = nullptr;
}

int KendrelDropTarget::OnDragEnter(const DragData& data, uint32_t keys, CPoint client)
{
    if (!m_view)
        return ViewEvent::kDropNone;
    const Services& s = GetServices();
    m_oneImportableFile = false;
    m_suggestEmbed = false;
    if (data.files.size() == 1) {
        const auto& file = data.files[0];
        const bool importable = s.canImport ? s.canImport(file) : OrvelGDI::FilterManager::GetInstance().CanImport(file);
        if (importable) {
            m_oneImportableFile = true;
            std::error_code ec;
            const auto bytes = std::filesystem::file_size(file, ec);
            const int limit = GetAppSettingInt(L"Picture Import Suggest Embed Size", 0);
            m_suggestEmbed = !ec && static_cast<long long>(bytes / 1024) <= limit;
        }
    }
    IViewTool* tool = m_view->GetCurrentViewTool();
    if (data.ownKind) {
        m_dragging = true;
        if (tool && tool->TakesDrags())
            tool->OnDragEnter(client, keys);
    } else {
        // Without the paste code registered, only an importable file can land.
        const bool pasteable = s.canPaste ? s.canPaste(data, *m_view) : m_oneImportableFile;
        if (!pasteable)
            return ViewEvent::kDropNone;
        m_dragging = true;
    }
    return ViewEvent::kDropMove;
}

bool KendrelDropTarget::FindMediaTarget(CPoint paper, DrawObject*& object, MediaBarDropTarget*& target) const
{
    TileEngine* engine = m_view->GetTileEngine();
    if (!engine || m_mediaTargets.empty())
        return false;
    std::vector<DrawObject*> hits;
    engine->HitTestPoint(hits, paper);
    std::stable_sort(hits.begin(), hits.end(), [](DrawObject* a, DrawObject* b) { return DropRank(a) < DropRank(b); });
    for (DrawObject* hit : hits)
        for (auto& media : m_mediaTargets)
            if (media->Accept(hit, paper)) {
                object = hit;
                target = media.get();
                return true;
            }
    return false;
}

void KendrelDropTarget::SwitchFeedback(DrawObject* object, MediaBarDropTarget* target, CPoint paper)
{
    if (object == m_feedbackObject && target == m_feedbackTarget) {
        if (target)
            target->Feedback(object, paper, true);
    } else {
        if (m_feedbackTarget)
            m_feedbackTarget->Feedback(m_feedbackObject, m_lastPoint, false);
        if (target)
            target->Feedback(object, paper, true);
    }
    m_feedbackObject = object;
    m_feedbackTarget = target;
    m_lastPoint = paper;
}

int KendrelDropTarget::OnDragOver(const DragData& /*data*/, uint32_t keys, CPoint client)
{
    if (!m_view)
        return ViewEvent::kDropNone;
    if (m_oneImportableFile) {
        int effect = ViewEvent::kDropCopy;
        if (keys & ViewEvent::kControl)
            effect = ViewEvent::kDropCopy;
        else if ((keys & ViewEvent::kShift) || m_suggestEmbed)
            effect = ViewEvent::kDropLink;
        const CPoint paper = m_view->ClientToPaper(client);
        DrawObject* object = nullptr;
        MediaBarDropTarget* target = nullptr;
        FindMediaTarget(paper, object, target);
        SwitchFeedback(object, target, paper);
        if (target)
            return effect;
    }
    IViewTool* tool = m_view->GetCurrentViewTool();
    if (tool && tool->TakesDrags())
        return tool->OnDragOver(client, keys);
    return m_dragging ? ViewEvent::kDropMove : ViewEvent::kDropNone;
}

int KendrelDropTarget::OnDrop(const DragData& data, uint32_t keys, CPoint client)
{
    if (!m_view)
        return ViewEvent::kDropNone;
    const Services& s = GetServices();
    struct Done {
        bool& dragging;
        ~Done() { dragging = false; }
    } done{m_dragging};
    if (data.files.size() == 1 && HasDocumentExtension(data.files[0])) {
        const auto& file = data.files[0];
        if (!s.isOwnDocument || s.isOwnDocument(file)) {
            if (s.openDocument)
                s.openDocument(file);
            return ViewEvent::kDropCopy;
        }
        if (s.warn)
            s.warn(OCVersionString::Expand(
                       L"Unable to load %=DocNameLower%:\n\n") +
                   file.wstring() +
                   OCVersionString::Expand(L"\n\nThis usually happens for one of three reasons:\n 1. It was created by a "
                                           L"later version of %=ProductName%.\n 2. It was created by an incompatible "
                                           L"application.\n 3. The file has become corrupt.\n"));
        return ViewEvent::kDropNone;
    }
    const CPoint paper = m_view->ClientToPaper(client);
    if (m_oneImportableFile) {
        DrawObject* object = nullptr;
        MediaBarDropTarget* target = nullptr;
        if (FindMediaTarget(paper, object, target)) {
            target->Feedback(object, paper, false);
            m_feedbackObject = nullptr;
            m_feedbackTarget = nullptr;
            if (DrawObject* picture = s.importPicture ? s.importPicture(data.files[0], *m_view) : nullptr)
                target->Drop(object, picture, paper);
            return ViewEvent::kDropCopy;
        }
    }
    IViewTool* tool = m_view->GetCurrentViewTool();
    if (tool && tool->TakesDrags())
        return tool->OnDrop(client, keys);
    if (s.paste) {
        const int flags = (s.isEditingText && s.isEditingText(*m_view) ? 288 : 32) | 2;
        s.paste(data, *m_view, paper, flags);
    }
    if (m_view->GetHost())
        m_view->GetHost()->SetFocus();
    return ViewEvent::kDropCopy;
}

void KendrelDropTarget::OnDragLeave()
{
    if (m_view)
        if (IViewTool* tool = m_view->GetCurrentViewTool(); tool && tool->TakesDrags())
            tool->OnDragLeave();
    if (m_feedbackTarget)
        m_feedbackTarget->Feedback(m_feedbackObject, m_lastPoint, false);
    m_feedbackObject = nullptr;
    m_feedbackTarget = nullptr;
    m_dragging = false;
}
