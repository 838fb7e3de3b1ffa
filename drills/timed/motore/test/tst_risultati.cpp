// The records form on a temporary records folder: saving, listing,
// emptying, and every failure of the file.

#include "risultati.h"

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/modulo.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLockFile>
#include <QPushButton>
#include <QTest>

#include <future>

using namespace frame;
using motore::FrmRisultati;

namespace {

// The leading blank is deliberate: the title names the records file exactly, blanks included.
const QString kTitolo = QStringLiteral(" Livello MEDIO differenza da 5 a 20");

// Each test gets its own services, a form, and the values the form reads. The lambdas capture
// this, so changing titolo or primato before a save changes what that save writes. s is declared
// first, so it is built before the form in the constructor body and outlives the delete in the
// destructor.
struct Banco {
    ServiziFinti s;
    qint32 primato = 7;
    QString titolo = kTitolo;
    // QPointer turns null when the form deletes itself after closing, and delete on null does
    // nothing.
    QPointer<FrmRisultati> r;

    Banco() {
        r = new FrmRisultati([this] { return titolo; }, [this] { return primato; });
        r->show();
    }
    ~Banco() { delete r; }

    QString file() const { return QDir(s.primati()).filePath(titolo); }
    QByteArray leggi() const {
        QFile f(file());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    void scrivi(const QByteArray& d) const {
        // The records folder does not exist at the start of a test, so a prepared file needs its
        // folder first. A failed QVERIFY here returns only from scrivi, but it still fails the
        // test.
        QDir().mkpath(s.primati());
        QFile f(file());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(d);
    }
    QPushButton* pulsante(const char* n) const { return trova<QPushButton>(r.data(), n); }
    QString stato() const { return trova<QLabel>(r.data(), "Label2")->text(); }
    QStringList elenco() const {
        QStringList l;
        auto* lista = trova<QListWidget>(r.data(), "List1");
        for (int i = 0; i < lista->count(); ++i) l << lista->item(i)->text();
        return l;
    }
    // Types the name and clicks, the way a pupil saves.
    void salva(const QString& nome) {
        trova<QLineEdit>(r.data(), "Text1")->setText(nome);
        QTest::mouseClick(pulsante("Command1"), Qt::LeftButton);
    }
};

}  // namespace

class TstRisultati : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void allApertura() {
        Banco b;
        QCOMPARE(b.r->windowTitle(), QStringLiteral("Form1"));
        QVERIFY(b.elenco().isEmpty());
        QCOMPARE(b.stato(), QString());
        QVERIFY(b.pulsante("Command1")->isEnabled());
        QCOMPARE(b.pulsante("Command1")->text(), QStringLiteral("conferma e visualizza"));
        QCOMPARE(b.pulsante("Command2")->text(), QStringLiteral("chiudi finestra"));
        QCOMPARE(b.pulsante("Command3")->text(), QStringLiteral("cancella tutto"));
        QCOMPARE(trova<QLabel>(b.r.data(), "Label1")->text(), QStringLiteral("registra nome e commenti"));
    }

    // The first save creates the folder and the file, with one line.
    void primoSalvataggio() {
        Banco b;
        QVERIFY(!QDir(b.s.primati()).exists());
        b.salva("Anna");
        // The key is the record 7 written as two characters. Anna takes 4 of the 20 name
        // characters, so 16 blanks follow.
        QCOMPARE(b.leggi(), "07  13/12/2026  Anna" + QByteArray(16, ' ') + "\r\n");
        QCOMPARE(b.elenco(), QStringList{"07  13/12/2026  Anna" + QString(16, ' ')});
        QVERIFY(!b.pulsante("Command1")->isEnabled());
        QCOMPARE(b.stato(), QString());
        // one save per opening
        b.salva("Anna");
        b.r->Command1_Click();
        QCOMPARE(b.leggi().count('\n'), 1);
    }

    // The key is always two characters. 7 becomes 07, and 123 keeps only its first two digits, 12.
    void chiavi_data() {
        QTest::addColumn<qint32>("primato");
        QTest::addColumn<QString>("chiave");
        QTest::newRow("0") << 0 << "00";
        QTest::newRow("7") << 7 << "07";
        QTest::newRow("45") << 45 << "45";
        QTest::newRow("98") << 98 << "98";
        QTest::newRow("123") << 123 << "12";
    }
    void chiavi() {
        QFETCH(qint32, primato);
        QFETCH(QString, chiave);
        // Leo is 3 characters, so 17 blanks pad it to 20.
        QCOMPARE(motore::rigaPrimato(primato, {2026, 3, 5}, "Leo"),
                 chiave + "  05/03/2026  Leo" + QString(17, ' '));
    }

