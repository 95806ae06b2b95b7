#pragma once
// Objects made from the rest of the site (navigation bars) follow it: the
// refresh registered at start-up sees every document hint before the views.
// The objects live above this library; without a refresh nothing happens.
#include <functional>

class KendrelDoc;

using GeneratedObjectRefresh = std::function<void(KendrelDoc&, int hint)>;
void SetGeneratedObjectRefresh(GeneratedObjectRefresh refresh);
void RunGeneratedObjectRefresh(KendrelDoc& document, int hint);
