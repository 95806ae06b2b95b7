#pragma once
// Which product and version wrote a document, which products may open it and
// which have saved it. Written at every save, read first at every open; it
// decides whether a file may be opened and how a refused file is explained.
#include "platform/classlib/CObject.h"
#include "platform/kernel/IPropHandler.h"

#include <cstdint>
#include <string>
#include <vector>

class DocSignature : public CObject, public IPropHandler {
    VT_DECLARE_SERIAL(DocSignature)

public:
    static constexpr int32_t kSignature = 92000;
    static constexpr int32_t kCurrentVersion = 1650;
    static constexpr int kSchema = 4;
    // Answers of CheckOverwrite (the buttons of the compatibility question).
    static constexpr int kOverwrite = 1;
    static constexpr int kCancel = 2;
    static constexpr int kSaveToNewFile = 14131;
    static constexpr int kOverwriteConfirmed = 13437;

    // A current record (SetCurrent).
    DocSignature();

    static int32_t GetCurrentVersion() { return kCurrentVersion; }
    // "<company> <product>" of this program.
    static std::wstring CurrentProductId();
    // "<company> <product> <file version>": what a save adds to the history.
    static std::wstring CurrentSaver();
    // The product that wrote a version of the family; empty when unknown.
    static std::wstring ProductOfVersion(int32_t version);

    void SetCurrent();
    void Clear();
    void AddSaveHistory(const std::wstring& entry) { m_saveHistory.push_back(entry); }
    void MarkSaved();
    void TakeProductFromApplicationName(const std::wstring& appName);
    void TakeHistoryFrom(const DocSignature& other);
    void SetUnknownProduct(const std::wstring& appName);
    void SetVersion(int32_t version);
    void SetImportedVersion(int32_t version);

    bool IsValid() const { return m_signature == kSignature; }
    bool IsNewerKendrelFile() const;
    bool IsOlderKendrelFile() const;
    bool CanOpen() const;
    bool IsFromNewerVersion() const;
    std::wstring GetLastSaver() const { return m_saveHistory.empty() ? std::wstring() : m_saveHistory.back(); }

    // Before a save over the file the record came from: kSaveToNewFile for a
    // file of another product, kOverwrite for one of this version, otherwise
    // needsQuestion is set and the caller asks (older or newer version).
    int CheckOverwrite(bool& needsQuestion, bool& olderVersion) const;

    // The message for a file this record refused (or that failed to read).
    std::wstring LoadFailureMessage(const std::wstring& path, bool wizardMode) const;
    // The notice for a file from a newer version; empty when not.
    std::wstring NewerVersionMessage() const;

    int32_t GetSignature() const { return m_signature; }
    void SetSignature(int32_t value) { m_signature = value; }
    int32_t GetVersion() const { return m_version; }
    int32_t GetMinVersion() const { return m_minVersion; }
    void SetMinVersion(int32_t value) { m_minVersion = value; }
    const std::wstring& GetProductId() const { return m_productId; }
    void SetProductId(std::wstring id) { m_productId = std::move(id); }
    const std::wstring& GetCompileTime() const { return m_compileTime; }
    const std::wstring& GetLastKnownChange() const { return m_lastKnownChange; }
    const std::wstring& GetCompatibleProductIds() const { return m_compatibleProductIds; }
    void SetCompatibleProductIds(std::wstring ids) { m_compatibleProductIds = std::move(ids); }
    const std::vector<std::wstring>& GetSaveHistory() const { return m_saveHistory; }
    bool IsImported() const { return m_imported; }

    // The record form; storing marks the record saved first.
    void Serialize(CArchive& ar) override;
    bool GetProperties(IClassProperty* bag) const override;
    bool SetProperties(IClassProperty* bag) override;
    const char* GetRuntimeClassName() const override { return "DocSignature"; }

    bool operator==(const DocSignature& other) const;

private:
    int32_t m_signature = 0;
    int32_t m_version = 0;
    int32_t m_minVersion = 0;
    std::wstring m_productId;
    std::wstring m_compileTime;
    std::wstring m_lastKnownChange;
    std::wstring m_compatibleProductIds;
    std::vector<std::wstring> m_saveHistory;
    bool m_imported = false;
};
