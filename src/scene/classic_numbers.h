#pragma once
// Scene files read and write the same in every locale. Once Qt has applied the desktop's
// locale to the C library, a German desktop makes printf write "0x1,4p+1" and strtod stop at
// the point of "0x1.4p+1": scenes saved by the window could then not be opened elsewhere, nor
// those of brellum-sim in the window. While one of these lives, this thread's numbers are the
// C locale's; other threads are not touched.
#include <clocale>
#include <locale.h>

class ClassicNumbers {
  public:
    ClassicNumbers()
        : classic_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
          previous_(classic_ != static_cast<locale_t>(nullptr) ? uselocale(classic_)
                                                               : static_cast<locale_t>(nullptr)) {}
    ~ClassicNumbers() {
        if (classic_ != static_cast<locale_t>(nullptr)) {
            uselocale(previous_);
            freelocale(classic_);
        }
    }
    ClassicNumbers(const ClassicNumbers&) = delete;
    ClassicNumbers& operator=(const ClassicNumbers&) = delete;

  private:
    locale_t classic_;
    locale_t previous_;
};
