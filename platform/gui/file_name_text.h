#pragma once

#include <QString>
#include <QStringView>

#include <string>
#include <string_view>

namespace gui {

// A file name or path as text and back, without losing a byte: the file system's names are bytes,
// which need not be UTF-8. Valid UTF-8 reads as its characters; in a name that is not, each byte
// from 0x80 up stands as the lone surrogate U+DC80 to U+DCFF, which no UTF-8 name can produce, so
// that two names never read as the same text and the text gives back the very bytes it came from,
// also once joined with other such texts.
QString textOfFileName(std::string_view bytes);
std::string fileNameOfText(QStringView text);

} // namespace gui
