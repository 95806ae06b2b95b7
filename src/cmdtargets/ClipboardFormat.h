#pragma once
// The program's clipboard format: the copied objects as archived objects
// behind a tag, read back as new objects; and the forms other programs take:
// the objects' text and a picture of them.
#include "platform/kernel/CRefCount.h"

#include <memory>
#include <string>
#include <vector>

class DrawObject;
class ObStyle;
class Selection;

namespace ClipboardFormat {

// Every selected object, in selection order; empty for an empty selection.
std::string EncodeObjects(const Selection& selection);
// New objects, not yet in any document; empty for data that is not this
// format or does not read whole.
std::vector<std::unique_ptr<DrawObject>> DecodeObjects(const std::string& bytes);
// The text the objects hold (text frames and text in groups), one object
// per line.
std::wstring PlainText(const Selection& selection);
// A PNG picture of the objects on the first object's spread at 96 pixels
// per inch; empty when nothing can be drawn.
std::string Png(const Selection& selection);

// An object style for Paste Format, archived behind its own tag; null for
// data that is not such a style.
std::string EncodeStyle(const ObStyle& style);
Kernel::CPtr<ObStyle> DecodeStyle(const std::string& bytes);

} // namespace ClipboardFormat
