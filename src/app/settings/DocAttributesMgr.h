#pragma once
// The settings of one document: default fills, lines, frame and text-wrap
// options, units and web-output options, by key like the application's. A
// manager made for a document starts from the application's current values.

#include "app/settings/AppAttributesMgr.h"

class DocAttributesMgr : public AppAttributesMgr {
    VT_DECLARE_SERIAL(DocAttributesMgr)
public:
    // Registers nothing: an empty manager (text dialogs and commands use it).
    DocAttributesMgr();
    // Not owned; the manager takes the application's values at once.
    explicit DocAttributesMgr(CObject* document);

    CObject* GetDocument() const { return m_document; }

    // Objects stored in the settings may refer to the document: it is mapped,
    // never copied.
    void PrepareArchive(CArchive& ar) const override;
    void PrepareSession(OCClassPropertySession& session) const override;
    void RegisterDefaults() override;

private:
    CObject* m_document = nullptr;
};

// The document's settings become the application's defaults for new
// documents, and the application settings are saved.
bool SaveDocumentSettingsAsAppDefaults(const DocAttributesMgr& docMgr);
