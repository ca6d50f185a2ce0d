#include "Juego/Mundo/CarasMiembrosMundo.h"

namespace {
CaraObjetosMundo* g_caraObjetos = nullptr;
}  // namespace

void PonCaraObjetosMundo(CaraObjetosMundo* cara) { g_caraObjetos = cara; }
CaraObjetosMundo* GetCaraObjetosMundo() { return g_caraObjetos; }
