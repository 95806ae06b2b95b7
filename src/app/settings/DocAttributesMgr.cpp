#include "app/settings/DocAttributesMgr.h"

#include "app/settings/DocumentDefaults.h"
#include "platform/classlib/CArchive.h"
#include "platform/common/props/OCClassPropertySession.h"

VT_IMPLEMENT_SERIAL(DocAttributesMgr, AppAttributesMgr, VERSIONABLE_SCHEMA | 10)

DocAttributesMgr::DocAttributesMgr() = default;

DocAttributesMgr::DocAttributesMgr(CObject* document, const Story::CStyleSheet* styleSheet)
    : m_document(document), m_styleSheet(styleSheet)
{
    RegisterDefaults();
}

void DocAttributesMgr::PrepareArchive(CArchive& ar) const
{
    if (m_document)
        ar.MapObject(m_document);
}

void DocAttributesMgr::PrepareSession(OCClassPropertySession& session) const
{
    if (m_document)
        session.SetDocument(m_document);
}

void DocAttributesMgr::RegisterDefaults()
{
    RegisterDocumentDefaults(*this, GetAppAttributesMgr(), m_styleSheet);
}

bool SaveDocumentSettingsAsAppDefaults(const DocAttributesMgr& docMgr)
{
    AppAttributesMgr& app = GetAppAttributesMgr();
    RegisterDocumentDefaults(app, docMgr, docMgr.GetStyleSheet());
    return app.Save();
}
