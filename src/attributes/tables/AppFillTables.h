#pragma once
// The application's fill galleries: the default palette every new document's
// palette is copied from, the three gradient galleries and the three lists of
// fills used in this run. Each is a process-wide table that loads itself on
// first use from its per-user file, builds its defaults when nothing was
// saved, and is saved when the program ends (only when it was used).
#include "attributes/tables/DocFillTableSolid.h"
#include "attributes/tables/FillTable.h"
#include "platform/common/config/OCConfigurable.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class AppFillGallery : public FillTable, public OCConfigurable {
public:
    // Loads the configuration once; stored galleries only.
    void LoadContents() override;
    std::wstring GetDefaultKey() const override { return L"Fills"; }
    bool SaveConfiguration(const std::wstring& key) override;
    bool LoadConfiguration(const std::wstring& key) override;
    // The per-user file of the gallery; empty for the lists of used fills.
    std::filesystem::path GetTableFileName() const;

protected:
    // The registry value name ("FillTableSolid"...), empty for a list that is never stored.
    virtual std::wstring GetValueName() const = 0;
    // Replaces the contents by the defaults.
    virtual void BuildDefaults() {}
};

class AppFillTableSolid : public AppFillGallery {
public:
    static AppFillTableSolid& GetInstance();
    // A new palette for the document, a copy of this one (no messages, no hints).
    std::unique_ptr<DocFillTableSolid> CreateDocTable(KendrelDoc* document);
    // Takes the source's fills and saves at once.
    void SaveAsDefault(FillTable& source);
    // The 324 named colours of the default palette.
    void BuildDefaultPalette();

protected:
    std::wstring GetValueName() const override { return L"FillTableSolid"; }
    void BuildDefaults() override { BuildDefaultPalette(); }
};

class AppFillTableLinear : public AppFillGallery {
public:
    static AppFillTableLinear& GetInstance();

protected:
    std::wstring GetValueName() const override { return L"FillTableLinear"; }
    void BuildDefaults() override;
};

class AppFillTableEllipse : public AppFillGallery {
public:
    static AppFillTableEllipse& GetInstance();

protected:
    std::wstring GetValueName() const override { return L"FillTableEllipse"; }
    void BuildDefaults() override;
};

class AppFillTableConical : public AppFillGallery {
public:
    static AppFillTableConical& GetInstance();

protected:
    std::wstring GetValueName() const override { return L"FillTableConical"; }
    void BuildDefaults() override;
};

// Fills used in this run: never stored, empty at every start.
class AppFillTableUsedFills : public AppFillGallery {
public:
    static AppFillTableUsedFills& GetInstance();
    void LoadContents() override {}
    bool SaveConfiguration(const std::wstring&) override { return false; }
    bool LoadConfiguration(const std::wstring&) override { return false; }

protected:
    std::wstring GetValueName() const override { return {}; }
};

class AppFillTableUsedLineFills : public AppFillTableUsedFills {
public:
    static AppFillTableUsedLineFills& GetInstance();
};

class AppFillTableUsedTextFills : public AppFillTableUsedFills {
public:
    static AppFillTableUsedTextFills& GetInstance();
};

// The galleries the swatch pane browses, in its order: linear, elliptical,
// conical, picture fills, used fills, used line fills, used
// text fills.
class FillTableManager {
public:
    static FillTableManager& GetInstance();
    virtual ~FillTableManager() = default;

    int current = 0;
    std::vector<FillTable*> tables;

private:
    FillTableManager();
};

// Saves the stored galleries that were used (at shut-down).
void SaveAppFillTables();
