#include "Juego/IA/Estimulo.h"

#include "Juego/Bichos/Bicho.h"

Bicho* Estimulo::GetObjeto() const { return objeto.Get(); }
Bicho* Estimulo::GetOtro() const { return otro.Get(); }
void Estimulo::SetObjeto(Bicho* bicho) { objeto.Enlaza(bicho); }
void Estimulo::SetOtro(Bicho* bicho) { otro.Enlaza(bicho); }
