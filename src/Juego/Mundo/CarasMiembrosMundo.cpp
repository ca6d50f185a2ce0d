#include "Juego/Mundo/CarasMiembrosMundo.h"

#include "Juego/Armas/Explosion.h"

namespace {
CaraObjetosMundo* g_caraObjetos = nullptr;
CaraMarcadores* g_caraMarcadores = nullptr;
CaraDestrozos* g_caraDestrozos = nullptr;
CaraExplosion* g_caraExplosion = nullptr;
}  // namespace

void PonCaraObjetosMundo(CaraObjetosMundo* cara) { g_caraObjetos = cara; }
CaraObjetosMundo* GetCaraObjetosMundo() { return g_caraObjetos; }
void PonCaraMarcadores(CaraMarcadores* cara) { g_caraMarcadores = cara; }
CaraMarcadores* GetCaraMarcadores() { return g_caraMarcadores; }
void PonCaraDestrozos(CaraDestrozos* cara) { g_caraDestrozos = cara; }
CaraDestrozos* GetCaraDestrozos() { return g_caraDestrozos; }
void PonCaraExplosion(CaraExplosion* cara) { g_caraExplosion = cara; }
CaraExplosion* GetCaraExplosion() { return g_caraExplosion ? g_caraExplosion : GetCaraExplosionPropia(); }
