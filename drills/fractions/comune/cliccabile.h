#pragma once
// Clickable labels: a number of the expression that answers a click as a
// button would. The handler runs once per click, when the left button goes
// down on the label; a press dropped by a feedback pause makes no click, and
// a click leaves nothing pending for a later one, so a click counts at most
// one answer.
//
//   frazioni::cliccabile(dati[i], [this, i] { dati_Click(i); });
//   frazioni::trasparenteAlMouse(Label7[i]);  // a stroke over a number lets its clicks through

#include <QWidget>

#include <functional>

namespace frazioni {

void cliccabile(QWidget* w, std::function<void()> clic);

// A control laid over a clickable one (a stroke, a fraction bar) takes no
// clicks, so they reach the control below it.
void trasparenteAlMouse(QWidget* w);

}  // namespace frazioni
