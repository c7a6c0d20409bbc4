/*
 * Builds widget trees and scene trees from JSON documents. A public reader fetches the parsed root
 * from a cache, then a recursive builder creates each node by its type, applies the shared keys
 * and adds the children. Type-specific keys come first and node keys second, with most absent keys
 * falling back to a default or to what the node already has. Layouts and scenes share the one
 * cache, while every read builds a new tree.
 */
#include "engine/ui/LayoutReader.h"

#include "engine/anim/Armature.h"
#include "engine/core/StringMap.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

/// Keeps a corrupt file from overflowing the stack.
constexpr int kDeepestNesting = 64;

// The Json values handed out refer to these documents. Holding each one by pointer keeps its
// address fixed when the map grows.
StringMap<std::unique_ptr<rapidjson::Document>>& documents() {
    static StringMap<std::unique_ptr<rapidjson::Document>> parsed;
    return parsed;
}

Json rootOf(std::string_view kind, std::string_view path) {
    // A cached path is not read from disk again until purgeLayouts is called. A failed load is not
    // stored, so the next request tries again and reports again.
    if (const auto cached = documents().find(path); cached != documents().end()) return cached->second.get();
    auto document = Json::load(path);
    if (document) return documents().emplace(path, std::move(document)).first->second.get();
    files::reportMissingFile(kind, path);
    return {};
}

void applyNodeKeys(Node& node, Json json) {
    node.setName(std::string(json["name"].text()));
    node.setTag(json["tag"].integer(Node::kNoTag));
    node.setPosition(json["at"].point());
    // Falls back to the node's own anchor, since types differ: a Panel starts at (0, 0).
    node.setAnchorPoint(json["anchor"].point(node.getAnchorPoint()));
    const Vec2 scale = json["scale"].point({1, 1});
    node.setScaleX(scale.x);
    node.setScaleY(scale.y);
    node.setRotation(json["rotation"].number());
    node.setZOrder(json["z"].integer());
    // Keeping the current colour as the fallback preserves a label's text colour, which was set
    // before this runs.
    node.setColor(json["color"].color(node.getColor()));
    node.setOpacity(json["opacity"].integer(255));
    node.setVisible(json["visible"].flag(true));
}

TextStyle textStyleOf(Json json, TextStyle style) {
    // Unlike the font size, a font that is absent does not fall back to the one in the given
    // style.
    style.font = json["font"].text();
    style.fontSize = json["fontSize"].number(style.fontSize);
    style.outline = json["outline"].color(colors::black);
    // Naming an outline colour is enough to get an outline of width 1; without either key the
    // width is 0.
    style.outlineWidth = json["outlineWidth"].number(json["outline"] ? 1 : 0);
    style.maxWidth = json["maxWidth"].number();
    const std::string_view align = json["align"].text();
    style.align = align == "center" ? Align::Center : align == "right" ? Align::Right : Align::Left;
    // Left untouched when absent, so a widget type keeps its own vertical default. Horizontal
    // alignment instead returns to left.
    if (const std::string_view vertical = json["valign"].text(); !vertical.empty()) {
        style.verticalAlign = vertical == "center"   ? VerticalAlign::Center
                              : vertical == "bottom" ? VerticalAlign::Bottom
                                                     : VerticalAlign::Top;
    }
    return style;
}

template <class W>
W* withPictureKeys(W* widget, Json json) {
    if (const Json size = json["size"]) widget->setContentSize(size.extent());
    if (const Json slice = json["slice"]) {
        // A single number serves all four sides, because it is the fallback for each: 12 gives 12,
        // 12, 12, 12, while [4, 6, 8, 10] gives each side its own.
        const auto inset = [&](size_t side) { return slice.at(side).number(slice.number()); };
        widget->setSliced(Insets{inset(0), inset(1), inset(2), inset(3)});
    }
    widget->setFlipX(json["flipX"].flag());
    widget->setFlipY(json["flipY"].flag());
    return widget;
}

template <class W>
W* withPanelKeys(W* panel, Json json) {
    // The size has to be set before the background, which would otherwise give the panel the
    // picture's size.
    withPictureKeys(panel, json);
    panel->setFill(json["fill"].color(colors::clear));
    if (const Json image = json["image"]) panel->setBackground(image.text());
    // Set only when the key is present, so that scrolling views keep the clipping they were
    // created with.
    if (const Json clip = json["clip"]) panel->setClipping(clip.flag());
    return panel;
}

template <class W>
W* withScrollKeys(W* view, Json json) {
    using Direction = ScrollView::Direction;
    withPanelKeys(view, json);
    // Without the key the view keeps its type's own direction; an unknown name means vertical.
    if (const std::string_view name = json["direction"].text(); !name.empty()) {
        view->setDirection(name == "both"         ? Direction::Both
                           : name == "horizontal" ? Direction::Horizontal
                                                  : Direction::Vertical);
    }
    view->setInnerSize(json["inner"].extent());
    if (const Json bounce = json["bounce"]) view->setBounceEnabled(bounce.flag());
    return view;
}

/// The text's colour is the label's own, so that a colour set by code replaces it.
template <class W>
W* withLabelKeys(W* label, Json json) {
    TextStyle style = textStyleOf(json, label->getStyle());
    // The size becomes the text area rather than the content size, which the label works out from
    // its text.
    style.box = json["size"].extent();
    label->setStyle(std::move(style));
    label->setColor(json["textColor"].color());
    label->setText(json["text"].text());
    return label;
}

Widget* buildPanel(Json json) {
    Panel* panel = withPanelKeys(Panel::create(), json);
    // Any flow other than "vertical" is horizontal, and no key means no flow. The children are
    // lined up later, when buildWidget sorts them.
    if (const Json flow = json["flow"]) {
        panel->setFlow(flow.text() == "vertical" ? Panel::Flow::Vertical : Panel::Flow::Horizontal,
                       json["gap"].number());
    }
    return panel;
}

