#pragma once
// Steps through the site's structure in document order (a node, then its
// children, then its next sibling), for the page-navigation commands.
class Tree;
class WebTree;

// The next (previous) site-tree node after (before) `node`; null at the end.
WebTree* GetNextWebTreeNode(const Tree* node);
WebTree* GetPreviousWebTreeNode(const Tree* node);
