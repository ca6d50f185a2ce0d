#include "EngineGrafico/Escena/TemporizadoresEscenario.h"

#include <algorithm>

#include "EngineGrafico/Escena/GEEscenario3D.h"

bool TemporizadoresEscenario::Anade(GEObjetoGrafico* objeto, int32_t ticks)
{
    if (!objeto) return false;
    items.push_back({objeto, ticks});
    return true;
}

void TemporizadoresEscenario::Descuenta(int32_t n)
{
    std::vector<GEObjetoGrafico*> vencidos;
    for (Item& item : items) {
        item.ticks = item.ticks > INT32_MIN + n ? item.ticks - n : INT32_MIN;
        if (item.ticks <= 0) vencidos.push_back(item.objeto);
    }
    items.erase(std::remove_if(items.begin(), items.end(), [](const Item& i) { return i.ticks <= 0; }), items.end());
    for (GEObjetoGrafico* o : vencidos) escenario.BorraObjeto(o);
}

void TemporizadoresEscenario::Olvida(const GEObjetoGrafico* objeto)
{
    items.erase(std::remove_if(items.begin(), items.end(), [objeto](const Item& i) { return i.objeto == objeto; }),
                items.end());
}
