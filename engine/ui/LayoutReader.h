#pragma once

#include <string_view>

namespace engine {

class Node;
class Widget;

/// A fresh tree of widgets from a packaged layout; null, and reported, when it is missing or corrupt. The parse is
/// cached.
Widget* readLayout(std::string_view path);
/// A fresh tree of plain nodes, sprites and armatures from a packaged scene file; null likewise.
Node* readScene(std::string_view path);
void purgeLayouts();

}  // namespace engine
