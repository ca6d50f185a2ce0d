#include "Juego/Mundo/CarasMiembrosMundo.h"

#include "base/RegistroCaras.h"

namespace {
CaraObjetosMundo* g_caraObjetos = nullptr;
CaraDestrozos* g_caraDestrozos = nullptr;
bool HayDestrozos() { return g_caraDestrozos != nullptr; }
const AltaGrupoCara ALTA_DESTROZOS{"CaraDestrozos", "the destruction managers", "weapons' impacts", &HayDestrozos};
}  // namespace

void PonCaraObjetosMundo(CaraObjetosMundo* cara) { g_caraObjetos = cara; }
CaraObjetosMundo* GetCaraObjetosMundo() { return g_caraObjetos; }
void PonCaraDestrozos(CaraDestrozos* cara) { g_caraDestrozos = cara; }
CaraDestrozos* GetCaraDestrozos() { return g_caraDestrozos; }
