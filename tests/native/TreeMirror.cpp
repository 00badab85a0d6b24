/*
 * Keeps a second copy of the tree from the backend calls alone and prints both copies in one
 * notation, so a test can compare what was shown with the model. Show and Erase add and remove
 * entries, and both keep the item map and the child lists in step. Changed and Reordered refresh
 * existing entries from the model. Calls that make no sense for a control, such as showing a node
 * twice, throw.
 */
#include "TreeMirror.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace tavix {

// All or nothing: on a failure the nodes added by this call are removed and the mirror is as it
// was before.
bool TreeMirror::Show(const std::vector<Node*>& roots) {
  std::vector<Node*> added;
  std::deque<Node*> queue(roots.begin(), roots.end());
  // Breadth first, like the control layer: every parent is in before its children.
  while (!queue.empty()) {
    Node* n = queue.front();
    queue.pop_front();
    if (failAfter == 0) {
      // Newest first, so children go before their parents. Erase takes a whole subtree, and a
      // child erased after its parent would no longer have an entry.
      for (auto it = added.rbegin(); it != added.rend(); ++it) Erase(*it);
      return false;
    }
    // Stops at 0, so later calls fail as well until the test sets a new value.
    if (failAfter > 0) --failAfter;
    if (items.count(n)) throw std::logic_error("shown twice");
    if (n->Parent() && !items.count(n->Parent())) throw std::logic_error("parent not shown");
    auto& siblings = ChildrenOf(n->Parent());
    // After the previous sibling when it is shown, else first when a later sibling is, else last.
    auto at = siblings.end();
    if (n->PrevSibling() && items.count(n->PrevSibling()))
      at = std::find(siblings.begin(), siblings.end(), n->PrevSibling()) + 1;
    else if (n->NextSibling() && items.count(n->NextSibling()))
      at = siblings.begin();
    siblings.insert(at, n);
    Item& item = items[n];
    item.parent = n->Parent();
    item.text = n->Text();
    item.image = n->ImageIndex();
    item.selectedImage = n->SelectedIndex();
    item.state = n->State();
    added.push_back(n);
    ++inserts;
    for (Node* c = n->FirstChild(); c; c = c->NextSibling()) queue.push_back(c);
  }
  return true;
}

// Works from the mirror's own entries and uses the node pointers only as keys. The root is
// unlinked from its siblings first, while its entry still names the parent.
void TreeMirror::Erase(Node* root) {
  auto& siblings = ChildrenOf(items[root].parent);
  siblings.erase(std::find(siblings.begin(), siblings.end(), root));
  std::vector<Node*> stack{root};
  while (!stack.empty()) {
    Node* n = stack.back();
    stack.pop_back();
    for (Node* c : items[n].children) stack.push_back(c);
    items.erase(n);
  }
}

void TreeMirror::Hide(Node* root) {
  if (!items.count(root)) throw std::logic_error("hiding what was never shown");
  Erase(root);
}

void TreeMirror::HideAll() {
  items.clear();
  top.clear();
}

// Copies just the parts named in the mask, so a change the tree reports wrongly leaves an old text
// here and shows up in the outline.
void TreeMirror::Changed(Node* node, unsigned what) {
  if (!items.count(node)) throw std::logic_error("change of a node not shown");
  Item& item = items[node];
  if (what & kText) item.text = node->Text();
  if (what & kImages) item.image = node->ImageIndex(), item.selectedImage = node->SelectedIndex();
  if (what & kState) item.state = node->State();
}

void TreeMirror::Reordered(Node* parent) {
  auto& siblings = ChildrenOf(parent);
  siblings.clear();
  for (Node* c = parent ? parent->FirstChild() : tree_.First(); c; c = c->NextSibling()) siblings.push_back(c);
}

namespace {

template <typename ChildrenOf, typename TextOf>
std::string OutlineOf(const std::vector<Node*>& level, ChildrenOf children, TextOf text) {
  // Iterative: a chain of thousands must not take the test's stack.
  std::string out;
  // A sibling list and the position of the next node to write. For a(b,c),d the inner list is
  // finished before the outer one goes on with d.
  struct Frame {
    std::vector<Node*> nodes;
    size_t next;
  };
  std::vector<Frame> stack{{level, 0}};
  while (!stack.empty()) {
    Frame& f = stack.back();
    if (f.next == f.nodes.size()) {
      stack.pop_back();
      // The outermost list was opened without a bracket, so it closes without one.
      if (!stack.empty()) out += ')';
      continue;
    }
    if (f.next) out += ',';
    Node* n = f.nodes[f.next++];
    out += text(n);
    std::vector<Node*> kids = children(n);
    if (!kids.empty()) {
      out += '(';
      // May reallocate the stack, so the frame reference must not be used after this; the loop
      // fetches it anew.
      stack.push_back({kids, 0});
    }
  }
  return out;
}

}  // namespace

std::string TreeMirror::Outline() const {
  return OutlineOf(
      top, [this](Node* n) { return items.at(n).children; }, [this](Node* n) { return items.at(n).text; });
}

std::string TreeMirror::Outline(const Tree& tree) {
  auto kids = [](const Node* n) {
    std::vector<Node*> v;
    for (Node* c = n->FirstChild(); c; c = c->NextSibling()) v.push_back(c);
    return v;
  };
  std::vector<Node*> top;
  for (Node* n = tree.First(); n; n = n->NextSibling()) top.push_back(n);
  return OutlineOf(top, kids, [](Node* n) { return n->Text(); });
}

}  // namespace tavix
