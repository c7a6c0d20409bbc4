#pragma once

#include <string_view>

namespace standin {

/// Whether other players may be shown `text` as a name or a chat line: valid UTF-8 without control characters (NUL
/// and line breaks among them) or direction overrides, which would garble or forge the lines it stands in; without
/// the separator "###"; and not blank.
bool isFairText(std::string_view text);

}  // namespace standin
