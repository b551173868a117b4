/*
 * Turns file-name bytes into text and back without loss. Valid UTF-8 goes through Qt's own
 * conversion; otherwise each byte from 0x80 up becomes the code unit 0xDC00 plus that byte.
 * fileNameOfText turns each such unit back into its single byte and converts the runs between them
 * as UTF-8.
 */
#include "gui/file_name_text.h"

#include <QByteArray>

namespace gui {

namespace {

constexpr char16_t kFirstEscape = 0xDC80;
constexpr char16_t kLastEscape = 0xDCFF;

bool isEscape(QChar c) {
    return c.unicode() >= kFirstEscape && c.unicode() <= kLastEscape;
}

} // namespace

QString textOfFileName(std::string_view bytes) {
    const QByteArray raw =
        QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text = QString::fromUtf8(raw);
    // Anything Qt read as other than the bytes given was not UTF-8.
    if (text.toUtf8() == raw) {
        return text;
    }
    text.clear();
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // For the byte 0xE9 this appends 0xDC00 + 0xE9 = 0xDCE9, inside kFirstEscape to
        // kLastEscape; fileNameOfText subtracts 0xDC00 to get 0xE9 back.
        text.append(value < 0x80 ? QChar(value) : QChar(static_cast<char16_t>(0xDC00 + value)));
    }
    return text;
}

std::string fileNameOfText(QStringView text) {
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype from = 0;
    const auto flush = [&](qsizetype to) {
        if (to > from) {
            const QByteArray run = text.mid(from, to - from).toUtf8();
            bytes.append(run.constData(), static_cast<std::size_t>(run.size()));
        }
    };
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (isEscape(text[at])) {
            flush(at);
            bytes.push_back(static_cast<char>(text[at].unicode() - 0xDC00));
            from = at + 1;
        }
    }
    flush(text.size());
    return bytes;
}

} // namespace gui
