#include "Juego/Comun/GrabaCargaMundo.h"

namespace {
MundoGrabaCarga* g_MundoGrabaCarga = nullptr;
}  // namespace

MundoGrabaCarga* GetMundoGrabaCarga() { return g_MundoGrabaCarga; }
void PonMundoGrabaCarga(MundoGrabaCarga* mundo) { g_MundoGrabaCarga = mundo; }
