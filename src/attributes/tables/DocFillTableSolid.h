#pragma once
// The document's palette: solid colours only, each once, never a reference
// to the colour scheme; its hints go to its document alone. The document
// keeps it as "ColourTable"; a new document's is a copy of the application's
// default palette.
#include "attributes/tables/FillTable.h"
#include "document/core/IKeyedRecord.h"

class KendrelDoc;

class DocFillTableSolid : public FillTableSolid, public IKeyedRecord {
    VT_DECLARE_SERIAL(DocFillTableSolid)

public:
    // Made by the archive: no document, no hints.
    DocFillTableSolid() = default;
    explicit DocFillTableSolid(KendrelDoc* document) : m_document(document) {}

    KendrelDoc* GetDocument() const { return m_document; }
    // The palette's hints go to the document; a new one takes the default
    // palette's colours.
    void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) override;
    // The document's palette; null in a document made without one.
    static DocFillTableSolid* Of(const KendrelDoc& document);
    // Solid fills only; a colour already held is refused with a message.
    void AddFill(const OrvelGDI::CFill& fill, bool notify);
    void RemoveFill(int index, bool notify);
    // Solid fills only, at an index of the table.
    void ReplaceFill(int index, const OrvelGDI::CFill& fill, bool notify);

protected:
    void SendHint(int hint, OrvelGDI::CFill* fill) override;

private:
    // A copy whose colour is free-standing (a scheme reference resolved).
    static std::unique_ptr<OrvelGDI::CFill> PaletteCopy(const OrvelGDI::CFill& fill);

    KendrelDoc* m_document = nullptr;
};
