/*
 * Finds nodes by walking a path of steps down from the scene's root: findTarget cuts the path at
 * slashes, follow turns the matches of one step into the scopes of the next, and forEachShown
 * supplies the candidates in drawing order. That order is what lets follow take the last match as
 * the frontmost. awaitTarget repeats the search while the game runs.
 */
#include "tools/drive/Targets.h"

#include <fmt/format.h>

#include "engine/scene/Director.h"
#include "engine/ui/Controls.h"
#include "engine/ui/TextInput.h"
#include "tools/drive/Game.h"

namespace drive {
namespace {

using engine::Node;

constexpr std::string_view kByText = "text:";
constexpr std::string_view kByTag = "tag:";

// A tag is compared as text, so "tag:07" does not find tag 7.
bool matches(const Node& node, std::string_view step) {
    if (step.starts_with(kByText)) return textOf(node) == step.substr(kByText.size());
    if (step.starts_with(kByTag)) return std::to_string(node.getTag()) == step.substr(kByTag.size());
    return node.getName() == step;
}

const Node* screenOf(const Node* node) {
    while (node && !dynamic_cast<const engine::TouchGroup*>(node)) node = node->getParent();
    return node;
}

/// The matches of one step below the scopes: all of them, or with "#N" the Nth of the frontmost screen.
std::vector<Node*> follow(const std::vector<Node*>& scopes, std::string_view step, bool isLast) {
    const size_t mark = step.rfind('#');
    const bool numbered = mark != std::string_view::npos;
    std::vector<Node*> found;
    for (Node* scope : scopes) {
        forEachShown(*scope, [&](Node& node) {
            if (&node != scope && matches(node, step.substr(0, mark))) found.push_back(&node);
        });
    }
    if (found.empty() || !(numbered || isLast)) return found;

    // Numbers count only the matches on the screen of the last one drawn: with matches on screens
    // A, A, B and B, "#2" is the second on B.
    std::erase_if(found, [front = screenOf(found.back())](Node* node) { return screenOf(node) != front; });
    // What is not a number reads as 0, which finds nothing.
    const int number = numbered ? std::atoi(std::string(step.substr(mark + 1)).c_str()) : 1;
    if (number < 1 || number > std::ssize(found)) return {};
    return {found[number - 1]};
}

}  // namespace

Node& sceneRoot() {
    return *engine::Director::instance().getRunningScene();
}

void forEachShown(Node& root, const std::function<void(Node&)>& visit) {
    const auto* widget = dynamic_cast<const engine::Widget*>(&root);
    // A hidden node or a disabled widget takes its whole subtree with it.
    if (!root.isVisible() || (widget && !widget->isEnabled())) return;
    visit(root);
    root.sortAllChildren();
    for (Node* child : root.getOwnChildren()) forEachShown(*child, visit);
}

std::optional<std::string> textOf(const Node& node) {
    if (const auto* label = dynamic_cast<const engine::Label*>(&node)) return label->getText();
    if (const auto* atlas = dynamic_cast<const engine::AtlasLabel*>(&node)) return atlas->getText();
    if (const auto* button = dynamic_cast<const engine::Button*>(&node)) return button->getTitleText();
    if (const auto* box = dynamic_cast<const engine::EditBox*>(&node)) return box->getText();
    return std::nullopt;
}

Node* findTarget(std::string_view target) {
    std::vector<Node*> scopes{&sceneRoot()};
    while (!target.empty()) {
        // A text step takes all the rest, slashes included: "menu/text:On/Off" is "menu", then the
        // text "On/Off".
        const std::string_view step = target.starts_with(kByText) ? target : target.substr(0, target.find('/'));
        // The last step has no slash after it, hence the bound.
        target.remove_prefix(std::min(step.size() + 1, target.size()));
        scopes = follow(scopes, step, target.empty());
    }
    return scopes.empty() ? nullptr : scopes.front();
}

Node& awaitTarget(Game& game, std::string_view target, double limitSeconds) {
    Node* node = nullptr;
    if (!game.waitUntil([&] { return (node = findTarget(target)) != nullptr; }, limitSeconds)) {
        throw Failure(fmt::format("{} is not on screen", target));
    }
    return *node;
}

}  // namespace drive