Widget* buildButton(Json json) {
    Button* button = Button::create(json["image"].text(), json["pressed"].text(), json["disabled"].text());
    button->setTitleStyle(textStyleOf(json, {}));
    // Must follow setTitleStyle, which replaces the whole style including its colour.
    button->setTitleColor(json["textColor"].color());
    button->setTitleText(json["text"].text());
    button->setBright(json["bright"].flag(true));
    return withPictureKeys(button, json);
}

Widget* buildAtlas(Json json) {
    const std::string_view first = json["first"].text();
    return AtlasLabel::create(json["text"].text(), json["image"].text(), json["cell"].extent(),
                              first.empty() ? '0' : first[0]);
}

Widget* buildTextField(Json json) {
    TextField* field = withLabelKeys(TextField::create(), json);
    field->setPlaceholder(json["placeholder"].text());
    field->setMaxLength(json["maxLength"].integer());
    field->setPassword(json["password"].flag());
    return field;
}

Widget* buildBar(Json json) {
    LoadingBar* bar = withPictureKeys(LoadingBar::create(json["image"].text()), json);
    bar->setPercent(json["percent"].integer(100));
    if (json["direction"].text() == "right") bar->setDirection(LoadingBar::Direction::FromRight);
    return bar;
}

Widget* buildSlider(Json json) {
    Slider* slider = Slider::create(json["image"].text(), json["progress"].text(), json["thumb"].text());
    // The percentage is used directly as the value, which holds because a new slider ranges from 0
    // to 100.
    slider->setValue(json["percent"].number());
    return withPictureKeys(slider, json);
}

Widget* buildList(Json json) {
    ListView* list = withScrollKeys(ListView::create(), json);
    list->setItemGap(json["gap"].number());
    return list;
}

Widget* buildByType(Json json) {
    const std::string_view type = json["type"].text();
    if (type == "label") return withLabelKeys(Label::create(), json);
    if (type == "image") return withPictureKeys(ImageView::create(json["image"].text()), json);
    if (type == "button") return buildButton(json);
    if (type == "atlas") return buildAtlas(json);
    if (type == "textField") return buildTextField(json);
    if (type == "bar") return buildBar(json);
    if (type == "slider") return buildSlider(json);
    if (type == "scroll") return withScrollKeys(ScrollView::create(), json);
    if (type == "list") return buildList(json);
    if (type == "pages") return withScrollKeys(PageView::create(), json);
    // A missing or unknown type becomes a panel, so its children are still built.
    return buildPanel(json);
}

// Lists and pages take their children through their own methods, so these types are tested before
// the plain addChild.
void adopt(Widget& parent, Widget* child) {
    if (auto* list = dynamic_cast<ListView*>(&parent)) return list->addItem(child);
    if (auto* pages = dynamic_cast<PageView*>(&parent)) return pages->addPage(child);
    parent.addChild(child);
}

Widget* buildWidget(Json json, int depth) {
    Widget* widget = buildByType(json);
    applyNodeKeys(*widget, json);
    // The fallback is the widget's own state, so buttons and sliders stay touchable without the
    // key.
    widget->setTouchEnabled(json["touchable"].flag(widget->isTouchEnabled()));
    widget->setEnabled(json["enabled"].flag(true));
    if (const Json overlaps = json["overlaps"]) {
        // Copies the names into strings, because the widget can outlive the cached document.
        std::vector<std::string> names;
        for (const Json& name : overlaps.items()) names.emplace_back(name.text());
        widget->setMeantOverlaps(std::move(names));
    }
    // The root has depth 0. A widget at depth 64 is still built, but its children are dropped
    // without a report.
    const Json children = depth < kDeepestNesting ? json["children"] : Json();
    for (size_t i = 0; i < children.size(); ++i) adopt(*widget, buildWidget(children.at(i), depth + 1));
    // Runs once all children are in place and their own subtrees are finished, so a panel with a
    // flow lines up boxes of final size. It overrides the positions those children read from the
    // document.
    widget->sortAllChildren();
    return widget;
}

Node* buildSceneContent(Json json) {
    const std::string_view type = json["type"].text();
    if (type == "sprite") {
        Sprite* sprite = Sprite::create();
        sprite->setFile(json["image"].text());
        return sprite;
    }
    if (type == "armature") {
        // The armature file has to be added before an armature from it can be created by name.
        armatures::add(json["file"].text());
        Armature* armature = Armature::create(json["armature"].text());
        if (const Json movement = json["movement"]) armature->play(movement.text());
        return armature;
    }
    Node* node = Node::create();
    // Only plain nodes read a size here; sprites and armatures return earlier.
    node->setContentSize(json["size"].extent());
    return node;
}

Node* buildSceneNode(Json json, int depth) {
    Node* node = buildSceneContent(json);
    applyNodeKeys(*node, json);
    if (depth < kDeepestNesting) {
        for (const Json child : json["children"].items()) node->addChild(buildSceneNode(child, depth + 1));
    }
    return node;
}

}  // namespace

Widget* readLayout(std::string_view path) {
    const Json root = rootOf("layout", path);
    // Gives null when the document could not be loaded, so callers have to check.
    return root ? buildWidget(root, 0) : nullptr;
}

Node* readScene(std::string_view path) {
    const Json root = rootOf("scene", path);
    return root ? buildSceneNode(root, 0) : nullptr;
}

void purgeLayouts() {
    // Drops scenes as well as layouts. Finished trees are unaffected, but no tree may be under
    // construction, since its Json values refer to these documents.
    documents().clear();
}

}  // namespace engine
