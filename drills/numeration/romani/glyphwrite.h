#pragma once
// glyphwrite: the pupil reads a number in decimal digits and types it in
// Roman numerals, in capitals.

#include "glifi.h"

namespace glyphwrite {

class Form1 : public romani::FormRomani {
public:
    Form1();
};

}  // namespace glyphwrite