    // The name: control characters become blanks, then 20 characters
    // (not bytes), cut or padded.
    void nomi_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("salvato");
        QTest::newRow("empty") << "" << QString(20, ' ');
        QTest::newRow("short") << "Anna" << "Anna" + QString(16, ' ');
        QTest::newRow("exactly 20") << "abcdefghijklmnopqrst" << "abcdefghijklmnopqrst";
        QTest::newRow("cut") << "Giuseppe Garibaldi e i Mille" << "Giuseppe Garibaldi e";
        // CR and LF each become a blank. Anna  Rossi is 11 characters, so 9 blanks follow.
        QTest::newRow("line break") << "Anna\r\nRossi" << "Anna  Rossi" + QString(9, ' ');
        QTest::newRow("tab") << "Anna\tRossi" << "Anna Rossi" + QString(10, ' ');
        // 19 characters, padded with one blank to 20. The accents and the euro sign take more than
        // one byte each in UTF-8, so the count is in characters, not bytes.
        QTest::newRow("accents") << QString::fromUtf8("Niccolò è più già €") << QString::fromUtf8("Niccolò è più già € ");
        // 23 characters cut to 20.
        QTest::newRow("accents cut") << QString::fromUtf8("àèìòùàèìòùàèìòùàèìòùàèì") << QString::fromUtf8("àèìòùàèìòùàèìòùàèìòù");
    }
    void nomi() {
        QFETCH(QString, scritto);
        QFETCH(QString, salvato);
        Banco b;
        // Sets the box and calls the handler directly, without a mouse click.
        b.r->findChild<QLineEdit*>("Text1")->setText(scritto);
        b.r->Command1_Click();
        // The expected bytes are the UTF-8 encoding, so the file is compared as UTF-8.
        const QByteArray atteso = ("07  13/12/2026  " + salvato).toUtf8() + "\r\n";
        QCOMPARE(b.leggi(), atteso);
        QCOMPARE(b.elenco().size(), 1);
    }

    // The list is sorted by its text: the fastest first.
    void ordinato() {
        Banco b;
        // The prepared file is not in order. The list must still be ordered by key, which works
        // because keys have a fixed width: 07 < 12 < 45.
        b.scrivi("45  01/02/2026  Marco               \r\n12  03/02/2026  Sara                \r\n");
        b.salva("Anna");
        QCOMPARE(b.elenco(), (QStringList{"07  13/12/2026  Anna" + QString(16, ' '),
                                          "12  03/02/2026  Sara                ",
                                          "45  01/02/2026  Marco               "}));
        QCOMPARE(b.leggi().count("\r\n"), 3);
        // The file itself keeps the order of the saves, with the new line appended at the end.
        QVERIFY(b.leggi().endsWith("07  13/12/2026  Anna" + QByteArray(16, ' ') + "\r\n"));
    }

    // Names under one key and date follow the alphabet, whatever the case.
    void ordinatoSenzaMaiuscole() {
        Banco b;
        // A case-sensitive comparison would put Carla before anna and bruno, because capitals sort
        // before lower case.
        b.scrivi("07  13/12/2026  Carla               \r\n07  13/12/2026  bruno               \r\n");
        b.salva("anna");
        QCOMPARE(b.elenco(), (QStringList{"07  13/12/2026  anna" + QString(16, ' '),
                                          "07  13/12/2026  bruno               ",
                                          "07  13/12/2026  Carla               "}));
    }

    // Two programs saving into one file at the same moment: the lock file
    // lets one read-and-rewrite run at a time, so every line is kept.
    void salvataggiInsieme() {
        Banco b;
        const QString file = b.file();
        // Two threads with 40 saves each must leave 80 lines, 40 with each name.
        constexpr int kVolte = 40;
        auto salva = [&](const QString& nome) {
            for (int i = 0; i < kVolte; ++i)
                if (!motore::aggiungiPrimato(file, motore::rigaPrimato(7, {2026, 12, 13}, nome))) return false;
            return true;
        };
        // std::launch::async runs each loop on its own thread, so the two read-and-rewrites can
        // overlap. get() waits for both to finish.
        auto primo = std::async(std::launch::async, salva, QStringLiteral("Anna"));
        auto secondo = std::async(std::launch::async, salva, QStringLiteral("Bruno"));
        QVERIFY(primo.get());
        QVERIFY(secondo.get());
        const QByteArray d = b.leggi();
        QCOMPARE(d.count("\r\n"), 2 * kVolte);
        QCOMPARE(d.count("Anna"), kVolte);
        QCOMPARE(d.count("Bruno"), kVolte);
        // No lock file is left behind once both threads are done.
        QVERIFY(!QFile::exists(file + ".lock"));
    }

    // While another program holds the lock the save does not succeed, the
    // file is untouched and the pupil can try again once it is free.
    void bloccoOccupato() {
        Banco b;
        b.scrivi("45  01/02/2026  Marco               \r\n");
        // The old wait is saved so it can be restored. With 0 the save gives up as soon as the
        // lock is taken.
        const int attesa = motore::attesaBlocco;
        motore::attesaBlocco = 0;
        {
            // Held only inside this block. When altro goes out of scope the lock is released and
            // the second save can run.
            QLockFile altro(b.file() + ".lock");
            QVERIFY(altro.tryLock(0));
            b.salva("Anna");
            QCOMPARE(b.stato(), QStringLiteral("Registrazione non riuscita"));
            // A failed save leaves the button enabled, so the same opening can try again.
            QVERIFY(b.pulsante("Command1")->isEnabled());
            QCOMPARE(b.leggi().count("\r\n"), 1);
        }
        b.salva("Anna");
        motore::attesaBlocco = attesa;
        QCOMPARE(b.stato(), QString());
        QCOMPARE(b.leggi().count("\r\n"), 2);
        QCOMPARE(b.elenco().size(), 2);
    }

    // A file whose last line has no line end keeps one line per record.
    void ultimaRigaSenzaFine() {
        Banco b;
        // There is no CR LF after the last record. The new line must start on a line of its own,
        // not run on from Marco.
        b.scrivi("45  01/02/2026  Marco               ");
        b.salva("Anna");
        QCOMPARE(b.leggi(), "45  01/02/2026  Marco               \r\n07  13/12/2026  Anna" + QByteArray(16, ' ') + "\r\n");
        QCOMPARE(b.elenco().size(), 2);
    }

    // More lines than a 16-bit count holds.
    void moltissimeRighe() {
        // 40000 lines is more than the 32767 a signed 16-bit count holds.
        Banco b;
        QByteArray d;
        const QByteArray riga = "50  01/01/2026  Tanti               \r\n";
        for (int i = 0; i < 40000; ++i) d += riga;
        b.scrivi(d);
        b.salva("Anna");
        QCOMPARE(b.elenco().size(), 40001);
        QCOMPARE(b.elenco().first().left(2), QStringLiteral("07"));
        // One saved line is 38 bytes: a 2-character key and 2 blanks (4), the 10-character date, 2
        // blanks, 20 name characters, and CR LF (2).
        QCOMPARE(b.leggi().size(), d.size() + 38);
    }

    // Failures: a message on the form, nothing written, and the pupil can
    // try again.
    void guasti_data() {
        // Case 0 puts a plain file where the records folder should be, so the folder cannot be
        // made. Case 1 puts a folder at the file's path, so the file cannot be opened.
        QTest::addColumn<int>("guasto");
        QTest::newRow("folder not creatable") << 0;
        QTest::newRow("file name taken by a folder") << 1;
    }
    void guasti() {
        QFETCH(int, guasto);
        Banco b;
        const QString ostacolo = guasto == 0 ? b.s.primati() : b.file();
        if (guasto == 0) {
            QFile f(ostacolo);  // a file where the folder should be
            QVERIFY(f.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(QDir().mkpath(ostacolo));
        }
        b.salva("Anna");
        QCOMPARE(b.stato(), QStringLiteral("Registrazione non riuscita"));
        QVERIFY(b.pulsante("Command1")->isEnabled());
        QVERIFY(b.elenco().isEmpty());
        const QStringList resti = QDir(b.s.primati()).entryList(QDir::Files | QDir::NoDotAndDotDot);
        // In case 1, no file of any kind, such as a lock or a part-written copy, may be left
        // beside the blocking folder. In case 0 the folder path is a file, so the check is
        // skipped.
        QVERIFY2(resti.isEmpty() || guasto == 0, qPrintable(resti.join(',')));

        // emptying fails the same way
        QTest::mouseClick(b.pulsante("Command3"), Qt::LeftButton);
        QCOMPARE(b.stato(), QStringLiteral("Cancellazione non riuscita"));

        // the obstacle goes: the same opening saves
        QVERIFY(guasto == 0 ? QFile::remove(ostacolo) : QDir(ostacolo).removeRecursively());
        b.salva("Anna");
        QCOMPARE(b.stato(), QString());
        QCOMPARE(b.leggi().count("\r\n"), 1);
        QVERIFY(!b.pulsante("Command1")->isEnabled());
    }

    // A write-protected file is left whole (only when not run as root).
    void protetto() {
        Banco b;
        b.scrivi("45  01/02/2026  Marco               \r\n");
        // Read-only folder and file. The probe file below shows whether the system actually
        // enforces this.
        QFile::setPermissions(b.s.primati(), QFile::ReadOwner | QFile::ExeOwner);
        QFile::setPermissions(b.file(), QFile::ReadOwner);
        QFile prova(QDir(b.s.primati()).filePath("prova"));
        const bool protetto = !prova.open(QIODevice::WriteOnly);
        if (!protetto) {
            prova.remove();
            // Write permission is restored so the temporary folder can be removed after the test.
            QFile::setPermissions(b.s.primati(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
            QSKIP("run as root: permissions are not enforced");
        }
        b.salva("Anna");
        QCOMPARE(b.stato(), QStringLiteral("Registrazione non riuscita"));
        QCOMPARE(b.leggi(), QByteArray("45  01/02/2026  Marco               \r\n"));
        QFile::setPermissions(b.s.primati(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // "cancella tutto": OK empties the file and the list, Cancel changes nothing.
    void cancella_data() {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Annulla") << false;
    }
    void cancella() {
        QFETCH(bool, ok);
        Banco b;
        b.scrivi("45  01/02/2026  Marco               \r\n");
        b.salva("Anna");
        const QByteArray prima = b.leggi();
        const QStringList elencoPrima = b.elenco();
        // The scripted answer to the confirmation box: true is OK, false is Annulla.
        b.s.messaggi.risposte = {ok};
        QTest::mouseClick(b.pulsante("Command3"), Qt::LeftButton);
        QCOMPARE(b.s.messaggi.testi,
                 QStringList{QString::fromUtf8("attenzione il File con i primati precedenti verrà cancellato")});
        QCOMPARE(b.leggi(), ok ? QByteArray() : prima);
        QCOMPARE(b.elenco(), ok ? QStringList() : elencoPrima);
        // Emptying truncates the file rather than deleting it.
        QVERIFY(QFile::exists(b.file()));
        // emptying does not allow a second save
        QVERIFY(!b.pulsante("Command1")->isEnabled());
    }

    void cancellaSenzaFile() {
        Banco b;
        b.r->Command3_Click();
        QCOMPARE(b.leggi(), QByteArray());
    }

    // Enter in the name box moves the focus to the button; after a save it does nothing.
    void invioNelNome() {
        Banco b;
        b.r->activateWindow();
        // Key clicks and focus changes need the window to be active first.
        QVERIFY(QTest::qWaitForWindowActive(b.r.data()));
        auto* nome = trova<QLineEdit>(b.r.data(), "Text1");
        nome->setFocus();
        QTest::keyClicks(nome, "Sara");
        QTest::keyClick(nome, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), b.pulsante("Command1"));
        QCOMPARE(nome->text(), QStringLiteral("Sara"));
        // Enter only moves the focus; nothing is saved until the button is pressed.
        QVERIFY(!QFile::exists(b.file()));
        b.r->Command1_Click();
        nome->setFocus();
        QTest::keyClick(nome, Qt::Key_Return);
        // After the save, Enter leaves the focus in the name box.
        QCOMPARE(QApplication::focusWidget(), nome);
        QCOMPARE(b.leggi().count("\r\n"), 1);
    }

    // "chiudi finestra": the form goes, then "premivia".
    void chiudi() {
        Banco b;
        QTest::mouseClick(b.pulsante("Command2"), Qt::LeftButton);
        // Right after the click, the form is either already gone or hidden.
        QVERIFY(!b.r || !b.r->isVisible());
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        // Deferred deletions are run, so the form must have deleted itself; the QPointer turns
        // null, and Banco's destructor then has nothing to delete.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!b.r);
    }

    // The title names the file exactly, blanks included.
    void nomeFile() {
        ServiziFinti s;
        QCOMPARE(motore::filePrimati(kTitolo), QDir(s.primati()).filePath(kTitolo));
        // The double blank in this title is kept in the file name.
        QVERIFY(motore::filePrimati("Addizione  da 0 a 10").endsWith("/A/Addizione  da 0 a 10"));
    }
};

QTEST_MAIN(TstRisultati)
#include "tst_risultati.moc"
