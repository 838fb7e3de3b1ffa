/*
 * Provides the real platform services and the switch that lets tests replace them. servizi()
 * returns the set given to installa, with any empty slot filled from the real set, or the real set
 * when nothing is installed; ripristinaReali goes back to it. A pause, and a sound played to its
 * end, runs a nested event loop under FiltroPausa. FiltroPausa installs an application-wide filter
 * that drops keys, clicks and wheel turns, lets through a modal window opened during the pause and
 * the mouse input of widgets marked by sempreAttivo, and restores the focus afterwards. The
 * closing flag set by segnaChiusura makes pausa return at once.
 */
#include "piattaforma.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QSoundEffect>
#include <QStandardPaths>
#include <QTimer>
#include <QAudioDevice>
#include <QWidget>

#include <cmath>

namespace frame {

namespace {

class OrologioReale : public Orologio {
public:
    OrologioReale() { t.start(); }
    // Seconds since the clock was built, from a monotonic timer.
    double secondi() const override { return t.nsecsElapsed() / 1e9; }
    QDate oggi() const override { return QDate::currentDate(); }
private:
    QElapsedTimer t;
};

class CasoReale : public Caso {
public:
    // Seeded once from the clock at start-up.
    CasoReale() : g(static_cast<quint32>(QDateTime::currentMSecsSinceEpoch())) {}
    double prossimo() override { return g.generateDouble(); }
private:
    QRandomGenerator g;
};

// Repaints visible top-level windows at once, so the screen shows the latest state before the loop
// waits.
void ridipingi() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
}

// Runs the event loop for s seconds with answers dropped.
void attendiConFiltro(double s, const std::function<bool()>& finito = {}) {
    // The filter is built first and destroyed last, so input is dropped for the whole wait. The
    // loop ends when the timer fires, its time rounded to milliseconds and never negative. It ends
    // earlier if finito, checked every 20 ms, returns true.
    FiltroPausa filtro;
    QEventLoop loop;
    QTimer fine;
    fine.setSingleShot(true);
    QObject::connect(&fine, &QTimer::timeout, &loop, &QEventLoop::quit);
    fine.start(std::max(0, static_cast<int>(std::lround(s * 1000))));
    QTimer controllo;
    if (finito) {
        QObject::connect(&controllo, &QTimer::timeout, &loop, [&] {
            if (finito()) loop.quit();
        });
        controllo.start(20);
    }
    loop.exec();
}

class PausaReale : public Pausa {
public:
    // lasciaEventi is ignored: the real pause always runs the event loop with input dropped.
    void attendi(double s, bool) override {
        ridipingi();
        attendiConFiltro(s);
    }
};

class LettoreReale : public Lettore {
public:
    void suona(const QString& file, bool fino) override {
        // A new sound stops the one before it. A missing file plays nothing and causes no wait.
        if (effetto) effetto->stop();
        if (!QFile::exists(file)) return;
        // The audio outputs are checked only on the first sound played; with no output, this and
        // every later call returns at once.
        if (!controllato) {
            controllato = true;
            conUscita = !QMediaDevices::audioOutputs().isEmpty();
        }
        if (!conUscita) return;  // no output: silence, at once
        if (!effetto) effetto = new QSoundEffect(qApp);
        effetto->setSource(QUrl::fromLocalFile(file));
        effetto->play();
        if (!fino) return;
        // Waiting needs the WAV length; if the header cannot be read, the call returns without
        // waiting.
        const double durata = durataWav(file);
        if (durata < 0) return;
        QPointer<QSoundEffect> e = effetto;
        bool partito = false;
        // The wait lasts up to the length plus 0.4 s. It ends early once the sound has started and
        // stopped, and at once if the effect is gone or reports an error. partito keeps a sound
        // that has not yet started from counting as finished.
        attendiConFiltro(durata + 0.4, [e, &partito] {
            if (!e || e->status() == QSoundEffect::Error) return true;
            if (e->isPlaying()) partito = true;
            return partito && !e->isPlaying();
        });
    }
    void bip() override { QApplication::beep(); }
private:
    bool controllato = false;
    bool conUscita = false;
    QSoundEffect* effetto = nullptr;
};

class MessaggiReali : public Messaggi {
public:
    void avviso(QWidget* padre, const QString& titolo, const QString& testo) override {
        QMessageBox box(QMessageBox::Information, titolo, testo, QMessageBox::Ok, padre);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.exec();
    }
    bool conferma(QWidget* padre, const QString& titolo, const QString& testo) override {
        QMessageBox box(QMessageBox::Warning, titolo, testo,
                        QMessageBox::Ok | QMessageBox::Cancel, padre);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Annulla"));
        // Cancel is the default button, so Enter declines; only OK returns true.
        box.setDefaultButton(QMessageBox::Cancel);
        return box.exec() == QMessageBox::Ok;
    }
};

class AvviatoreReale : public Avviatore {
public:
    bool avvia(const QString& percorso) override {
        // A path that is not executable fails without starting anything. Otherwise the program
        // starts detached, with its own folder as the working directory.
        if (!QFileInfo(percorso).isExecutable()) return false;
        return QProcess::startDetached(percorso, {}, QFileInfo(percorso).absolutePath());
    }
};

class SchermoReale : public Schermo {
public:
    QSize pixel() const override {
        QScreen* s = QGuiApplication::primaryScreen();
        // With no screen, a fixed 1024×768 is reported.
        return s ? s->geometry().size() : QSize(1024, 768);
    }
};

Servizi& reali() {
    static OrologioReale orologio;
    static CasoReale caso;
    static PausaReale pausa;
    static LettoreReale lettore;
    static MessaggiReali messaggi;
    static AvviatoreReale avviatore;
    static SchermoReale schermo;
    // These statics are built on first use. The two empty folder strings make cartellaProgramma
    // and cartellaPrimati fall back to their defaults.
    static Servizi s{&orologio, &caso, &pausa, &lettore, &messaggi, &avviatore, &schermo, {}, {}};
    return s;
}

Servizi* attuali = nullptr;

}  // namespace

