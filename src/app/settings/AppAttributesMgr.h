#pragma once
// Every application-wide preference, by key, with coded defaults. Kept in two
// layers: the user's settings archive (the main store) and the "Attributes"
// section of the user's settings store, whose values win over the archive's.
// The manager also carries the document keys, as the defaults of new
// documents.

#include "platform/common/config/OCAttributesMgr.h"

#include <filesystem>

class OCClassPropertySession;

class AppAttributesMgr : public OCAttributesMgr {
    VT_DECLARE_SERIAL(AppAttributesMgr)
public:
    AppAttributesMgr();

    // Lets objects stored in settings refer to an owner (a document manager
    // maps its document); nothing here.
    virtual void PrepareSession(OCClassPropertySession& session) const {}

    // Archive, then coded defaults for whatever is missing, then the
    // settings-store layer.
    bool LoadDefaultConfiguration() override;
    bool LoadConfiguration(const std::wstring&) override { return true; }
    void RegisterDefaults() override;
    // Writes the archive (the previous one stays when that fails), then
    // updates the values the settings store already has.
    bool Save() override;

    static std::filesystem::path GetSettingsFileName();
};

// The process-wide manager; built empty on the first call (the application
// loads it).
AppAttributesMgr& GetAppAttributesMgr();
