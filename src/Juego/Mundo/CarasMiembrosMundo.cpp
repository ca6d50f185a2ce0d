#include "Juego/Mundo/CarasMiembrosMundo.h"

#include "base/RegistroCaras.h"

namespace {
CaraObjetosMundo* g_caraObjetos = nullptr;
CaraMarcadores* g_caraMarcadores = nullptr;
bool HayMarcadores() { return g_caraMarcadores != nullptr; }
const AltaGrupoCara ALTA_MARCADORES{"CaraMarcadores", "the witness marker and the target of the shown vision cone",
                                    "interface", &HayMarcadores};
CaraDestrozos* g_caraDestrozos = nullptr;
bool HayDestrozos() { return g_caraDestrozos != nullptr; }
const AltaGrupoCara ALTA_DESTROZOS{"CaraDestrozos", "the destruction managers", "weapons' impacts", &HayDestrozos};
}  // namespace

void PonCaraObjetosMundo(CaraObjetosMundo* cara) { g_caraObjetos = cara; }
CaraObjetosMundo* GetCaraObjetosMundo() { return g_caraObjetos; }
void PonCaraMarcadores(CaraMarcadores* cara) { g_caraMarcadores = cara; }
CaraMarcadores* GetCaraMarcadores() { return g_caraMarcadores; }
void PonCaraDestrozos(CaraDestrozos* cara) { g_caraDestrozos = cara; }
CaraDestrozos* GetCaraDestrozos() { return g_caraDestrozos; }
