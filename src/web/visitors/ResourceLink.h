#pragma once
// One reference from a document to a resource: which object (null for a
// reference of the document or of a page) names which resource, through
// which text anchor, on behalf of which spread's background, and how many
// references name the same resource (when counted).
class DrawObject;
class IInlineHolder;
class Spread;
namespace OrvelGDI {
class DocResource;
}

struct ResourceLink {
    DrawObject* object = nullptr;
    OrvelGDI::DocResource* resource = nullptr;
    IInlineHolder* anchor = nullptr;
    Spread* spread = nullptr;
    int useCount = 1;
};
