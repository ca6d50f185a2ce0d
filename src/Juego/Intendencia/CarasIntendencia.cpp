#include "Juego/Geometria/CarasIntendencia.h"
#include "Juego/Bichos/AvisosIntendencia.h"

#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Intendencia/Intendencia.h"

bool LanzaEventoIntendencia(uint32_t evento)
{
    Intendencia* i = GetIntendenciaEnCurso();
    return i != nullptr && i->LanzaEvento(evento);
}

int32_t EncolaEventoBichoIntendencia(uint32_t evento, Bicho* bicho)
{
    Intendencia* i = GetIntendenciaEnCurso();
    return i != nullptr ? i->EncolaEventoBicho(evento, bicho) : 1;
}

void MarcaEscenarioIntendencia(int32_t escenario)
{
    if (Intendencia* i = GetIntendenciaEnCurso()) i->MarcaEscenario(escenario);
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

void NotificaImpactoIntendencia(Bicho* fuente, Bicho* herido, const DescImpacto* impacto)
{
    if (Intendencia* i = GetIntendenciaEnCurso()) i->NotificaImpacto(fuente, herido, impacto);
}

void NotificaMuerteIntendencia(Bicho* muerto)
{
    if (Intendencia* i = GetIntendenciaEnCurso()) i->NotificaMuerteBicho(muerto);
}
