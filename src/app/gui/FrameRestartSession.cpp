#include "app/gui/FrameRestartSession.h"

#include "app/MultiDocTemplate.h"
#include "app/gui/CMainFrame.h"
#include "document/core/KendrelDoc.h"

size_t FrameRestartSession::GetDocumentCount() const
{
    return m_frame ? m_frame->GetDocTemplate().GetDocuments().size() : 0;
}

IRestartSession::Document FrameRestartSession::Describe(size_t index) const
{
    const KendrelDoc& document = *m_frame->GetDocTemplate().GetDocuments()[index];
    Document description;
    description.path = document.GetPathName();
    description.title = document.GetTitle();
    description.modified = document.IsModified();
    description.isSiteDocument = true;
    return description;
}

bool FrameRestartSession::SaveCopy(size_t index, const std::filesystem::path& copy)
{
    KendrelDoc& document = *m_frame->GetDocTemplate().GetDocuments()[index];
    // The copy must not become the document's file.
    const std::filesystem::path path = document.GetPathName();
    const std::wstring title = document.GetTitle();
    const bool saved = document.OnSaveDocument(copy);
    document.SetPathName(path);
    document.SetTitle(title);
    return saved;
}

void FrameRestartSession::CloseAll()
{
    // The work is in the copies: nothing is asked.
    for (KendrelDoc* document : m_frame->GetDocuments()) {
        document->SetModifiedFlag(false);
        m_frame->CloseDocument(document);
    }
}

void FrameRestartSession::OpenDocument(const std::filesystem::path& path)
{
    m_frame->OpenDocument(path);
}

int FrameRestartSession::OpenCopy(const std::filesystem::path& copy, const std::filesystem::path& path,
                                  const std::wstring& title)
{
    auto document = std::make_unique<KendrelDoc>();
    if (!document->RecoverFrom(copy, path, title))
        return -1;
    KendrelDoc* adopted = m_frame->AdoptDocument(std::move(document));
    adopted->SetModifiedFlag(true);
    if (!path.empty())
        m_frame->AddToRecent(path);
    m_frame->UpdateTitle();
    const auto& documents = m_frame->GetDocTemplate().GetDocuments();
    for (size_t i = 0; i < documents.size(); ++i)
        if (documents[i].get() == adopted)
            return static_cast<int>(i);
    return -1;
}
