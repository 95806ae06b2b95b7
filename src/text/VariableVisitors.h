#pragma once
// Carrying the changes of a variable store into the text: the fields of a
// variable (names compared without regard to case, within one scope; an
// empty name means every variable field) are found, removed, renamed or
// refreshed over all the stories of a root.

#include "platform/story/CCmd.h"

#include <string>
#include <vector>

namespace Story {
class CRoot;
class CStory;
} // namespace Story

class GlyphFieldVariable;

namespace VariableVisitors {

struct Found {
    Story::CStory* story;
    size_t pos;
    GlyphFieldVariable* field;
};

std::vector<Found> FindAll(Story::CRoot& root, const std::wstring& name, int scope);
// The last field found in story order; null when none.
GlyphFieldVariable* Find(Story::CRoot& root, const std::wstring& name, int scope);
// The fields' characters deleted, as one done step (null when there are none).
Kernel::CPtr<Story::CCmd> Remove(Story::CRoot& root, const std::wstring& name, int scope);
void Rename(Story::CRoot& root, const std::wstring& oldName, const std::wstring& newName, int scope);
// The fields take their stores' values again; their layouts compose again.
void Update(Story::CRoot& root, const std::wstring& name, int scope);
void UpdateAll(Story::CRoot& root);

} // namespace VariableVisitors
