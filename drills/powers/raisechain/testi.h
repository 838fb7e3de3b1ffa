#pragma once
// The texts of raisechain.

#include <QString>

namespace raisechain::testi {

inline const QString riprova = QStringLiteral("NO  RIPROVA");
inline const QString riprovaValore = QStringLiteral("NO.  RIPROVA");  // the window of values
inline const QString eccezionale = QStringLiteral("ECCEZIONALE!!!");
inline const QString ottimo = QStringLiteral("OTTIMO!!");
inline const QString bene = QStringLiteral("BENE!!");
inline const QString esatto = QStringLiteral("ESATTO!!");

}  // namespace raisechain::testi
