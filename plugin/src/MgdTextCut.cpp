/*
 * Cuts UTF-16 text to a unit limit without splitting a surrogate pair. For example, with units 5
 * and a lead surrogate at index 4, four units are kept.
 */
#include "MgdTextCut.h"

namespace {

bool IsLeadSurrogate(ASUnicode unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

} // namespace

ai::UnicodeString MgdCutText(const ai::UnicodeString& text, std::size_t units) {
    if (text.length() <= units) {
        return text;
    }
    const ASUnicode* all = text.as_ASUnicode();
    if (units > 0 && IsLeadSurrogate(all[units - 1])) {
        --units;
    }
    return ai::UnicodeString(all, units);
}
