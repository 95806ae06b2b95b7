#pragma once
// The link areas of one layer for the document's output (its link-area
// service): first every object of the layer that carries a link, with its
// bounds; then every linked stretch of text, each piece of its outline
// mapped through its frame's transform and reported by its box.
class CObject;
class ILinkAreaSink;
class KendrelDoc;

class LinkAreaCollector {
public:
    static void Collect(KendrelDoc& document, ILinkAreaSink& sink, CObject& layer);
    // Gives the documents this collector.
    static void Install();
};
