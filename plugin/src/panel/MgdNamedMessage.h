// Messages about a file or folder that could not be made: the text, then the name in
// parentheses. A text that ends in ':' is given the code of the failure first.
#pragma once

#include "MgdPanel.h"
#include "MgdPanelEntries.h"

#include <string>

inline void MgdShowNamedMessage(MgdPanel& panel, const std::string& text,
                                const ai::UnicodeString& name) {
    MgdShowUserMessage(panel, (text + "(" + name.as_UTF8() + ")").c_str());
}

inline std::string MgdCodeText(const char* what, ASErr code) {
    return std::string(what) + std::to_string(code);
}
