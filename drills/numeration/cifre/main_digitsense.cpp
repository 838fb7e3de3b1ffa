/*
 * Starts the digit quiz, handing frame::esegui a factory for Form1.
 */
#include "digitsense.h"

#include "frame/avvio.h"

int main(int argc, char** argv) {
    return frame::esegui(argc, argv, [] { return new digitsense::Form1; });
}
