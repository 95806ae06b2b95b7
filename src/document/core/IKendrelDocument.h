#pragma once
// The document as the libraries that only call it see it (the text engine,
// printing, property sessions): a small service interface the document
// implements. The document's life is not governed by it.
#include <string>

class CObject;
class IDocModel;
class IPDFPageSettings;
class IPropSession;
class KendrelDoc;
class OCFFSummaryInfo;
class OCFontMap;
namespace Story {
class CRoot;
}

class IKendrelDocument {
public:
    virtual ~IKendrelDocument() = default;

    virtual const std::wstring& GetTitle() const = 0;
    virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;
    virtual int GetSpreadCount() const = 0;
    // The page model's page count.
    virtual int GetPageCount() const = 0;
    virtual int GetUnits() const = 0;
    virtual IDocModel* GetDocModel() const = 0;
    virtual Story::CRoot* GetStoryRoot() const = 0;
    virtual OCFontMap& GetFontMap() = 0;
    virtual OCFFSummaryInfo& GetSummaryInfo() = 0;
    // The PDF publishing settings ("PDF Settings") and the PDF slides; null
    // when the document has none.
    virtual CObject* GetPDFSettings() const = 0;
    virtual IPDFPageSettings* GetPDFPageSettings() const = 0;
    // Gives a property session the document and its text.
    virtual void PrepareSession(IPropSession& session) = 0;

    // Printing: a session brackets several jobs; the page view prepares the
    // document once for the session, or once per job outside one.
    virtual void BeginPrintSession() = 0;
    virtual void EndPrintSession() = 0;
    virtual void BeginPrintJob() = 0;
    virtual void EndPrintJob() = 0;
    // Waits for the background picture adjustments; false when the user
    // gave up waiting.
    virtual bool PrepareEffectsForPrint() = 0;
    virtual int GetPrintOffset() const { return 0; }

    virtual void SuspendBackgroundWork() = 0;
    virtual void ResumeBackgroundWork() = 0;
    virtual KendrelDoc* GetDocument() = 0;
};
