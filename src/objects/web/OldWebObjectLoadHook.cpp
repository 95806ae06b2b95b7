#include "objects/web/OldWebObjectLoadHook.h"

#include "document/core/IDocumentPrompt.h"
#include "document/core/KendrelDoc.h"
#include "objects/PictureObject.h"
#include "objects/web/OldWebObjectSinks.h"
#include "platform/common/props/IPropSession.h"

struct OldWebObjectLoadHook::Load : IReplaceSinkHost {
    explicit Load(KendrelDoc& doc) : document(doc), sinks(*this) {}

    bool AskYesNo(const std::wstring& question) override
    {
        // A quiet load (templates, previews) keeps the placeholders.
        return !document.IsQuiet() && DocumentPrompt().AskYesNo(question);
    }
    // A picture without content draws the placeholder box.
    std::unique_ptr<DrawObject> ClonePlaceholder() override { return std::make_unique<PictureObject>(); }
    void DeleteObjects(const std::vector<DrawObject*>& objects) override
    {
        // Made by this load: no undo history holds them yet.
        for (DrawObject* object : objects) {
            object->Unlink();
            delete object;
        }
    }

    KendrelDoc& document;
    OldWebObjectSinks sinks;
};

OldWebObjectLoadHook::OldWebObjectLoadHook() = default;
OldWebObjectLoadHook::~OldWebObjectLoadHook() = default;

void OldWebObjectLoadHook::BeginLoad(KendrelDoc& document, IPropSession& session)
{
    auto load = std::make_unique<Load>(document);
    load->sinks.ResetCounters();
    load->sinks.Register(&session);
    m_loads[&document] = std::move(load);
}

void OldWebObjectLoadHook::EndLoad(KendrelDoc& document, IPropSession& session, bool completed)
{
    const auto found = m_loads.find(&document);
    if (found == m_loads.end())
        return;
    std::unique_ptr<Load> load = std::move(found->second);
    m_loads.erase(found);
    load->sinks.Unregister(&session);
    if (!completed)
        return;
    bool deleted = false;
    const int flags = load->sinks.Finish(&deleted);
    const std::wstring message = OldWebObjectSinks::GetLoadMessage(flags, deleted);
    if (!message.empty())
        session.AddWarning(message);
}

void OldWebObjectLoadHook::Install()
{
    static OldWebObjectLoadHook hook;
    AddDocumentLoadHook(&hook);
}
