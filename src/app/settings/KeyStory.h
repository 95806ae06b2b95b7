#pragma once
// The default text attributes of one kind of text: a paragraph change and a
// character change (either may be null). The key keeps private copies.

#include "platform/common/config/Key.h"
#include "platform/kernel/CRefCount.h"
#include "platform/story/CGlyphAttsDelta.h"
#include "platform/story/CParaAttsDelta.h"

class KeyStory : public Key {
    VT_DECLARE_SERIAL(KeyStory)
public:
    KeyStory() = default;
    KeyStory(const KeyStory& other);
    KeyStory& operator=(const KeyStory&) = delete;

    // Store a private copy of the change, or null.
    virtual void SetGlyphDelta(const Story::CGlyphAttsDelta* delta);
    virtual void SetParaDelta(const Story::CParaAttsDelta* delta);
    // Shared with the key: read them, copy them to change them.
    Kernel::CPtr<const Story::CParaAttsDelta> GetParaDelta() const { return m_para; }
    Kernel::CPtr<const Story::CGlyphAttsDelta> GetGlyphDelta() const { return m_glyph; }

    // Two blocks, the paragraph change then the character change, each a
    // count of bytes and the change's object record (count 0 for none). A
    // block that does not read leaves that change null.
    void Serialize(CArchive& ar) override;
    // "ParaDelta" and "GlyphDelta" as objects; reading falls back to the
    // blocks of the archive form under "ParaData" and "GlyphData".
    bool GetProperties(IClassProperty* node) const override;
    bool SetProperties(IClassProperty* node) override;
    const char* GetRuntimeClassName() const override { return "KeyStory"; }

private:
    Kernel::CPtr<Story::CParaAttsDelta> m_para;
    Kernel::CPtr<Story::CGlyphAttsDelta> m_glyph;
};
