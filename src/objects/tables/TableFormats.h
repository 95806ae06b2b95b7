#pragma once
// A document's table and calendar formats: the engine's collection, kept by
// the document under "TableFormats", filled on first use from the engine's
// initial formats and the user's formats file. Written with the formats the
// document's tables use; read back with the user's formats merged in, the
// document's own winning.
#include "document/core/IKeyedRecord.h"
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"
#include "platform/table/TableFormats.h"

#include <filesystem>

class KendrelDoc;

class TableFormats : public CObject, public virtual IPropHandler, public IKeyedRecord, public Table::TableFormats {
    VT_DECLARE_SERIAL(TableFormats)
public:
    static constexpr const wchar_t* kKey = L"TableFormats";
    // Documents of this kind never load formats.
    static constexpr int kNoFormatsKind = 5;

    TableFormats() = default;
    ~TableFormats() override;

    // The document's collection, made when it has none and, unless the
    // document is of kind 5, filled when empty.
    static TableFormats* ForDocument(KendrelDoc& document);

    // The initial formats, then the user's.
    void InitForDocument();
    // Merges the user's formats file: formats held before win over the
    // file's with the same identifier. A missing or damaged file changes
    // nothing.
    void LoadUserFormats();
    // Writes the whole collection as the user's formats; false when the file
    // could not be written.
    bool SaveUserFormats() const;
    // Merges another formats file, matching formats by name without regard
    // to case: the held ones win with `keepExisting`, else the file's. A
    // missing file, or the user's own file, changes nothing.
    void ImportFormats(const std::filesystem::path& path, bool keepExisting);
    static std::filesystem::path GetUserFormatsPath();

    void OnAttached(KendrelDoc& document, const std::wstring& key, bool made) override;
    KendrelDoc* GetDocument() const { return m_document; }

    // The held formats and those the document's tables use, each as its
    // record in hex text under "Format".
    bool GetProperties(IClassProperty* node) const override;
    // The stored formats in place of the held ones, then the user's merged
    // in; false, nothing changed, when a stored format cannot be read.
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return GetRuntimeClass()->m_lpszClassName; }

private:
    // The formats of a formats file; false when it cannot be read.
    static bool ReadFile(const std::filesystem::path& path, List& formats);

    KendrelDoc* m_document = nullptr;
};