Servizi& servizi() { return attuali ? *attuali : reali(); }

// The set is copied into one static, so installing again replaces the previous set, and a null
// pointer takes the real service. The objects pointed to stay owned by the caller and must outlive
// the installation.
void installa(const Servizi& s) {
    static Servizi copia;
    copia = s;
    const Servizi& r = reali();
    if (!copia.orologio) copia.orologio = r.orologio;
    if (!copia.caso) copia.caso = r.caso;
    if (!copia.pausa) copia.pausa = r.pausa;
    if (!copia.lettore) copia.lettore = r.lettore;
    if (!copia.messaggi) copia.messaggi = r.messaggi;
    if (!copia.avviatore) copia.avviatore = r.avviatore;
    if (!copia.schermo) copia.schermo = r.schermo;
    attuali = &copia;
}

void ripristinaReali() { attuali = nullptr; }

// Once closing has begun, no pause waits.
void pausa(double secondi, bool lasciaEventi) {
    if (inChiusura()) return;
    servizi().pausa->attendi(secondi, lasciaEventi);
}

namespace {
bool chiusura = false;
}  // namespace

bool inChiusura() { return chiusura; }
void segnaChiusura(bool c) { chiusura = c; }

// An empty folder in the services means the executable's folder.
QString cartellaProgramma() {
    const QString& c = servizi().cartellaProgramma;
    return c.isEmpty() ? QCoreApplication::applicationDirPath() : c;
}

QString cartellaPrimati() {
    const QString& c = servizi().cartellaPrimati;
    if (!c.isEmpty()) return c;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("palestra/A"));
}

