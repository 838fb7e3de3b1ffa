#pragma once
// The question-series frame: counters, praise and error feedback, the
// series clock, grading and the ranking form.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>

#include <array>
#include <optional>

class QAbstractButton;
class QTimer;

namespace frame {

struct Modulo1 {
    qint32 domande = 0;
    qint32 errori = 0;
    qint32 giudizio = 0;                 // 5..1, or 7 to show the tally only
    std::array<qint32, 5> contaGiudizi{};  // tallies of grades 5, 4, 3, 2, 1
    double primato = 200;               // best time of an "ottimo" series; 200: none
    double inizioSerie = 0;
    bool serieAvviata = false;
};

// What "PROSEGUI" does besides closing the form at a series' end.
enum class Prosegui { RiavviaOrologio, SoloChiudi, RiavviaArrotondato };

struct VariantiSerie {
    QString etichettaDomande = QStringLiteral("LbDomande");  // or "LbRisposte"
    double pausaErrore = 1.0;                                // 2 in a few programs
    Prosegui prosegui = Prosegui::RiavviaOrologio;
    bool lampeggioPerVoto = false;  // 200..1000 ms for grades 5..1
    int lampeggioSoloClassifica = 300;
    bool intestazione = false;  // "livello raggiunto nell'ultima serie di domande"
    std::optional<double> altoClassifica;  // top of the ranking form, in twips
};

// One row of the grade table.
struct Giudizio {
    int codice;
    const char* parola;
    quint32 colore;
    const char* forme;
    const char* etichetta;
    const char* riga;
};
extern const std::array<Giudizio, 5> tabellaGiudizi;  // grades 5 down to 1

// The grade for an error count.
int votoPerErrori(qint64 errori);

class SerieDomande : public QObject {
    Q_OBJECT
public:
    // form holds gratifica, the question and error labels and LbTempo.
    explicit SerieDomande(QWidget* form, VariantiSerie varianti = {});

    Modulo1 m;
    VariantiSerie varianti;

    void flashbravo();
    void flashsbagliato();
    // Grades errori and shows the ranking form; returns when it is closed.
    void classifica(qint32 errori);
    // The "CLASSIFICA" button: the tally only.
    void mostraClassifica();

    // The start handler's part: the series clock at the first start; at
    // the series length, grading and the counters back to 0.
    void avvia(int lunghezzaSerie);

    void tick();
    QTimer* timer() const { return timer_; }

signals:
    void classificaChiusa();

private:
    void apriClassifica();
    void mostraContatori();
    QWidget* form_;
    QTimer* timer_;
};

// The ranking form, built anew at each showing.
class Classificaform : public QDialog {
    Q_OBJECT
public:
    Classificaform(Modulo1& m, const VariantiSerie& v, QWidget* padre);
    // Closed only by "PROSEGUI"; closing it from outside ends the program.
    void reject() override;
protected:
    void closeEvent(QCloseEvent* e) override;
private:
    void prosegui();
    Modulo1& m_;
    const VariantiSerie& v_;
};

// A close button: its clicks work in every state, a pause included, and
// it takes no keyboard focus.
void preparaChiusura(QAbstractButton* b);
// A close button that ends the program at once at a click.
void collegaChiusura(QAbstractButton* b);

}  // namespace frame
