/*
 * The reading drill: FormRomani showing numerals and asking for their values.
 */
#include "glyphread.h"

namespace glyphread {

Form1::Form1() : FormRomani(romani::Verso::Lettura) {}

}  // namespace glyphread
