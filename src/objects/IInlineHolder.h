#pragma once
// The text engine's glyph that holds a draw object inline in a story. The
// object asks it for the document of its text while it lies in no spread,
// and takes itself out of the story when it leaves the tree or dies.

#include "objects/InlineAnchorRecord.h"

#include <memory>

class DrawObject;
class KendrelDoc;

class IInlineHolder {
public:
    virtual ~IInlineHolder() = default;
    // The document of the story the glyph lies in; null when none.
    virtual KendrelDoc* GetTextDocument() = 0;
    // The object shown by the glyph (null: none).
    virtual void SetObject(DrawObject* object) = 0;
    virtual DrawObject* GetObject() const = 0;
    // Takes the glyph out of its story. The holder may be released by its
    // story here: callers keep a reference across the call when they need one.
    virtual void RemoveFromStory() = 0;
    // Reference counting of the glyph, which its story shares.
    virtual void AddRef() = 0;
    virtual void Release() = 0;
    // A record that can put the glyph back into its text; none when the
    // holder cannot.
    virtual std::unique_ptr<InlineAnchorRecord> MakeAnchorRecord() { return nullptr; }
};
