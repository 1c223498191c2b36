#ifndef RECURSOS_H
#define RECURSOS_H

// Registers the compiled-in resources (images, translations, example files).
// The program's entry and every test call it once before using ":/..." paths.
void iniciarRecursos();

#endif
