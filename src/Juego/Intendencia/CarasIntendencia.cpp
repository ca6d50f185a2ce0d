#include "Juego/Geometria/CarasIntendencia.h"

#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"

Intendencia* GetIntendenciaEnCurso()
{
    if (g_Mundo == nullptr || !g_Mundo->Gestores().GetIntendencia() ||
        !g_Mundo->Gestores().GetIntendencia()->IsCargada())
        return nullptr;
    return g_Mundo->Gestores().GetIntendencia().get();
}

bool LanzaEventoIntendencia(uint32_t evento)
{
    Intendencia* i = GetIntendenciaEnCurso();
    return i != nullptr && i->LanzaEvento(evento);
}

int32_t BuscaZonaIntendencia(const char* nombre)
{
    const Intendencia* i = GetIntendenciaEnCurso();
    const ListaZonasMapa* zonas = i ? i->GetZonas() : nullptr;
    return zonas ? zonas->BuscaIndice(nombre) : -1;
}

bool IsPoligonoEnZonaIntendencia(int32_t zona, const PoligonoMapa* poligono)
{
    const Intendencia* i = GetIntendenciaEnCurso();
    const ListaZonasMapa* zonas = i ? i->GetZonas() : nullptr;
    return zonas != nullptr && zonas->IsPoligonoEnZona(poligono, zona);
}
