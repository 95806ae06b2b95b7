#pragma once
// Takes a draw object out of its tree the way every removal does: its
// parents hear of it before and after, and `unlink` makes the record that
// takes it out (and puts it back on undo).
#include "objects/TreeConnection.h"

#include <functional>
#include <memory>

class DrawObject;

std::unique_ptr<TreeConnection> DisconnectObject(DrawObject& object,
                                                 const std::function<std::unique_ptr<TreeConnection>()>& unlink);
