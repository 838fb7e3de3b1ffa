/*
 * The writing drill: FormRomani showing values and asking for numerals.
 */
#include "glyphwrite.h"

namespace glyphwrite {

Form1::Form1() : FormRomani(romani::Verso::Scrittura) {}

}  // namespace glyphwrite
