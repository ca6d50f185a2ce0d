#include "Juego/Intendencia/CarasIntendencia.h"

#include "Juego/Bichos/ServiciosBicho.h"
#include "Juego/Bichos/ServiciosMuerte.h"
#include "Juego/Bichos/Objetos/ComporTraje.h"
#include "Juego/Escenarios/ListaZonasMapa.h"
#include "Juego/Geometria/ServiciosMovilidad.h"
#include "Juego/Intendencia/Intendencia.h"
#include "Juego/Mundo/Mundo.h"

namespace {

class ServiciosIntendenciaJuego : public ServiciosIntendenciaBicho {
public:
    void LanzaEventoMision(int32_t codigo) override
    {
        if (Intendencia* i = GetIntendenciaEnCurso()) i->LanzaEvento(uint32_t(codigo));
    }
};

// Of what a character's health asks of the game, the mission logic answers the hits and the
// deaths; the other groups keep the face's neutral answers until the parts that own them fill
// them.
class ServiciosMuerteJuego : public ServiciosMuerte {
public:
    void CuentaImpacto(Bicho* fuente, Bicho* victima) override
    {
        if (Intendencia* i = GetIntendenciaEnCurso()) i->NotificaImpacto(fuente, victima);
    }
    void NotificaMuerteBicho(Bicho* bicho) override
    {
        if (Intendencia* i = GetIntendenciaEnCurso()) i->NotificaMuerteBicho(bicho);
    }
};

ServiciosIntendenciaJuego s_intendencia;
ServiciosMuerteJuego s_muerte;

}  // namespace

Intendencia* GetIntendenciaEnCurso()
{
    if (g_Mundo == nullptr || !g_Mundo->intendencia || !g_Mundo->intendencia->IsCargada()) return nullptr;
    return g_Mundo->intendencia.Get();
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

void InstalaCarasIntendencia()
{
    PonServiciosIntendenciaBicho(&s_intendencia);
    PonServiciosMuerte(&s_muerte);
    PonBuscaZonaMundo(&BuscaZonaIntendencia);
    g_ServiciosMovilidad.zonaMapa = &IsPoligonoEnZonaIntendencia;
}

void RetiraCarasIntendencia()
{
    if (g_ServiciosMovilidad.zonaMapa == &IsPoligonoEnZonaIntendencia) g_ServiciosMovilidad.zonaMapa = nullptr;
    PonBuscaZonaMundo(nullptr);
    if (&GetServiciosMuerte() == &s_muerte) PonServiciosMuerte(nullptr);
    if (&GetServiciosIntendenciaBicho() == &s_intendencia) PonServiciosIntendenciaBicho(nullptr);
}
