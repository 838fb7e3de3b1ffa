/*
 * Keeps a records window and its file: each drill title names one file of text lines under
 * frame::cartellaPrimati(). Command1 formats the best time, today's date and the typed name with
 * rigaPrimato, appends the line under a lock through aggiungiPrimato and lists the lines written;
 * Command3, once confirmed, empties the file under the same lock; Command2 closes the window. Each
 * write replaces the whole file through QSaveFile while a QLockFile beside it is held.
 */
#include "risultati.h"


#include "frame/audio.h"
#include "frame/modulo.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QLockFile>
#include <QSaveFile>

namespace motore {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;
using frame::trova;

namespace {

const Controllo kFrmRisultati[] = {
    {.nome = "Label1", .testo = "registra nome e commenti", .x = 0, .y = 0, .l = 1665, .a = 750,
     .font = {"MS Sans Serif", 12, true}, .allinea = Allinea::Centro},
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 1755, .y = 0, .l = 5595, .a = 810,
     .font = {"MS Sans Serif", 18, true}, .sfondo = 0xFFFFFF, .bordo = true},
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "conferma e visualizza", .x = 7380, .y = 0, .l = 2040,
     .a = 810, .font = {"MS Sans Serif", 13.5, true}},
    {.nome = "Label2", .x = 1845, .y = 900, .l = 0, .a = 0, .font = {"Arial", 24, true}, .testoColore = 0x0000FF,
     .adatta = true},
    {.nome = "List1", .tipo = Tipo::Lista, .x = 90, .y = 1755, .l = 9540, .a = 4020,
     .font = {"MS Sans Serif", 13.5}, .sfondo = 0xFFFFFF},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .testo = "cancella tutto", .x = 0, .y = 5850, .l = 3600, .a = 810,
     .font = {"MS Sans Serif", 18, true}, .sfondo = 0x8080FF},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "chiudi finestra", .x = 5895, .y = 5850, .l = 3795,
     .a = 795, .font = {"Arial", 21.75, true}},
};

constexpr int kLunghezzaNome = 20;

// Control characters become blanks; then cut or padded to 20 characters.
QString nomeVenti(const QString& testo) {
    // Counts code points, so a character outside the BMP is one of the 20: "Ann", a tab and "B"
    // become "Ann B" followed by 15 blanks.
    QList<uint> cp = testo.toUcs4();
    for (uint& c : cp)
        if (c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029) c = ' ';
    if (cp.size() > kLunghezzaNome) cp.resize(kLunghezzaNome);
    while (cp.size() < kLunghezzaNome) cp.append(' ');
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(cp.constData()), cp.size());
}

QString titoloProgramma() { return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName(); }

// Writes the whole content or nothing.
bool scriviTutto(const QString& file, const QByteArray& contenuto) {
    // QSaveFile writes a temporary file and renames it on commit; with the direct-write fallback
    // off, a folder where that cannot be done fails rather than being written in place.
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    QSaveFile f(file);
    f.setDirectWriteFallback(false);
    if (!f.open(QIODevice::WriteOnly)) return false;
    // After cancelWriting the commit only discards the temporary file and returns false, leaving
    // the old file as it was.
    if (f.write(contenuto) != contenuto.size()) {
        f.cancelWriting();
        f.commit();
        return false;
    }
    return f.commit();
}

// Bytes a, CR, LF, b, CR, LF give ["a", "b"]; empty data gives an empty list, as its one empty
// piece is dropped.
QStringList righeDi(const QByteArray& dati) {
    QStringList r = QString::fromUtf8(dati).split(QLatin1Char('\n'));
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    for (QString& s : r)
        if (s.endsWith(QLatin1Char('\r'))) s.chop(1);
    return r;
}

// The bytes of a records file; an empty array when it does not exist.
std::optional<QByteArray> contenuto(const QString& file) {
    QFile f(file);
    if (!f.exists()) return QByteArray();
    if (!QFileInfo(file).isFile() || !f.open(QIODevice::ReadOnly)) return std::nullopt;
    return f.readAll();
}

}  // namespace

QString filePrimati(const QString& titolo) { return QDir(frame::cartellaPrimati()).filePath(titolo); }

// Milliseconds sottoBlocco waits for the lock.
int attesaBlocco = 3000;

bool sottoBlocco(const QString& file, const std::function<bool()>& lavoro) {
    if (!QDir().mkpath(QFileInfo(file).absolutePath())) return false;
    // The lock file sits beside the records file and is released when blocco goes out of scope
    // after lavoro.
    QLockFile blocco(file + QStringLiteral(".lock"));
    // a lock left by a program that died is taken over
    blocco.setStaleLockTime(10000);
    // Gives up after attesaBlocco ms without running lavoro.
    if (!blocco.tryLock(attesaBlocco)) return false;
    return lavoro();
}

