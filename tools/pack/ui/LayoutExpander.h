#pragma once

#include "pack/ui/Pictures.h"

namespace pack {

/// Turns a layout's source into the packed form: unrolls repetitions, fills in pieces and styles, and resolves text
/// ids, colours and picture recipes. docs/content.md describes the source form.
class LayoutExpander {
public:
    LayoutExpander(Plan& plan, const Theme& theme, Pictures& pictures)
        : plan_(plan), theme_(theme), pictures_(pictures) {}

    Json expand(const Json& root);

private:
    /// `overrides` are the keys given where a piece is used, for that piece's root widget.
    Json widget(const Json& source, const Scope& scope, const Json& overrides, int depth);
    Json ownKeys(const Json& source, const Scope& scope) const;
    void applyStyles(Json& keys, const Json& names) const;
    Json piece(const Json& definition, Json keys, const Scope& outer, int depth);
    Json plainWidget(const Json& keys, const Scope& scope);
    void resolvePictures(Json& widget);
    void resolveTextAndColors(Json& widget) const;
    void addChildren(Json& parent, const Json& sources, Scope scope, int depth);
    void describeParent(const Json& parent, Scope& scope) const;

    Plan& plan_;
    const Theme& theme_;
    Pictures& pictures_;
};

}  // namespace pack
