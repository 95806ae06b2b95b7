#pragma once
// The settings of one document: default fills, lines, frame and text-wrap
// options, units and web-output options, by key like the application's. A
// manager made for a document starts from the application's current values.

#include "app/settings/AppAttributesMgr.h"

namespace Story {
class CStyleSheet;
}

class DocAttributesMgr : public AppAttributesMgr {
    VT_DECLARE_SERIAL(DocAttributesMgr)
public:
    // Registers nothing: an empty manager (text dialogs and commands use it).
    DocAttributesMgr();
    // Neither is owned; the manager takes the application's values at once.
    // The style sheet (of the document's text) decides whether the default
    // paragraph styles of the text keys apply.
    explicit DocAttributesMgr(CObject* document, const Story::CStyleSheet* styleSheet = nullptr);

    CObject* GetDocument() const { return m_document; }
    const Story::CStyleSheet* GetStyleSheet() const { return m_styleSheet; }

    // Objects stored in the settings may refer to the document: it is mapped,
    // never copied.
    void PrepareArchive(CArchive& ar) const override;
    void PrepareSession(OCClassPropertySession& session) const override;
    void RegisterDefaults() override;

private:
    CObject* m_document = nullptr;
    const Story::CStyleSheet* m_styleSheet = nullptr;
};

// The document's settings become the application's defaults for new
// documents, and the application settings are saved.
bool SaveDocumentSettingsAsAppDefaults(const DocAttributesMgr& docMgr);
