#pragma once
// The document settings keys and their coded defaults. The application
// manager carries them as the defaults of new documents; a document's manager
// starts from the application's values.
//
// The text keys ("Default...TextAtts") hold a KeyStory, "DefaultFontMap" a
// KeyFontMap.

#include "platform/kernel/CRefCount.h"

class OCAttributesMgr;
class OCFontMap;
namespace Story {
class CGlyphAttsDelta;
class CParaAttsDelta;
class CStyleSheet;
class ITextPosition;
}

// For each document key: the target takes the source's value when the source
// holds the key with the right type, else the coded default. The source may
// be the target itself. The style sheet (the document's, when there is one)
// decides whether the text keys' default paragraph styles apply.
void RegisterDocumentDefaults(OCAttributesMgr& target, const OCAttributesMgr& source,
                              const Story::CStyleSheet* styleSheet = nullptr);

// Keys of the default text attributes of the four kinds of text, left to
// right (0-3) then right to left (4-7); null for any other index.
const wchar_t* GetDefaultTextAttsKey(int index);

// "DefaultStoryDirection" when it is 0 or 1; anything else reads as 0.
int GetDefaultStoryDirection(const OCAttributesMgr& mgr);

// The default text attributes stored under `key`: false when the manager has
// no such key; else both changes (each may be null), shared with the setting.
bool LookupStoryDefaults(const OCAttributesMgr& mgr, const wchar_t* key,
                         Kernel::CPtr<const Story::CParaAttsDelta>& paraDelta,
                         Kernel::CPtr<const Story::CGlyphAttsDelta>& glyphDelta);
// The same for a kind of text, from `keyR2l` when the default story
// direction is right to left (1), else from `key`.
bool GetStoryDefaultsForKind(const OCAttributesMgr& mgr, const wchar_t* key, const wchar_t* keyR2l,
                             Kernel::CPtr<const Story::CParaAttsDelta>& paraDelta,
                             Kernel::CPtr<const Story::CGlyphAttsDelta>& glyphDelta, int& direction);
// Makes the attributes at the text position the defaults of its kind of text:
// under `keyR2l` for direction 1, else under `key`; the direction becomes the
// default story direction. Nothing when the position has no position.
void SaveStoryDefaults(OCAttributesMgr& mgr, const wchar_t* key, const wchar_t* keyR2l,
                       const Story::ITextPosition& position, int direction);

// The font map of "DefaultFontMap", shared with the setting; null when none.
Kernel::CPtr<OCFontMap> GetDefaultFontMap(const OCAttributesMgr& mgr);
// Stores a copy of the map without its embedded fonts under "DefaultFontMap".
void SetDefaultFontMap(OCAttributesMgr& mgr, const OCFontMap& map);
