#pragma once
// The document settings keys and their coded defaults. The application
// manager carries them as the defaults of new documents; a document's manager
// starts from the application's values.
//
// Not yet registered (their classes do not exist yet): the frame and HTML
// frame margins, the page size, the layouts, the font map, the eight
// text-attribute keys and the print keys.

class OCAttributesMgr;

// For each document key: the target takes the source's value when the source
// holds the key with the right type, else the coded default. The source may
// be the target itself.
void RegisterDocumentDefaults(OCAttributesMgr& target, const OCAttributesMgr& source);

// Keys of the default text attributes of the four kinds of text, left to
// right (0-3) then right to left (4-7); null for any other index.
const wchar_t* GetDefaultTextAttsKey(int index);

// "DefaultStoryDirection" when it is 0 or 1; anything else reads as 0.
int GetDefaultStoryDirection(const OCAttributesMgr& mgr);
