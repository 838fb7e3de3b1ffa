#pragma once
// The records form and the records file of the timed drills: the best
// time of the run saved with a name and the date, one line per save, the
// file listed fastest first, emptied after a confirmation.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Casella;
class Pulsante;
}

namespace motore {

namespace testiRisultati {
inline const QString registrazione = QStringLiteral("Registrazione in corso");
inline const QString avvisoCancella =
    QStringLiteral("attenzione il File con i primati precedenti verrà cancellato");
inline const QString nonRegistrato = QStringLiteral("Registrazione non riuscita");
inline const QString nonCancellato = QStringLiteral("Cancellazione non riuscita");
}  // namespace testiRisultati

// The records file of a drill: <records folder>/<title>, the title exactly.
QString filePrimati(const QString& titolo);

// One line without its CR LF: key, "  ", dd/MM/yyyy, "  ", name in 20 characters.
QString rigaPrimato(qint32 punteggio, const QDate& data, const QString& nome);

// The lines of a records file (none when it does not exist).
QStringList leggiPrimati(const QString& file, bool* ok = nullptr);

// Runs lavoro, a read-and-rewrite of a records file, under a lock file
// beside it (<file>.lock), so that two programs saving at once both keep
// their line. false when the lock is not had within attesaBlocco
// milliseconds or lavoro fails.
extern int attesaBlocco;
bool sottoBlocco(const QString& file, const std::function<bool()>& lavoro);

// Appends one line (CR LF added) to a records file under its lock; the
// file's lines after the save, or nullopt when nothing was written.
std::optional<QStringList> aggiungiPrimato(const QString& file, const QString& riga);

class FrmRisultati : public QWidget {
    Q_OBJECT
public:
    // titolo and primato are read at each save.
    FrmRisultati(std::function<QString()> titolo, std::function<qint32()> primato,
                 QWidget* padre = nullptr);

    void Command1_Click();  // "conferma e visualizza"
    void Command2_Click();  // "chiudi finestra"
    void Command3_Click();  // "cancella tutto"

private:
    void elenca(const QStringList& righe);
    std::function<QString()> titolo_;
    std::function<qint32()> primato_;
};

}  // namespace motore
