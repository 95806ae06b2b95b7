#pragma once
// Which ICC profiles a document's colours mean: the document's RGB and CMYK
// profiles, the printer's, the monitor's (one for the process), whether
// screen proofing and CMYK simulation are on, and what to do with profiles
// embedded in placed images. Starts from the application's settings, is
// stored with the document and can become the application's defaults.
// No colour engine is linked in: nothing here builds transforms yet.
#include <map>
#include <string>

class IClassProperty;

class ColourManager {
public:
    enum Kind : int { kMonitor = 0, kDocRgb = 3, kDocCmyk = 4, kScreenCmyk = 5, kProofing = 6, kPrinter = 8 };
    enum Policy : int { kIgnoreEmbedded = 0, kConvertToDocument = 1, kAsk = 2 };

    ColourManager() { LoadDefaults(); }

    // Kind 0: the process's monitor profile. Others: the stored name, else
    // the application's value of the kind with its default.
    std::wstring GetProfileName(int kind) const;
    // Kind 0 changes the monitor profile for every document and the
    // application setting at once; kinds 3, 4 and 8 are stored; others are
    // ignored.
    void SetProfileName(int kind, const std::wstring& name);
    // The stored switch, else the application's.
    bool GetFlag(int kind) const;
    // Stores the switch and writes the application's value.
    void SetFlag(int kind, bool on);
    int GetPolicy() const { return m_policy; }
    void SetPolicy(int policy) { m_policy = policy; }

    // From the application's settings (a new or emptied document).
    void LoadDefaults();
    // This document's settings become the application's.
    void SaveAsDefaults() const;
    // The monitor profile from the application's settings (start-up).
    static void LoadScreenProfileName();

    // "ColourSpaceName", "UseColourSpace", "ColourProfileHandlingPolicy".
    bool WriteProperties(IClassProperty* bag) const;
    bool ReadProperties(IClassProperty* bag);

    bool operator==(const ColourManager& other) const = default;

private:
    std::map<int, std::wstring> m_names;
    std::map<int, bool> m_switches;
    int m_policy = kConvertToDocument;
};
