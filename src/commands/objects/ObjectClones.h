#pragma once
// Deep copies of page objects for a document: through the selection's clone
// visitors where start-up installed them (resources and connectors between
// the copies follow), else each object's own copy.
#include <memory>
#include <vector>

class DrawObject;
class KendrelDoc;

namespace ObjectClones {

// The copies in order, owned by the caller until inserted. Objects that
// cannot be copied are left out; without the visitors copying stops there.
std::vector<std::unique_ptr<DrawObject>> Clone(const std::vector<DrawObject*>& objects, KendrelDoc* target);

} // namespace ObjectClones