// Returns the lines of the bytes just written, not a new read. Example: a file holding "a" with no
// newline becomes a, CR LF, the new line, CR LF.
std::optional<QStringList> aggiungiPrimato(const QString& file, const QString& riga) {
    QByteArray dopo;
    const bool ok = sottoBlocco(file, [&] {
        const std::optional<QByteArray> prima = contenuto(file);
        if (!prima) return false;
        dopo = *prima;
        if (!dopo.isEmpty() && !dopo.endsWith('\n')) dopo += "\r\n";
        dopo += riga.toUtf8() + "\r\n";
        return scriviTutto(file, dopo);
    });
    if (!ok) return std::nullopt;
    return righeDi(dopo);
}

// A two-character key: 7 gives "07", 45 gives "45", 123 gives "12"; then two blanks, the date as
// dd/MM/yyyy, two blanks and the 20-character name.
QString rigaPrimato(qint32 punteggio, const QDate& data, const QString& nome) {
    const QString s = QString::number(static_cast<qint16>(punteggio));
    const QString chiave = s.size() == 1 ? QStringLiteral("0") + s : s.left(2);
    return chiave + QStringLiteral("  ") + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral("  ") +
           nomeVenti(nome);
}

// A missing file reads as ok with no lines.
QStringList leggiPrimati(const QString& file, bool* ok) {
    const std::optional<QByteArray> d = contenuto(file);
    if (ok) *ok = d.has_value();
    return d ? righeDi(*d) : QStringList();
}

FrmRisultati::FrmRisultati(std::function<QString()> titolo, std::function<qint32()> primato, QWidget* padre)
    : QWidget(padre, Qt::Window), titolo_(std::move(titolo)), primato_(std::move(primato)) {
    // Closing deletes the window; FormEsercizio holds it by QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Form1"));
    frame::impostaSfondo(this, 0xC0E0FF);
    frame::costruisci(this, kFrmRisultati);
    trova<frame::Pulsante>(this, QStringLiteral("Command1"))->setACapo(true);
    // 9480 x 6735, widened to the right edge of its list and buttons
    setFixedSize(frame::px(9735), frame::px(6735));

    auto* nome = trova<frame::Casella>(this, QStringLiteral("Text1"));
    // Enter moves the focus to Command1 when it is enabled; every key is reported as not handled.
    nome->tastoPremuto = [this](int c) {
        if (c == 13) {
            auto* b = trova<QPushButton>(this, QStringLiteral("Command1"));
            if (b->isEnabled()) b->setFocus();
        }
        return false;
    };
    connect(trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(trova<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
    connect(trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { Command3_Click(); });
}

void FrmRisultati::elenca(const QStringList& righe) {
    auto* l = trova<QListWidget>(this, QStringLiteral("List1"));
    l->clear();
    frame::aggiungiVoci(l, righe);
}

void FrmRisultati::Command1_Click() {
    auto* comando = trova<QPushButton>(this, QStringLiteral("Command1"));
    auto* stato = trova<frame::Etichetta>(this, QStringLiteral("Label2"));
    if (!comando->isEnabled()) return;
    stato->setText(testiRisultati::registrazione);
    // repaint draws the message at once, before the lock wait and file work hold up the event
    // loop.
    stato->repaint();

    const QString riga = rigaPrimato(primato_(), frame::servizi().orologio->oggi(),
                                     trova<QLineEdit>(this, QStringLiteral("Text1"))->text());
    const std::optional<QStringList> righe = aggiungiPrimato(filePrimati(titolo_()), riga);
    if (!righe) {
        stato->setText(testiRisultati::nonRegistrato);
        return;
    }
    elenca(*righe);
    // Disabled only after a success, so one window records one line; on failure the button stays
    // enabled for another try.
    comando->setEnabled(false);
    stato->setText(QString());
}

void FrmRisultati::Command2_Click() {
    close();
    frame::audio::suonaModo(QStringLiteral("premivia"), 1);
}

void FrmRisultati::Command3_Click() {
    if (!frame::servizi().messaggi->conferma(this, titoloProgramma(), testiRisultati::avvisoCancella)) return;
    auto* stato = trova<frame::Etichetta>(this, QStringLiteral("Label2"));
    const QString file = filePrimati(titolo_());
    // Writing empty content truncates the file under the lock; the list is cleared only once that
    // succeeds.
    if (!sottoBlocco(file, [&] { return scriviTutto(file, QByteArray()); })) {
        stato->setText(testiRisultati::nonCancellato);
        return;
    }
    trova<QListWidget>(this, QStringLiteral("List1"))->clear();
    stato->setText(QString());
}

}  // namespace motore
