// A Qt input plug-in that lets a test drive the unchanged installer program: loaded through
// QT_QPA_GENERIC_PLUGINS=mgdpresser:<name>+<name>+..., it clicks the named controls one after
// another with the mouse as soon as the event loop runs. Names after a ">" are clicked at the
// loop's next turn, as a person would press while the program works. A name that no open window
// holds ends the program with status 3, so a road that took a wrong turn cannot pass for one that
// quit.

#include "user_input.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

namespace {

QAbstractButton* findControl(const QString& name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible()) {
            continue;
        }
        if (auto* control = window->findChild<QAbstractButton*>(name)) {
            return control;
        }
    }
    return nullptr;
}

// Presses one turn's names, after asking for the next turn to come as soon as the event loop runs
// again, which may be inside a press that lets the loop run while it works.
void pressTurns(QObject* presser, QStringList turns) {
    if (turns.isEmpty()) {
        return;
    }
    const QStringList names = turns.takeFirst().split(QLatin1Char('+'), Qt::SkipEmptyParts);
    QTimer::singleShot(0, presser, [presser, names, turns] {
        pressTurns(presser, turns);
        for (const QString& name : names) {
            QAbstractButton* control = findControl(name);
            if (control == nullptr) {
                qCritical("no open window holds a control named %s", qPrintable(name));
                QCoreApplication::exit(3);
                return;
            }
            clickWithMouse(control);
        }
    });
}

} // namespace

class ControlPresser : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "control_presser.json")

public:
    QObject* create(const QString& /*key*/, const QString& presses) override {
        auto* presser = new QObject;
        pressTurns(presser, presses.split(QLatin1Char('>'), Qt::SkipEmptyParts));
        return presser;
    }
};

#include "control_presser.moc"
