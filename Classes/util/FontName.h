#pragma once

/// The packaged fonts.
class FontName {
public:
    static const char* getNumberFont() { return "fonts/Nasalization.TTF"; }
    static const char* getEnglishFont() { return "fonts/Usuzi.TTF"; }
    /// The face for plain text in the language that is set now.
    static const char* getTextFont();
};
