#pragma once
// A page of a document found through its document model: the spread that
// holds it and its position there.
class KendrelDoc;
class Spread;

struct PageAt {
    Spread* spread = nullptr; // null: no such page
    int position = 0;
};

PageAt FindPage(const KendrelDoc* document, int page);
