#pragma once
// glyphread: the pupil reads a Roman numeral and types its value in
// decimal digits.

#include "glifi.h"

namespace glyphread {

class Form1 : public romani::FormRomani {
public:
    Form1();
};

}  // namespace glyphread
