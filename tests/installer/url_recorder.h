#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the browser for web addresses while it lives: each address the installer asks
// to open is recorded instead.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    UrlRecorder();
    ~UrlRecorder() override;

    QList<QUrl> opened;

public slots:
    void open(const QUrl& address);
};
