#pragma once
// The site-document template: the open documents and the program's way of
// opening a file. An untouched blank document is reused for the next file;
// a zero-length file opens as a new document bound to its path; a backup
// file, or a read-only or locked one when the user agrees, opens as a
// numbered untitled copy ("Site3").
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class KendrelDoc;

class MultiDocTemplate {
public:
    MultiDocTemplate();
    ~MultiDocTemplate();
    MultiDocTemplate(const MultiDocTemplate&) = delete;
    MultiDocTemplate& operator=(const MultiDocTemplate&) = delete;

    // The document name of the template's strings ("Site").
    const std::wstring& GetDocumentName() const { return m_documentName; }
    const std::vector<std::unique_ptr<KendrelDoc>>& GetDocuments() const { return m_documents; }

    // A new untitled document ("Site1", "Site2", ...).
    KendrelDoc* NewDocument();
    // The opened document, or null (the document told the user why). With
    // `setPathName` false the caller gives the document its path itself.
    KendrelDoc* OpenDocumentFileEx(const std::filesystem::path& path, bool setPathName = true);
    // A file opened as a new untitled document (a design template becoming
    // a new site).
    KendrelDoc* OpenDocumentUntitled(const std::filesystem::path& path);
    // Asks the next open to make its document untitled (cleared by it).
    static void SetNextOpenUntitled(bool on);

    // Takes a document read elsewhere (a recovered copy) into the list.
    KendrelDoc* AddDocument(std::unique_ptr<KendrelDoc> document);
    // The open document of that path, letter case aside.
    KendrelDoc* FindDocumentByPath(const std::filesystem::path& path) const;
    // The last blank document: no objects, not modified, no path.
    KendrelDoc* FindReusableDocument() const;
    static bool IsPristine(const KendrelDoc& document);
    // Reloads the document from its file; false (the document as it was
    // reloaded or emptied by the failure) when that fails.
    bool RevertDocument(KendrelDoc& document);
    // The document name and the number ("Site3"); the counter then grows.
    void SetUntitledTitle(KendrelDoc& document, int number);
    int GetUntitledCount() const { return m_untitledCount; }
    void CloseDocument(KendrelDoc* document);

private:
    void MakeUntitled(KendrelDoc& document);

    std::wstring m_documentName;
    std::vector<std::unique_ptr<KendrelDoc>> m_documents;
    int m_untitledCount = 0;
    bool m_openUntitled = false;
};