// Reads up to 4096 bytes and walks the RIFF chunks. Each chunk has a 4-byte id and a little-endian
// length and is padded to an even size. The fmt chunk gives the byte rate, 8 bytes into its body.
// The data length, capped by what the file holds, divided by the byte rate gives seconds: 88200
// bytes at 44100 bytes/s is 2.0. Returns -1 for a non-WAV file, a missing fmt before data, or data
// not within the bytes read.
double durataWav(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray h = f.read(4096);
    if (h.size() < 12 || !h.startsWith("RIFF") || h.mid(8, 4) != "WAVE") return -1;
    auto u32 = [&](qint64 i) {
        return quint32(quint8(h[i])) | quint32(quint8(h[i + 1])) << 8 |
               quint32(quint8(h[i + 2])) << 16 | quint32(quint8(h[i + 3])) << 24;
    };
    quint32 byteRate = 0;
    for (qint64 i = 12; i + 8 <= h.size();) {
        const QByteArray id = h.mid(i, 4);
        const quint32 len = u32(i + 4);
        if (id == "fmt " && i + 20 <= h.size()) byteRate = u32(i + 16);
        if (id == "data") {
            if (byteRate == 0) return -1;
            const qint64 dati = std::min<qint64>(len, f.size() - (i + 8));
            return double(std::max<qint64>(dati, 0)) / byteRate;
        }
        i += 8 + qint64(len) + qint64(len & 1);
    }
    return -1;
}

// Marks a widget whose subtree keeps its mouse input during pauses; its keys are still dropped.
void sempreAttivo(QWidget* w) { w->setProperty("palestraSempreAttivo", true); }

namespace {

class Scarta : public QObject {
public:
    // What held the focus, and the modal form open, when the pause began.
    QPointer<QWidget> fuoco;
    QPointer<QWidget> modale;

    bool eventFilter(QObject* o, QEvent* e) override {
        // A window hands its input on to the widget it is meant for, and
        // the filter judges it there: a click on a close button is not
        // lost at the window.
        if (!o->isWidgetType()) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::InputMethod: {
            // a modal form opened over the pause keeps all its input, so
            // it can always be closed
            QWidget* w = static_cast<QWidget*>(o);
            QWidget* m = QApplication::activeModalWidget();
            if (m && m != modale && (w == m || m->isAncestorOf(w))) return false;
            // a close button takes its clicks; keys are dropped for it too
            const bool tasto = e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease ||
                               e->type() == QEvent::ShortcutOverride || e->type() == QEvent::InputMethod;
            if (!tasto)
                for (QObject* p = o; p; p = p->parent())
                    if (p->property("palestraSempreAttivo").toBool()) return false;
            // a press hands the focus to the control under it before any
            // filter sees it: a dropped click changes nothing, so it goes back
            if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
                rimettiFuoco();
            return true;
        }
        default:
            return false;
        }
    }

    // Puts the focus back on the widget saved when the pause began, if it is still visible and
    // enabled. Otherwise it clears whatever took the focus.
    void rimettiFuoco() {
        QWidget* ora = QApplication::focusWidget();
        if (ora == fuoco) return;
        if (fuoco && fuoco->isVisible() && fuoco->isEnabled())
            fuoco->setFocus(Qt::OtherFocusReason);
        else if (ora)
            ora->clearFocus();
    }
};

}  // namespace

struct FiltroPausa::Dati {
    Scarta filtro;
};

// The focus and the modal window are captured before the filter goes in. Input to a modal already
// open at that moment stays dropped.
FiltroPausa::FiltroPausa() : d(new Dati) {
    d->filtro.fuoco = QApplication::focusWidget();
    d->filtro.modale = QApplication::activeModalWidget();
    qApp->installEventFilter(&d->filtro);
}

// Removes the filter, then gives the focus back only if nothing holds it, so focus moved during
// the pause stays where it went.
FiltroPausa::~FiltroPausa() {
    qApp->removeEventFilter(&d->filtro);
    const QPointer<QWidget>& fuoco = d->filtro.fuoco;
    if (fuoco && fuoco->isVisible() && fuoco->isEnabled() && !QApplication::focusWidget())
        fuoco->setFocus();
    delete d;
}

}  // namespace frame
