/*
 * Starts the program with the reduction form set up as partmorph.
 */
#include "partmorph.h"

#include "frame/avvio.h"

int main(int argc, char** argv) {
    return frame::esegui(argc, argv, [] { return new riduzione::Form1(partmorph::variante()); });
}
